// The sizes and habits of TSkinStyle.

#include "common/ui/theme/VXSkinStyle.h"

#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace harbane {

namespace {

constexpr int ControlHeight = 32;
constexpr int RowHeight = 26;
constexpr int ButtonWidth = 88;
// sizeFromContents adds this on both sides of a field and subElementRect takes it off a framed
// line edit again, so the text keeps the width it asked for.
constexpr int FieldPadding = 5;
constexpr int ArrowWidth = 24;
constexpr int IndicatorSize = 18;
constexpr int Spacing = 8;
constexpr int InnerMargin = 12;
constexpr int WindowMargin = 16;

/// Our scroll bars have no arrows: the groove is the whole bar.
QRect ScrollBarRect(const QStyleOptionSlider& bar, QStyle::SubControl part, int shortestHandle)
{
    const bool horizontal = bar.orientation == Qt::Horizontal;
    const int length = horizontal ? bar.rect.width() : bar.rect.height();
    // Counted in 64 bits, since maximum minus minimum can exceed an int. With a range of 0 to 900,
    // a page of 100 and a bar of 200 pixels, whole is 1000 and share 20, which a shortestHandle of
    // 36 raises to 36.
    const qint64 whole = qint64(bar.maximum) - bar.minimum + bar.pageStep;
    const int share = whole > 0 ? int(qint64(length) * bar.pageStep / whole) : length;
    // The cap comes last: on a bar shorter than shortestHandle the handle fills the bar, and
    // length - handle below cannot go negative.
    const int handle = std::min(std::max(share, shortestHandle), length);
    // The handle travels over length - handle, not the whole bar. In the example that is 164
    // pixels, so position 450 puts start at 82.
    const int start =
        QStyle::sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition, length - handle, bar.upsideDown);
    // visualRect mirrors a span when the layout runs right to left, so the code below counts from
    // one end only.
    const auto span = [&](int from, int size) {
        const QRect rect =
            horizontal ? QRect(from, 0, size, bar.rect.height()) : QRect(0, from, bar.rect.width(), size);
        return QStyle::visualRect(bar.direction, bar.rect, rect);
    };

    // The page areas and the handle meet without gap or overlap: 0 to 82, 82 to 118 and 118 to 200
    // in the example.
    switch (part) {
    case QStyle::SC_ScrollBarGroove:
        return span(0, length);
    case QStyle::SC_ScrollBarSlider:
        return span(start, handle);
    case QStyle::SC_ScrollBarSubPage:
        return span(0, start);
    case QStyle::SC_ScrollBarAddPage:
        return span(start + handle, length - start - handle);
    default:
        return {};
    }
}

/// The title lies inside the frame, in line with what the group holds.
QRect GroupBoxRect(const QStyleOptionGroupBox& group, QStyle::SubControl part)
{
    const bool checkable = group.subControls.testFlag(QStyle::SC_GroupBoxCheckBox);
    const QPoint corner = group.rect.topLeft() + QPoint(InnerMargin, 10);
    // The check box and the title share one height, so both are centred on the same line whichever
    // of font and indicator is taller.
    const int height = std::max(group.fontMetrics.height(), IndicatorSize);
    switch (part) {
    case QStyle::SC_GroupBoxCheckBox:
        return {corner, QSize(IndicatorSize, height)};
    case QStyle::SC_GroupBoxLabel:
        return {corner + QPoint(checkable ? IndicatorSize + Spacing : 0, 0),
                QSize(group.fontMetrics.horizontalAdvance(group.text), height)};
    case QStyle::SC_GroupBoxContents:
        // Only the top moves, and only for a title or a check box. With a 16 pixel font it drops
        // by 18 + 6 = 24; a layout's top margin of 12 then starts the contents at 36, below the
        // title, which ends at 10 + 18 = 28.
        return group.rect.adjusted(0, group.text.isEmpty() && !checkable ? 0 : height + 6, 0, 0);
    default:
        return group.rect;
    }
}

} // namespace

int TSkinStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return IndicatorSize;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
    case PM_LayoutHorizontalSpacing:
    case PM_LayoutVerticalSpacing:
        return Spacing;
    case PM_LayoutLeftMargin:
    case PM_LayoutTopMargin:
    case PM_LayoutRightMargin:
    case PM_LayoutBottomMargin:
        return widget && widget->isWindow() ? WindowMargin : InnerMargin;
    case PM_ScrollBarExtent:
        // The handle is drawn 3 pixels in from each side, which leaves 14 - 6 = 8, twice its
        // corner radius of 4, and so gives it round ends.
        return 14;
    case PM_ScrollBarSliderMin:
        return 36;
    case PM_TabBarTabHSpace:
        return 28;
    case PM_TabBarTabVSpace:
        return 16;
    case PM_TabBarTabOverlap:
        return 0;
    case PM_TabBarBaseOverlap:
        return 1;
    case PM_FocusFrameHMargin: // also the padding of a list's cells
    case PM_MenuHMargin:
    case PM_MenuVMargin:
        return 4;
    case PM_HeaderMargin:
    case PM_SplitterWidth:
        return 6;
    case PM_HeaderDefaultSectionSizeVertical:
        return RowHeight + 2;
    case PM_ToolBarExtensionExtent:
        return ArrowWidth;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int TSkinStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* answer) const
{
    switch (hint) {
    case SH_ComboBox_Popup:
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_EtchDisabledText:
        return 0;
    case SH_Table_GridLineColor:
        // The int only carries the colour's bits. An opaque colour sets the top bit, so a negative
        // number is normal here.
        return int(FSkin.GridLine.rgba());
    default:
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
}

QSize TSkinStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                   const QWidget* widget) const
{
    const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    switch (type) {
    case CT_PushButton: {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        const bool captioned = button && !button->text.isEmpty();
        // Works from the bare contents, not from Fusion's size. A caption of 40 by 16 becomes 70
        // by 26 and is raised to 88 by 32; an icon of 16 by 16 alone becomes 28 by 26 and ends as
        // a 32 by 32 square.
        return (contents + QSize(captioned ? 30 : 12, 10))
            .expandedTo({captioned ? ButtonWidth : ControlHeight, ControlHeight});
    }
    case CT_LineEdit:
    case CT_ComboBox:
    case CT_SpinBox:
        return (size + QSize(2 * FieldPadding, 0)).expandedTo({0, ControlHeight});
    case CT_GroupBox:
        return contents + QSize(3 * InnerMargin, InnerMargin);
    case CT_ItemViewItem:
        return size.expandedTo({0, RowHeight});
    case CT_MenuItem: {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        const bool separator = item && item->menuItemType == QStyleOptionMenuItem::Separator;
        return separator ? size : size.expandedTo({0, RowHeight + 2});
    }
    default:
        return size;
    }
}

QRect TSkinStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    const QRect rect = QProxyStyle::subElementRect(element, option, widget);
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    // A line edit without a frame keeps Fusion's rectangle: the editor inside a combo box or spin
    // box has its padding from subControlRect already.
    if (element == SE_LineEditContents && frame && frame->lineWidth > 0)
        return rect.adjusted(FieldPadding, 0, -FieldPadding, 0);
    return rect;
}

QRect TSkinStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                 const QWidget* widget) const
{
    // The control is checked as well, because QStyleOptionSlider also describes sliders and dials.
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option); bar && control == CC_ScrollBar)
        return ScrollBarRect(*bar, part, pixelMetric(PM_ScrollBarSliderMin, option, widget));
    if (const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option))
        return GroupBoxRect(*group, part);

    QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    const auto is = [&](ComplexControl ofControl, SubControl ofPart) { return control == ofControl && part == ofPart; };
    if (is(CC_ComboBox, SC_ComboBoxEditField))
        return option->rect.adjusted(FieldPadding + 2, 2, -ArrowWidth, -2);
    if (is(CC_ComboBox, SC_ComboBoxArrow))
        return option->rect.adjusted(option->rect.width() - ArrowWidth - 2, 0, 0, 0);
    if (is(CC_SpinBox, SC_SpinBoxEditField))
        rect.setLeft(option->rect.left() + FieldPadding + 1);
    return rect;
}

} // namespace harbane

/*
 * Paints the controls of a skin as a proxy over Fusion: some elements go to harbane::shapes, and
 * the rest go to Fusion, in places with a recoloured copy of the option. Fusion in turn breaks a
 * control into smaller elements and asks the proxy for them, so a push button comes back here for
 * its panel and its label. Rectangles come from subControlRect, which places the parts for
 * painting and for mouse hits alike. The only state is the skin copied at construction, so a new
 * skin needs a new style object.
 */
#include "common/ui/theme/VXSkinStyle.h"

#include "common/ui/VXIcons.h"
#include "common/ui/theme/VXSkinShapes.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

namespace harbane {

namespace {

// Looks at the direct parent only; a widget without a parent, or no widget at all, counts as
// outside.
bool IsInsideField(const QWidget* widget)
{
    const QWidget* parent = widget ? widget->parentWidget() : nullptr;
    return qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent);
}

/// Busy and upright bars are left to Fusion.
const QStyleOptionProgressBar* PlainProgressBar(const QStyleOption* option)
{
    const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
    // Equal limits are how Qt marks a busy bar. Turning them away here also keeps ProgressChunk
    // from dividing by zero.
    return bar && bar->maximum > bar->minimum && bar->state.testFlag(QStyle::State_Horizontal) ? bar : nullptr;
}

QIcon Recolored(const QIcon& icon, const QSize& size, qreal pixelRatio, const QColor& color)
{
    QPixmap pixmap = icon.pixmap(size, pixelRatio);
    QPainter painter(&pixmap);
    // SourceIn takes the new colour but keeps the pixmap's alpha, so the icon's shape and soft
    // edges survive while its own colours go.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), color);
    // The pixmap must have no active painter when it is turned into an icon.
    painter.end();
    return pixmap;
}

// Works on its own copy of the option. On the primary button caption and icon both take
// HighlightedText, since ButtonText belongs to the plain face and the fill there is the accent.
QStyleOptionButton ButtonLabel(QStyleOptionButton button, qreal pixelRatio)
{
    const bool hasIcon = !button.icon.isNull();
    if (hasIcon && !button.text.isEmpty())
        button.text.prepend(' ');
    if (shapes::IsPrimaryButton(button)) {
        const QColor text = button.palette.color(QPalette::HighlightedText);
        button.palette.setColor(QPalette::ButtonText, text);
        if (hasIcon)
            button.icon = Recolored(button.icon, button.iconSize, pixelRatio, text);
    }
    return button;
}

} // namespace

TSkinStyle::TSkinStyle(const TSkin& skin) : QProxyStyle("Fusion"), FSkin(skin) {}

QPalette TSkinStyle::standardPalette() const
{
    return FSkin.Palette();
}

QIcon TSkinStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // Fusion's arrow for the commands that do not fit a tool bar is a faint mark that a dark skin hides altogether.
    switch (icon) {
    case SP_ToolBarHorizontalExtensionButton:
        return Icon("chevron-double-right", FSkin.Window.Text);
    case SP_ToolBarVerticalExtensionButton:
        return Icon("chevron-double-down", FSkin.Window.Text);
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}

void TSkinStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // A tool bar makes that arrow before it has a window, and so with the style of the program; it takes ours here.
    const auto* bar = widget ? qobject_cast<const QToolBar*>(widget->parentWidget()) : nullptr;
    // The arrow is recognised by its parent and its object name; other tool buttons in the bar
    // keep their icons.
    if (auto* arrow = qobject_cast<QToolButton*>(widget);
        arrow && bar && arrow->objectName() == "qt_toolbar_ext_button")
        arrow->setIcon(standardIcon(bar->orientation() == Qt::Horizontal ? SP_ToolBarHorizontalExtensionButton
                                                                         : SP_ToolBarVerticalExtensionButton,
                                    nullptr, arrow));
}

// TOption has to be the element's own option type, because Fusion casts the copy again and reads
// the extra fields; an option of another type draws nothing. Highlight is left as it was, so a
// selected menu item keeps the control's accent.
template <class TOption>
void TSkinStyle::DrawOn(const TSkin::TSurface& surface, ControlElement element, const QStyleOption* option,
                        QPainter* painter, const QWidget* widget) const
{
    const auto* given = qstyleoption_cast<const TOption*>(option);
    if (!given)
        return;

    TOption recolored = *given;
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        recolored.palette.setColor(role, surface.Background);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        recolored.palette.setColor(role, surface.Text);
        // Must follow the line above, which sets the role for every colour group, disabled
        // included. Disabled text lies 52 percent of the way to the background.
        recolored.palette.setColor(QPalette::Disabled, role, BlendColors(surface.Text, surface.Background, 52));
    }
    QProxyStyle::drawControl(element, &recolored, painter, widget);
}

void TSkinStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    const QPalette& palette = option->palette;
    const QColor border = palette.color(QPalette::Mid);
    switch (element) {
    case PE_PanelButtonCommand:
        return shapes::PushButton(*painter, *option);
    case PE_PanelButtonTool:
        return shapes::ToolButton(*painter, *option);
    case PE_PanelLineEdit:
        // A framed edit draws a whole field. A frameless one inside a combo box or spin box draws
        // nothing, as drawComplexControl has already painted the field around it; elsewhere it
        // gets a plain base.
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option); frame && frame->lineWidth > 0)
            shapes::Field(*painter, *option, palette.color(QPalette::Base));
        else if (!IsInsideField(widget))
            painter->fillRect(option->rect, palette.base());
        return;
    case PE_FrameLineEdit:
        // The invalid fill draws only the outline and leaves alone what has been painted inside.
        return shapes::Field(*painter, *option, {});
    case PE_IndicatorCheckBox:
    case PE_IndicatorItemViewItemCheck:
        return shapes::CheckBox(*painter, *option);
    case PE_IndicatorRadioButton:
        return shapes::RadioButton(*painter, *option);
    case PE_IndicatorBranch: {
        // Fusion draws a tree's arrows in the colour of the window's text, which a dark skin keeps dark around its
        // light fields; they go with the items' text.
        QStyleOption arrow(*option);
        const QColor text =
            palette.color(option->state.testFlag(State_Selected) ? QPalette::HighlightedText : QPalette::Text);
        arrow.palette.setColor(QPalette::WindowText, text);
        arrow.palette.setColor(QPalette::ButtonText, text);
        return QProxyStyle::drawPrimitive(element, &arrow, painter, widget);
    }
    case PE_IndicatorHeaderArrow:
        if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option)) {
            // Qt calls the mark of an ascending column SortDown.
            const auto arrow = header->sortIndicator == QStyleOptionHeader::SortDown ? Qt::UpArrow : Qt::DownArrow;
            shapes::Chevron(*painter, QRectF(option->rect).center(), arrow, FSkin.Header.Text);
        }
        return;
    case PE_Frame:
    case PE_FrameMenu:
    case PE_FrameTabWidget:
        return shapes::Box(*painter, option->rect, {}, border, 0);
    case PE_FrameTabBarBase:
        return painter->fillRect(option->rect.adjusted(0, option->rect.height() - 1, 0, 0), border);
    case PE_PanelMenu:
        return shapes::Box(*painter, option->rect, FSkin.Menu.Background, border, 0);
    case PE_FrameStatusBarItem:
        return;
    case PE_FrameFocusRect:
        // A push button shows the focus on its own face.
        if (widget && widget->inherits("QPushButton"))
            return;
        // Fusion fills the current row of a list with a tint of the accent, which passes for a selection.
        // An outline says where the keys are without saying that anything has been chosen.
        if (qobject_cast<const QAbstractItemView*>(widget)) {
            if (option->state.testFlag(State_KeyboardFocusChange))
                shapes::Box(*painter, option->rect, {}, palette.color(QPalette::Highlight), 2);
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void TSkinStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    const QPalette& palette = option->palette;
    const QRect& rect = option->rect;
    switch (element) {
    case CE_PushButtonLabel:
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            // The painter's device gives the pixel ratio, so a recoloured icon stays sharp on a
            // scaled screen.
            const auto label = ButtonLabel(*button, painter->device()->devicePixelRatio());
            return QProxyStyle::drawControl(element, &label, painter, widget);
        }
        break;
    case CE_ComboBoxLabel:
        // Text is read from the Active group because DrawOn works out the disabled shade itself;
        // starting from a disabled palette's text would fade it twice.
        return DrawOn<QStyleOptionComboBox>(
            {palette.color(QPalette::Base), palette.color(QPalette::Active, QPalette::Text)}, element, option, painter,
            widget);
    case CE_HeaderSection:
    case CE_HeaderEmptyArea:
        painter->fillRect(rect, FSkin.Header.Background);
        painter->fillRect(rect.adjusted(0, rect.height() - 1, 0, 0), palette.mid());
        // The divider stops 6 pixels short at top and bottom; the empty area past the last column
        // has none.
        if (element == CE_HeaderSection)
            painter->fillRect(rect.adjusted(rect.width() - 1, 6, 0, -6), palette.mid());
        return;
    case CE_HeaderLabel:
        // The longer type is tried first: a V2 option would pass the plain cast too, and the copy
        // would then lose its V2 fields.
        if (qstyleoption_cast<const QStyleOptionHeaderV2*>(option))
            return DrawOn<QStyleOptionHeaderV2>(FSkin.Header, element, option, painter, widget);
        return DrawOn<QStyleOptionHeader>(FSkin.Header, element, option, painter, widget);
    case CE_TabBarTabShape:
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option))
            shapes::Tab(*painter, *tab, FSkin);
        return;
    case CE_TabBarTabLabel:
        // Only a selected tab has the full Tab background from shapes::Tab; the other labels stay
        // in the control's own colours.
        if (option->state.testFlag(State_Selected))
            return DrawOn<QStyleOptionTab>(FSkin.Tab, element, option, painter, widget);
        break;
    case CE_MenuItem:
        return DrawOn<QStyleOptionMenuItem>(FSkin.Menu, element, option, painter, widget);
    case CE_ProgressBarGroove:
        return shapes::ProgressGroove(*painter, *option);
    case CE_ProgressBarContents:
        if (const auto* bar = PlainProgressBar(option))
            return shapes::ProgressChunk(*painter, *bar);
        break;
    case CE_ToolBar:
    case CE_Splitter:
        // Nothing is painted, so the background behind the bar or splitter shows.
        return;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void TSkinStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const
{
    const QPalette& palette = option->palette;
    const auto place = [&](SubControl part) { return QRectF(subControlRect(control, option, part, widget)); };
    const auto arrow = [&](SubControl part, Qt::ArrowType direction) {
        // An empty rectangle means that the part is not there, as with a spin box set to show no
        // buttons.
        if (!place(part).isEmpty())
            shapes::Chevron(*painter, place(part).center(), direction, palette.color(QPalette::Text));
    };

    switch (control) {
    case CC_ComboBox:
        shapes::Field(*painter, *option, palette.color(QPalette::Base));
        return arrow(SC_ComboBoxArrow, Qt::DownArrow);
    case CC_SpinBox:
        shapes::Field(*painter, *option, palette.color(QPalette::Base));
        arrow(SC_SpinBoxUp, Qt::UpArrow);
        return arrow(SC_SpinBoxDown, Qt::DownArrow);
    case CC_GroupBox:
        if (const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option))
            shapes::GroupBox(*painter, *group, place(SC_GroupBoxLabel), place(SC_GroupBoxCheckBox).toRect());
        return;
    case CC_ScrollBar: {
        // Either flag is enough: a hovered or pressed bar moves its handle 60 percent of the way
        // to the accent.
        const bool held = option->state.testAnyFlags(State_MouseOver | State_Sunken);
        const QColor handle = BlendColors(FSkin.ScrollHandle, FSkin.Accent.Background, held ? 60 : 0);
        painter->fillRect(option->rect, FSkin.ScrollTrack);
        // Only the drawing is 3 pixels smaller on each side; the full rectangle still takes the
        // mouse, so the shortest handle of 36 shows as 30.
        return shapes::Box(*painter, place(SC_ScrollBarSlider).adjusted(3, 3, -3, -3), handle, {}, 4);
    }
    default:
        // Fusion lays out what remains, such as sliders and tool buttons, and asks this style for
        // parts inside them.
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
}

} // namespace harbane

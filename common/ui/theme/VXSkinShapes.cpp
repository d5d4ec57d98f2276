/*
 * Paints buttons, fields, check marks, tabs and progress bars from the option's palette, with the
 * skin adding the colours of a tab. Nearly all of it comes down to two helpers, Box for rounded
 * rectangles and Stroke for lines, which save and restore the painter so that their callers need
 * not. The option's state flags choose the colours: hovering and pressing shift a button's face by
 * a percentage, and focus adds an outline inside the edge. Nothing is kept between calls.
 */
#include "common/ui/theme/VXSkinShapes.h"

#include <QPainter>

#include <algorithm>

namespace harbane::shapes {

namespace {

// True only when all the given flags are set, so State_HasFocus | State_KeyboardFocusChange needs
// both.
bool Has(const QStyleOption& option, QStyle::State state)
{
    return option.state.testFlags(state);
}

bool IsHovered(const QStyleOption& option)
{
    return Has(option, QStyle::State_Enabled | QStyle::State_MouseOver);
}

/// Shades a face as it is hovered and pressed.
QColor Respond(const QStyleOption& option, const QColor& face, const QColor& shade)
{
    // Pressed wins over hovered, and a disabled control does not react to the mouse lying on it.
    return BlendColors(face, shade, Has(option, QStyle::State_Sunken) ? 22 : IsHovered(option) ? 10 : 0);
}

void Stroke(QPainter& painter, const QPolygonF& line, const QColor& color, qreal width)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line);
    painter.restore();
}

/// The box of a check box or radio button; returns where it is.
QRectF Indicator(QPainter& painter, const QStyleOption& option, bool round)
{
    const qreal side = std::min(option.rect.width(), option.rect.height());
    QRectF rect(0, 0, side, side);
    rect.moveCenter(QRectF(option.rect).center());

    const QPalette& palette = option.palette;
    const QColor accent = palette.color(QPalette::Highlight);
    const QColor base = palette.color(QPalette::Base);
    const QColor outline = IsHovered(option) ? accent : BlendColors(base, palette.color(QPalette::Text), 50);
    const qreal radius = round ? side / 2 : 4;
    // Either flag is enough here, unlike in Has: a half-checked box is filled just as a checked
    // one is.
    if (option.state & (QStyle::State_On | QStyle::State_NoChange)) {
        // On a selected row the accent would vanish without an outline.
        const bool selected = Has(option, QStyle::State_Selected);
        Box(painter, rect, accent, selected ? palette.color(QPalette::HighlightedText) : accent, radius);
    } else {
        Box(painter, rect, base, outline, radius);
    }
    return rect;
}

} // namespace

void Box(QPainter& painter, const QRectF& rect, const QColor& fill, const QColor& border, qreal radius)
{
    // A one-pixel pen is centred on its path, so on whole coordinates an antialiased line would
    // smear over two pixels. Moved in by half, the outline of a box from 0 to 10 runs from 0.5 to
    // 9.5 and covers pixels 0 and 9 exactly.
    const qreal inset = border.isValid() ? 0.5 : 0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(border.isValid() ? QPen(border) : QPen(Qt::NoPen));
    painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush());
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
    painter.restore();
}

void Chevron(QPainter& painter, const QPointF& centre, Qt::ArrowType direction, const QColor& color)
{
    // y grows downwards, so -2 lifts the middle point above the ends: (-4, 2), (0, -2), (4, 2)
    // points up. Swapping x and y turns up into left and down into right.
    const qreal tip = direction == Qt::UpArrow || direction == Qt::LeftArrow ? -2 : 2;
    QPolygonF line{{-4, -tip}, {0, tip}, {4, -tip}};
    if (direction == Qt::LeftArrow || direction == Qt::RightArrow) {
        for (QPointF& point : line)
            point = point.transposed();
    }
    Stroke(painter, line.translated(centre), color, 1.5);
}

bool IsPrimaryButton(const QStyleOption& option)
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    // A disabled default button fails the test and is drawn as a plain one. ButtonLabel asks the
    // same question, so caption and fill change together.
    return button && button->features.testFlag(QStyleOptionButton::DefaultButton) && Has(option, QStyle::State_Enabled);
}

void PushButton(QPainter& painter, const QStyleOption& option)
{
    const QPalette& palette = option.palette;
    const QColor accent = palette.color(QPalette::Highlight);
    const bool focused = Has(option, QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
    if (IsPrimaryButton(option)) {
        Box(painter, option.rect, Respond(option, accent, Qt::black), {});
        if (focused)
            Box(painter, option.rect.adjusted(2, 2, -2, -2), {}, palette.color(QPalette::HighlightedText), 3);
        return;
    }

    const bool checked = Has(option, QStyle::State_On);
    // The hover and press shades go on top of the checked one: a checked button that is pressed
    // has 22 percent accent plus 22 percent of the remaining 78, about 39 in all.
    const QColor face = BlendColors(palette.color(QPalette::Button), accent, checked ? 22 : 0);
    Box(painter, option.rect, Respond(option, face, accent),
        checked || focused ? accent : palette.color(QPalette::Mid));
    // Lies directly inside the outer outline and makes it two pixels thick; the smaller radius
    // keeps the curves parallel.
    if (focused)
        Box(painter, option.rect.adjusted(1, 1, -1, -1), {}, accent, CornerRadius - 1);
}

void ToolButton(QPainter& painter, const QStyleOption& option)
{
    if (!Has(option, QStyle::State_AutoRaise)) {
        PushButton(painter, option);
        return;
    }
    const bool checked = Has(option, QStyle::State_On);
    QColor wash = option.palette.color(QPalette::Highlight);
    // The first state that applies decides, and 0 makes the wash fully transparent, so an idle
    // button shows what lies behind it.
    wash.setAlpha(Has(option, QStyle::State_Sunken) ? 90 : checked ? 60 : IsHovered(option) ? 36 : 0);
    Box(painter, option.rect, wash, checked ? wash : QColor());
}

void Field(QPainter& painter, const QStyleOption& option, const QColor& fill)
{
    const QColor accent = option.palette.color(QPalette::Highlight);
    const QColor border = option.palette.color(QPalette::Mid);
    if (Has(option, QStyle::State_HasFocus)) {
        Box(painter, option.rect, fill, accent);
        Box(painter, option.rect.adjusted(1, 1, -1, -1), {}, accent, CornerRadius - 1);
    } else {
        Box(painter, option.rect, fill, BlendColors(border, accent, IsHovered(option) ? 50 : 0));
    }
}

void CheckBox(QPainter& painter, const QStyleOption& option)
{
    const QRectF rect = Indicator(painter, option, false);
    // Maps the unit square onto the box, so the marks are given as fractions and grow with it: in
    // an 18 pixel box 0.5 lies 9 pixels in.
    const QTransform toBox(rect.width(), 0, 0, rect.height(), rect.x(), rect.y());
    const QColor mark = option.palette.color(QPalette::HighlightedText);
    if (Has(option, QStyle::State_NoChange))
        Stroke(painter, toBox.map(QPolygonF{{0.28, 0.5}, {0.72, 0.5}}), mark, 2);
    else if (Has(option, QStyle::State_On))
        Stroke(painter, toBox.map(QPolygonF{{0.26, 0.52}, {0.43, 0.69}, {0.75, 0.33}}), mark, 2);
}

void RadioButton(QPainter& painter, const QStyleOption& option)
{
    const QRectF rect = Indicator(painter, option, true);
    if (Has(option, QStyle::State_On)) {
        const qreal inset = rect.width() * 0.28;
        const QRectF dot = rect.adjusted(inset, inset, -inset, -inset);
        Box(painter, dot, option.palette.color(QPalette::HighlightedText), {}, dot.width() / 2);
    }
}

void GroupBox(QPainter& painter, const QStyleOptionGroupBox& option, const QRectF& title, const QRect& checkBox)
{
    const QPalette& palette = option.palette;
    if (!option.features.testFlag(QStyleOptionFrame::Flat))
        Box(painter, option.rect, {}, BlendColors(palette.color(QPalette::Mid), palette.color(QPalette::Window), 25),
            7);
    if (option.subControls.testFlag(QStyle::SC_GroupBoxCheckBox)) {
        // Copies just the common part of the option; state and palette come along, so the group's
        // own State_On ticks the box.
        QStyleOption box = option;
        box.rect = checkBox;
        CheckBox(painter, box);
    }

    painter.save();
    QFont font = painter.font();
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(palette.color(QPalette::WindowText));
    // GroupBoxRect measures the title with the option's font metrics, which may be narrower than
    // the demi-bold used here; TextDontClip keeps the last letters whole.
    painter.drawText(title, Qt::AlignVCenter | Qt::TextHideMnemonic | Qt::TextDontClip, option.text);
    painter.restore();
}

void Tab(QPainter& painter, const QStyleOptionTab& option, const TSkin& skin)
{
    const bool selected = Has(option, QStyle::State_Selected);
    if (!selected && !IsHovered(option))
        return;
    const QColor face = BlendColors(option.palette.color(QPalette::Window), skin.Tab.Background, selected ? 100 : 50);
    Box(painter, option.rect, face, {}, 3);
    if (!selected)
        return;

    // The bar lies on the side of the page.
    constexpr int Thickness = 3;
    QRect bar = option.rect;
    switch (option.shape) {
    case QTabBar::RoundedSouth:
        bar.setHeight(Thickness);
        break;
    case QTabBar::RoundedEast:
        bar.setWidth(Thickness);
        break;
    case QTabBar::RoundedWest:
        // right() is the last pixel inside the rectangle, hence the + 1: for a tab from 0 to 99
        // the bar starts at 97 and is 3 wide.
        bar.setLeft(bar.right() + 1 - Thickness);
        break;
    default:
        bar.setTop(bar.bottom() + 1 - Thickness);
    }
    painter.fillRect(bar, skin.Link);
}

void ProgressGroove(QPainter& painter, const QStyleOption& option)
{
    const QPalette& palette = option.palette;
    Box(painter, option.rect, BlendColors(palette.color(QPalette::Window), palette.color(QPalette::Mid), 50), {}, 4);
}

void ProgressChunk(QPainter& painter, const QStyleOptionProgressBar& option)
{
    // Subtracts in floating point, so extreme ranges cannot overflow. The maximum must lie above
    // the minimum, which PlainProgressBar ensures; a progress below the minimum, as after a reset,
    // is clamped to an empty chunk. From 0 to 200, a progress of 50 fills a quarter.
    const qreal share = (qreal(option.progress) - option.minimum) / (qreal(option.maximum) - option.minimum);
    QRectF chunk = option.rect;
    chunk.setWidth(chunk.width() * std::clamp<qreal>(share, 0, 1));
    Box(painter, chunk, option.palette.color(QPalette::Highlight), {}, 4);
}

} // namespace harbane::shapes

/*
 * Measures, arranges and paints a button with a caption and an optional picture. ContentSize and
 * Arrange both rest on Margins and Gap, so a change to either of those alters the size asked for
 * and the painted places together. On each paint the face comes first, then the picture and the
 * caption where Arrange puts them, and the frames last.
 */
#include "common/ui/controls/VXCaptionButton.h"

#include "common/ui/controls/VXPainting.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace harbane {

TCaptionButton::TCaptionButton(const QString& caption, QWidget* parent) : TFlatControl({250, 100}, parent)
{
    setText(caption);
    SetFontSize(13);
}

void TCaptionButton::SetCenterText(bool center)
{
    FCenterText = center;
    update();
}

void TCaptionButton::SetLayout(TButtonLayout layout)
{
    FLayout = layout;
    // The side on which the picture stands enters into ContentSize, so the surrounding layout has
    // to ask for the size again.
    updateGeometry();
    update();
}

void TCaptionButton::SetSpacing(int spacing)
{
    FSpacing = spacing;
    updateGeometry();
    update();
}

void TCaptionButton::SetBorderWidth(int width)
{
    FBorderWidth = width;
    update();
}

void TCaptionButton::SetDrawFocus(bool draw)
{
    FDrawFocus = draw;
    update();
}

void TCaptionButton::ShowPicture(const QIcon& picture, QSize size)
{
    setIcon(picture);
    // Without a valid size the first one that the picture offers is taken, or 32 by 32 when it
    // lists none.
    setIconSize(size.isValid() ? size : picture.availableSizes().value(0, {32, 32}));
}

void TCaptionButton::YieldToGroup()
{
    FDrawFocus = false;
    TFlatControl::YieldToGroup();
}

void TCaptionButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // A left press decides the focus frame anew, whatever SetDrawFocus was given before.
        SetDrawFocus(FShowFocus);
        if (FShowFocus)
            ResetGroup();
    }
    TFlatControl::mousePressEvent(event);
}

/// What stands at the left or right edge keeps clear of the rounded corners and the focus frame.
QMargins TCaptionButton::Margins() const
{
    // With a spacing of 4, a centred caption without a picture gets 4 at each side, and anything
    // else gets 12.
    const int side = FCenterText && icon().isNull() ? FSpacing : FSpacing + 8;
    return {side, FSpacing, side, FSpacing};
}

int TCaptionButton::Gap() const
{
    return FLayout == TButtonLayout::GlyphLeft || FLayout == TButtonLayout::GlyphRight ? FSpacing + 6 : FSpacing;
}

QSize TCaptionButton::ContentSize() const
{
    QSize size = CaptionSize(text(), font());
    // With a spacing of 4, a caption of 100 by 20 and a picture of 32 by 32 at its left, the width
    // is 100 + 32 + 10 = 142 and the height 32; the margins make that 166 by 40. A picture in the
    // centre shares the caption's room, so only the larger of the two counts.
    if (!icon().isNull()) {
        if (FLayout == TButtonLayout::GlyphLeft || FLayout == TButtonLayout::GlyphRight)
            size.rwidth() += iconSize().width() + Gap();
        else if (FLayout != TButtonLayout::GlyphCenter)
            size.rheight() += iconSize().height() + Gap();
        size = size.expandedTo(iconSize());
    }
    return size.grownBy(Margins());
}

TCaptionButton::TPlaces TCaptionButton::Arrange() const
{
    const QRect room = rect().marginsRemoved(Margins());
    if (icon().isNull())
        return {.Caption = room};

    const auto place = [](Qt::Alignment alignment, QSize size, const QRect& within) {
        // The fixed direction keeps GlyphLeft at the left in right-to-left languages too.
        return QStyle::alignedRect(Qt::LeftToRight, alignment, size, within);
    };
    const QSize taken = iconSize() + QSize(Gap(), Gap());

    // A picture above or below the caption is centred together with it.
    QRect stack = room;
    // The height follows the wrapped lines: a picture of 32, a gap of 4 and two lines of 16 make a
    // stack of 68. Without a caption the stack stays the whole room, and the picture goes to its
    // top or bottom edge.
    if (!text().trimmed().isEmpty()) {
        const auto lines = WrapText(text(), font(), {room.width(), room.height() - taken.height()}).size();
        const int height = taken.height() + static_cast<int>(lines) * fontMetrics().height();
        stack = place(Qt::AlignCenter, {room.width(), height}, room);
    }

    switch (FLayout) {
    case TButtonLayout::GlyphLeft:
        return {place(Qt::AlignLeft | Qt::AlignVCenter, iconSize(), room), room.adjusted(taken.width(), 0, 0, 0)};
    case TButtonLayout::GlyphRight:
        return {place(Qt::AlignRight | Qt::AlignVCenter, iconSize(), room), room.adjusted(0, 0, -taken.width(), 0)};
    case TButtonLayout::GlyphTop:
        return {place(Qt::AlignTop | Qt::AlignHCenter, iconSize(), stack), stack.adjusted(0, taken.height(), 0, 0)};
    case TButtonLayout::GlyphBottom:
        return {place(Qt::AlignBottom | Qt::AlignHCenter, iconSize(), stack), stack.adjusted(0, 0, 0, -taken.height())};
    case TButtonLayout::GlyphCenter:
        break;
    }
    // Picture and caption overlap here, and the caption is painted over the picture.
    return {place(Qt::AlignCenter, iconSize(), room), room};
}

void TCaptionButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintFace(painter, rect(), FaceColor());

    const TPlaces places = Arrange();
    // While the button is down, the picture moves one pixel right and down, but the caption stays
    // where it is.
    const int sink = ButtonState() == TButtonState::Down ? 1 : 0;
    PaintIcon(painter, places.Picture.translated(sink, sink), PictureToPaint(), TextColor(), isEnabled());
    painter.setPen(TextColor());
    PaintCaption(painter, places.Caption, text(), FCenterText ? Qt::AlignHCenter : Qt::AlignLeft);

    // The focus frame replaces the border, and a border width below 1 is still painted as 1.
    if (FDrawFocus)
        PaintFrame(painter, rect(), Color(TColorRole::FocusBorder), 5);
    else
        PaintFrame(painter, rect(), BorderColor(), std::max(FBorderWidth, 1));
    PaintKeyboardFocus(painter, TextColor());
}

} // namespace harbane

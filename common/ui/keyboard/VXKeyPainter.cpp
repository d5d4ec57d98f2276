#include "common/ui/keyboard/VXKeyPainter.h"

#include "common/text/VXContrast.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace harbane {
namespace {

/// What a caption or picture keeps free inside the key.
constexpr QMarginsF Padding(4, 2, 4, 2);

struct TStateColors
{
    QColor OuterEdge, InnerEdge, Top, Bottom, Text;
};

TStateColors ColorsFor(TKeyDrawState state, const TKeyboardColors& c)
{
    switch (state) {
    case TKeyDrawState::dsPressed:
        return {c.OuterEdgeColor2, c.InnerEdgeColors2, c.BkStartColors2, c.BkEndColors2, c.TextColors2};
    case TKeyDrawState::dsDisabled:
        return {c.OuterEdgeColor3, c.InnerEdgeColors3, c.BkStartColors3, c.BkEndColors3, c.TextColors3};
    default:
        return {c.OuterEdgeColor1, c.InnerEdgeColors1, c.BkStartColors1, c.BkEndColors1, c.TextColors1};
    }
}

QPainterPath Lines(std::initializer_list<QList<QPointF>> polylines)
{
    QPainterPath path;
    for (const QList<QPointF>& points : polylines)
        path.addPolygon(points);
    return path;
}

QPainterPath Arrow(qreal degrees)
{
    return QTransform().rotate(degrees).map(Lines({{{-7, 0}, {7, 0}}, {{2, -5}, {7, 0}, {2, 5}}}));
}

QPainterPath EnterArrow(qreal reach)
{
    return Lines({{{reach, -7}, {reach, 2}, {-reach, 2}}, {{5 - reach, -3}, {-reach, 2}, {5 - reach, 7}}});
}

/// The line drawings, around the middle of a key of the design size.
QPainterPath PathOf(TKeyImage image)
{
    switch (image) {
    case TKeyImage::Tab:
        return Lines({{{-11, -9}, {-11, -1}},
                      {{11, -5}, {-8, -5}},
                      {{-4, -9}, {-8, -5}, {-4, -1}},
                      {{11, 1}, {11, 9}},
                      {{-11, 5}, {8, 5}},
                      {{4, 1}, {8, 5}, {4, 9}}});
    case TKeyImage::Shift:
        return Lines({{{-9, 1}, {0, -8}, {9, 1}, {4, 1}, {4, 8}, {-4, 8}, {-4, 1}, {-9, 1}}});
    case TKeyImage::Enter:
        return EnterArrow(14);
    case TKeyImage::ShortEnter:
        return EnterArrow(9);
    case TKeyImage::Backspace:
        return Lines(
            {{{-12, 0}, {-5, -7}, {11, -7}, {11, 7}, {-5, 7}, {-12, 0}}, {{-1, -3}, {5, 3}}, {{5, -3}, {-1, 3}}});
    case TKeyImage::Up:
        return Arrow(-90);
    case TKeyImage::Down:
        return Arrow(90);
    case TKeyImage::Left:
        return Arrow(180);
    case TKeyImage::Right:
        return Arrow(0);
    default:
        return {};
    }
}

qreal ScaleToFit(QSizeF content, QSizeF room, qreal wanted)
{
    return std::min(
        {wanted, room.width() / std::max(content.width(), 1.0), room.height() / std::max(content.height(), 1.0)});
}

void PaintCap(QPainter& painter, const QRectF& rect, const TStateColors& colors, int rounding)
{
    const auto outline = [&](qreal inset, const QColor& edge, const QBrush& fill) {
        const qreal radius = std::max(rounding / 2.0 - inset, 0.0);
        painter.setPen(QPen(edge, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(fill);
        painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
    };
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setStops({{0, colors.Top}, {1, colors.Bottom}});
    outline(0.5, colors.OuterEdge, gradient);
    outline(1.5, colors.InnerEdge, Qt::NoBrush);
}

void PaintPicture(QPainter& painter, const QRectF& room, TKeyImage image, const QColor& color, qreal scale)
{
    const QPainterPath path = PathOf(image);
    scale = ScaleToFit(path.boundingRect().size(), room.size(), scale);
    painter.translate(room.center());
    painter.scale(scale, scale);
    painter.strokePath(path, QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

QRectF RoomOf(const TKeyFace& face)
{
    return QRectF(face.Rect) - Padding;
}

/// The caption's font before it is magnified.
QFont CaptionFont(const TKeyFace& face)
{
    // Sizes are points at 96 dpi, as the keys' sizes are pixels there.
    const qreal pixels = std::max(face.FontSize, 1) * 96.0 / 72;
    QFont font;
    font.setFamilies({"Segoe UI", "Open Sans"});
    font.setPixelSize(qRound(pixels));
    return font;
}

void PaintCaption(QPainter& painter, const QRectF& room, const TKeyFace& face, const QColor& color, qreal scale)
{
    QFont font = CaptionFont(face);
    scale = CaptionFit(face, scale);
    font.setPixelSize(std::max(static_cast<int>(font.pixelSize() * scale), 1));

    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(room, Qt::AlignCenter | Qt::TextDontClip, face.Caption);
}

} // namespace

qreal CaptionFit(const TKeyFace& face, qreal scale)
{
    return ScaleToFit(QFontMetricsF(CaptionFont(face)).size(0, face.Caption), RoomOf(face).size(), scale);
}

void PaintKey(QPainter& painter, const TKeyFace& face, const TKeyboardColors& colors, int rounding, qreal scale)
{
    const TStateColors state = ColorsFor(face.State, colors);
    const QRectF room = RoomOf(face);
    const QColor ink = face.State == TKeyDrawState::dsDisabled ? state.Text : ReadableTextColor(state.Text, state.Top);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    PaintCap(painter, face.Rect, state, rounding);
    if (face.Image != TKeyImage::None)
        PaintPicture(painter, room, face.Image, ink, scale);
    else
        PaintCaption(painter, room, face, ink, scale);
    painter.restore();
}

} // namespace harbane

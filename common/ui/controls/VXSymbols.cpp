/*
 * Draws the controls' small pictures from vector shapes each time an icon is painted. An icon
 * function packs its shapes and colours into a lambda, DrawnIcon wraps that in an icon engine, and
 * the engine fits a square of 32 units into the box before it calls the lambda. The lambdas
 * capture by value because they run after the function that made them has returned. PaintTickMark
 * works apart from this path: it paints straight onto the caller's painter, in the caller's units,
 * and shares only the shape of the tick.
 */
#include "common/ui/controls/VXSymbols.h"

#include "common/ui/controls/VXPainting.h"

#include <QIconEngine>
#include <QPainter>

namespace harbane {

namespace {

/// An icon that a function draws on a square of 32 units.
class TDrawnIconEngine : public QIconEngine
{
public:
    explicit TDrawnIconEngine(std::function<void(QPainter&)> draw) : FDraw(std::move(draw)) {}

    QIconEngine* clone() const override { return new TDrawnIconEngine(FDraw); }

    void paint(QPainter* painter, const QRect& box, QIcon::Mode mode, QIcon::State) override
    {
        // The shorter side sets the scale, so the picture keeps its proportions. In a box of 48 by
        // 32 the side is 32 and the picture starts 8 from the left edge.
        const qreal side = std::min(box.width(), box.height());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setOpacity(mode == QIcon::Disabled ? 0.45 : 1);
        painter->translate(QRectF(box).center() - QPointF(side, side) / 2);
        painter->scale(side / 32, side / 32);
        // The function may move, turn or restyle the painter as it likes, since the restore below
        // undoes it.
        FDraw(*painter);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap picture(size);
        // A new pixmap has undefined contents, so it must be cleared before anything is drawn on
        // it.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, picture.rect(), mode, state);
        painter.end();
        return picture;
    }

private:
    std::function<void(QPainter&)> FDraw;
};

QIcon DrawnIcon(std::function<void(QPainter&)> draw)
{
    // The icon takes ownership of the engine and deletes it.
    return QIcon(new TDrawnIconEngine(std::move(draw)));
}

QPen RoundPen(const QColor& color, qreal width)
{
    return {color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

void PaintTick(QPainter& painter, QPointF centre, qreal size, const QColor& color)
{
    // Pen and points both grow with `size`. For 17 around (16, 16) the pen is about 3.8 wide and
    // the tick runs from (7.5, 16.7) through (13.3, 22.5) to (24.5, 9.9).
    painter.setPen(RoundPen(color, size / 4.5));
    painter.drawPolyline(
        QPolygonF{{QPointF(-0.5, 0.04) * size, QPointF(-0.16, 0.38) * size, QPointF(0.5, -0.36) * size}}.translated(
            centre));
}

} // namespace

QIcon CheckBoxIcon(bool checked)
{
    return DrawnIcon([checked](QPainter& painter) {
        const QColor ink(38, 50, 66);
        const QRectF box(1, 1, 30, 30);
        PaintFace(painter, box, Qt::white, 5);
        PaintFrame(painter, box, ink, 2, 5);
        if (checked)
            PaintTick(painter, box.center(), 17, ink);
    });
}

QIcon EyeIcon(const QColor& color)
{
    return DrawnIcon([color](QPainter& painter) {
        QPainterPath lids({2, 16});
        lids.cubicTo(9, 3.5, 23, 3.5, 30, 16);
        lids.cubicTo(23, 28.5, 9, 28.5, 2, 16);
        painter.strokePath(lids, RoundPen(color, 2.5));
        PaintFace(painter, {11, 11, 10, 10}, color, 5);
    });
}

QIcon CalendarIcon(const QColor& color)
{
    return DrawnIcon([color](QPainter& painter) {
        PaintFrame(painter, {2, 4, 28, 26}, color, 2, 4);
        painter.fillRect(QRectF(4, 6, 24, 6), color);
        for (const qreal ring : {8, 22})
            painter.fillRect(QRectF(ring, 0, 2, 5), color);
        // Three squares at 8, 14 and 20 in the upper row, then two in the lower one: day 4 lands
        // at 8 + 1 * 6 = 14, 22 down.
        for (int day = 0; day < 5; ++day)
            painter.fillRect(QRectF(8 + day % 3 * 6, day < 3 ? 16 : 22, 4, 4), color);
    });
}

QIcon ChevronIcon(Qt::ArrowType direction, const QColor& color)
{
    return DrawnIcon([direction, color](QPainter& painter) {
        // The chevron is drawn around the origin and points right. With y growing downwards a
        // positive angle turns clockwise, so 90 points down.
        painter.translate(16, 16);
        painter.rotate(direction == Qt::DownArrow   ? 90
                       : direction == Qt::LeftArrow ? 180
                       : direction == Qt::UpArrow   ? 270
                                                    : 0);
        painter.setPen(RoundPen(color, 3.5));
        painter.drawPolyline(QPolygonF{{QPointF(-4, -9), QPointF(5, 0), QPointF(-4, 9)}});
    });
}

void PaintTickMark(QPainter& painter, const QRectF& box)
{
    // The corner shrinks with small boxes: 200 by 40 gives min(46, 100, 30) = 30, and so a tick of
    // 9.3 centred 9 in and 9 down from the corner.
    const qreal side = std::min({46.0, box.width() / 2, box.height() * 0.75});
    const QPointF corner = box.topRight();
    QPainterPath triangle;
    triangle.addPolygon({{corner, corner - QPointF(side, 0), corner + QPointF(0, side), corner}});

    painter.save();
    PaintFrame(painter, box, TickColor, 4);
    // Intersecting with the outline keeps the triangle from sticking out past the rounded corner.
    painter.fillPath(RoundedOutline(box).intersected(triangle), TickColor);
    PaintTick(painter, corner + QPointF(-side, side) * 0.3, side * 0.31, Qt::white);
    painter.restore();
}

} // namespace harbane

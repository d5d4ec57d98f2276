/*
 * Draws five stars filled in half steps and turns a mouse position over them into a rating of 0 to
 * 10 half stars. The control keeps two values: the rating that is set, and the one on show, which
 * follows the mouse and falls back when the mouse leaves. PaintStars needs no control, so the
 * report tiles draw their stars with it as well.
 */
#include "reports/manager/sharing/ui/VXRating.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace harbane::reports {
namespace {

// Walks ten corners 36 degrees apart, on the outer and inner radius in turn. The first angle is
// -90 degrees, which is the top since y grows downwards. A box of 16.8 by 14 gives radii of 7 and
// 3.15.
QPainterPath Star(const QRectF& box)
{
    QPainterPath star;
    const QPointF centre = box.center();
    const double outer = std::min(box.width(), box.height()) / 2.0;
    const double inner = outer * 0.45;
    for (int point = 0; point < 10; ++point) {
        const double radius = point % 2 == 0 ? outer : inner;
        const double angle = -M_PI / 2 + point * M_PI / 5;
        const QPointF corner(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        if (point == 0)
            star.moveTo(corner);
        else
            star.lineTo(corner);
    }
    star.closeSubpath();
    return star;
}

} // namespace

void PaintStars(QPainter& painter, const QRectF& strip, int rating)
{
    rating = std::clamp(rating, 0, 10);
    const double width = strip.width() / 5.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (int index = 0; index < 5; ++index) {
        const QRectF box(strip.left() + index * width, strip.top(), width, strip.height());
        const QPainterPath star = Star(box.adjusted(1, 1, -1, -1));
        painter.fillPath(star, QColor(0xD0, 0xD0, 0xD0));
        // What is left of the rating for this star: a rating of 7 gives 2, 2, 2, 1 and 0, so the
        // fourth star is half filled and the fifth stays grey.
        const int halves = std::clamp(rating - 2 * index, 0, 2);
        if (halves > 0) {
            painter.save();
            painter.setClipRect(QRectF(box.left(), box.top(), box.width() * halves / 2.0, box.height()));
            painter.fillPath(star, QColor(0xF2, 0xA9, 0x00));
            painter.restore();
        }
        painter.setPen(QPen(QColor(0x9A, 0x6B, 0x00), 0.8));
        painter.drawPath(star);
    }
    painter.restore();
}

TVXRatingCtrl::TVXRatingCtrl(QWidget* parent) : QWidget(parent)
{
    // Without tracking, moves arrive only while a button is held, and the stars would not follow
    // the mouse.
    setMouseTracking(true);
    setMinimumSize(94, 16);
    setAccessibleName(tr("Rating"));
}

void TVXRatingCtrl::SetRating(int rating)
{
    FCurrentRating = FShownRating = std::clamp(rating, 0, 10);
    setAccessibleDescription(tr("%1 of 5 stars").arg(Stars()));
    update();
}

QString TVXRatingCtrl::Stars() const
{
    return QLocale().toString(FCurrentRating / 2.0);
}

int TVXRatingCtrl::ValueAt(int x)
{
    // The steps fit the half stars of the 94 pixel strip that paintEvent draws: x = 40 gives 40 /
    // 9 + 1 = 5, or 2.5 stars.
    return x < 5 ? 0 : std::min(x / 9 + 1, 10);
}

void TVXRatingCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintStars(painter, QRectF(0, 0, 94, 16), FShownRating);
}

void TVXRatingCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (FAllowUserUpdate && rect().contains(event->position().toPoint())) {
        FShownRating = ValueAt(event->position().toPoint().x());
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void TVXRatingCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Set before Clicked goes out, so that its slots read the new rating.
        if (FAllowUserUpdate && rect().contains(event->position().toPoint()))
            SetRating(ValueAt(event->position().toPoint().x()));
        emit Clicked();
    }
    QWidget::mouseReleaseEvent(event);
}

void TVXRatingCtrl::leaveEvent(QEvent* event)
{
    if (FAllowUserUpdate) {
        FShownRating = FCurrentRating;
        update();
    }
    QWidget::leaveEvent(event);
}

} // namespace harbane::reports

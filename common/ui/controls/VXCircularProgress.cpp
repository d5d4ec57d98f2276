/*
 * Paints a ring of segments whose colours mix two things: how far the position lies between
 * minimum and maximum, and where a timer-driven running segment stands. Accepted changes of the
 * range or position end in ShowPosition, which stores the value and asks for a repaint; Advance
 * moves the runner on each tick. Painting then asks SegmentColor about each segment in turn.
 */
#include "common/ui/controls/VXCircularProgress.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace harbane {

namespace {

/// The gaps narrow, in degrees, as the ring grows.
int SweepFor(int size)
{
    // Each comparison adds one degree. At size 60 a segment sweeps 24 of its 30 degrees and leaves
    // a gap of 6; from 200 on it sweeps 26 and leaves 4.
    return 22 + (size >= 40) + (size >= 60) + (size >= 100) + (size >= 200);
}

QPainterPath SegmentShape(const QRectF& outer, int segment, int sweep)
{
    const qreal dx = outer.width() * 7 / 30;
    const qreal dy = outer.height() * 7 / 30;
    // Qt counts angles anticlockwise from three o'clock, so segment 1 starts at 90 degrees, the
    // top, and the negative sweep runs clockwise.
    const int start = 120 - segment * 30;
    QPainterPath shape;
    shape.arcMoveTo(outer, start);
    shape.arcTo(outer, start, -sweep);
    shape.arcTo(outer.adjusted(dx, dy, -dx, -dy), start - sweep, sweep);
    shape.closeSubpath();
    return shape;
}

} // namespace

TVXCircularProgress::TVXCircularProgress(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(tr("Progress"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(TVXCircularProgress::sizeHint());
    FTimer.setInterval(100);
    connect(&FTimer, &QTimer::timeout, this, &TVXCircularProgress::Advance);
}

void TVXCircularProgress::SetAppearance(const TProgressAppearance& appearance)
{
    FAppearance = appearance;
    update();
}

void TVXCircularProgress::SetMin(int min)
{
    if (min < 0 || min > FMax)
        return;
    FMin = min;
    ShowPosition(std::max(FPosition, min));
}

void TVXCircularProgress::SetMax(int max)
{
    if (max < 0)
        return;
    FMax = max;
    ShowPosition(std::min(FPosition, max));
}

void TVXCircularProgress::SetPosition(int position)
{
    if (position >= FMin && position <= FMax)
        ShowPosition(position);
}

void TVXCircularProgress::ShowPosition(int position)
{
    FPosition = position;
    setAccessibleDescription(tr("%1 of %2").arg(FPosition).arg(FMax));
    update();
}

int TVXCircularProgress::ProgressSegments() const
{
    // Testing for the maximum first keeps an empty range, with both ends equal, from dividing by
    // zero. Otherwise the share is rounded down: in 0 to 100, position 99 still gives 11.
    if (FPosition == FMax)
        return Segments;
    return FPosition <= FMin ? 0 : static_cast<int>(qint64{FPosition - FMin} * Segments / (FMax - FMin));
}

QColor TVXCircularProgress::SegmentColor(int segment) const
{
    if (segment == FRunningSegment)
        return FAppearance.TransitionSegmentColor;
    // With the runner at 4, segments 1 to 3 are active on one turn, and 5 to 12 on the next.
    if ((segment < FRunningSegment) == FActiveBehind)
        return FAppearance.ActiveSegmentColor;
    return segment <= ProgressSegments() ? FAppearance.ProgressSegmentColor : FAppearance.InActiveSegmentColor;
}

void TVXCircularProgress::Advance()
{
    FRunningSegment = FRunningSegment % Segments + 1;
    if (FRunningSegment == 1)
        FActiveBehind = !FActiveBehind;
    update();
    emit ProgressUpdate();
}

bool TVXCircularProgress::event(QEvent* event)
{
    // Polish arrives before the first show, so the timer needs no explicit start.
    if (event->type() == QEvent::Polish || event->type() == QEvent::EnabledChange)
        isEnabled() ? FTimer.start() : FTimer.stop();
    return QWidget::event(event);
}

void TVXCircularProgress::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (FAppearance.BackGroundColor.isValid())
        painter.fillRect(rect(), FAppearance.BackGroundColor);

    painter.setRenderHint(QPainter::Antialiasing);
    QRectF outer = rect();
    if (FAppearance.BorderColor.isValid()) {
        outer.adjust(0.5, 0.5, -0.5, -0.5);
        painter.setPen(FAppearance.BorderColor);
        painter.drawRect(outer);
    }
    for (int segment = 1; segment <= Segments; ++segment) {
        if (const QColor color = SegmentColor(segment); color.isValid())
            painter.fillPath(SegmentShape(outer, segment, SweepFor(std::max(width(), height()))), color);
    }
}

} // namespace harbane

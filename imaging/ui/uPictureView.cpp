/*
 * Draws a zoomed picture and turns mouse input into a selection in picture pixels. PictureOnView
 * places the picture from the zoom and the scroll bars, and ToPicture and ToView build on it, so
 * painting and hit testing agree. A press fixes a hold and a starting rectangle, each move
 * recomputes the selection from these in Drag, and the release ends it. Whatever changes the zoom,
 * the picture or the view's size must call UpdateScrollBars, because the bars hold the only record
 * of the scroll position.
 */
#include "imaging/ui/uPictureView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyle>

#include <cmath>

namespace harbane::imaging {
namespace {

const QColor Background(0xF3, 0xF3, 0xF3);
const QColor GripColor(0xA6, 0xCA, 0xF0);
const QColor Outside(0, 0, 0, 200);
// In view pixels, so a grip stays 8 pixels across at any zoom.
constexpr double GripRadius = 4;
constexpr double WheelStep = 1.15;

} // namespace

TPictureView::TPictureView(QWidget* parent) : QAbstractScrollArea(parent)
{
    // Without tracking, moves arrive only while a button is down, and neither the cursor shape nor
    // PointingAtSelection would follow a hovering mouse.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setFrameShape(QFrame::NoFrame);
}

void TPictureView::SetPicture(const QImage& picture)
{
    FPicture = picture;
    // The old selection is in the old picture's pixels and means nothing in the new one. The zoom
    // is kept.
    FSelection.reset();
    FDragging = false;
    UpdateScrollBars();
    viewport()->update();
}

void TPictureView::SetZoom(double percent)
{
    // Must be read before FZoom changes, since ToPicture depends on both the zoom and the scroll
    // bars.
    const QPointF centre = ToPicture(viewport()->rect().center());
    FZoom = std::clamp(percent, MinimumZoom, MaximumZoom);
    UpdateScrollBars();
    // The point in the middle stays in the middle.
    const QPointF moved = ToView(centre) - QPointF(viewport()->rect().center());
    // From 100 % to 200 % with the bar at 0, picture point 199 moves from view position 199 to
    // 398, so the bar advances by 199. The bar itself limits the value to its range.
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + int(moved.x()));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + int(moved.y()));
    viewport()->update();
}

void TPictureView::FitWidthOrActualSize()
{
    // A visible vertical bar has already narrowed the viewport; its width is added back, as the
    // bar may vanish at the new zoom.
    int room = viewport()->width() + (verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0);
    // A null picture has width 0 and ends here, so the divisions below never meet a zero width.
    if (FPicture.width() <= room || room <= 0)
        return SetZoom(100);
    // A picture that is still too high at that width needs room for the vertical scroll bar.
    if (double(FPicture.height()) * room / FPicture.width() > viewport()->height())
        room -= style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // A 2000 x 1000 picture in an 800 x 600 view gets 40 %. At 2000 x 3000 it would be 1200 high,
    // so a 16-pixel bar leaves 784 and gives 39.2 %.
    SetZoom(100.0 * room / FPicture.width());
}

void TPictureView::SetSelection(const std::optional<QRect>& selection)
{
    FSelection = selection;
    viewport()->update();
    emit SelectionChanged();
}

QRectF TPictureView::PictureOnView() const
{
    const QSizeF size = QSizeF(FPicture.size()) * (FZoom / 100);
    const QSizeF room = viewport()->size();
    // A picture smaller than the view lies in its middle; a larger one follows the scroll bars.
    const double left =
        size.width() < room.width() ? (room.width() - size.width()) / 2 : -horizontalScrollBar()->value();
    const double top =
        size.height() < room.height() ? (room.height() - size.height()) / 2 : -verticalScrollBar()->value();
    return {QPointF(left, top), size};
}

QPointF TPictureView::ToPicture(QPointF onView) const
{
    return (onView - PictureOnView().topLeft()) / (FZoom / 100);
}

QPointF TPictureView::ToView(QPointF onPicture) const
{
    return PictureOnView().topLeft() + onPicture * (FZoom / 100);
}

void TPictureView::UpdateScrollBars()
{
    const QSize size = (QSizeF(FPicture.size()) * (FZoom / 100)).toSize();
    // A width of 1000 at 150 % is 1500; in a view of 400 the bar runs from 0 to 1100. A picture
    // that fits gets the range 0 to 0.
    horizontalScrollBar()->setRange(0, std::max(0, size.width() - viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, size.height() - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
}

void TPictureView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void TPictureView::scrollContentsBy(int, int)
{
    // PictureOnView reads the bars at paint time, so a repaint is all that scrolling needs.
    viewport()->update();
}

QList<QRectF> TPictureView::Grips(const QRectF& selection) const
{
    QList<QRectF> grips;
    const double xs[] = {selection.left(), selection.center().x(), selection.right()};
    const double ys[] = {selection.top(), selection.center().y(), selection.bottom()};
    for (double y : ys) {
        for (double x : xs) {
            if (x != xs[1] || y != ys[1])
                grips << QRectF(x - GripRadius, y - GripRadius, 2 * GripRadius, 2 * GripRadius);
        }
    }
    return grips;
}

void TPictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Background);
    if (FPicture.isNull())
        return;

    const QRectF picture = PictureOnView();
    // Smoothing applies only when shrinking; enlarged pixels stay sharp blocks.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, FZoom < 100);
    painter.drawImage(picture, FPicture);
    if (!FSelection)
        return;

    // Built from width and height because QRect::right() is the last pixel inside: with left 10
    // and width 5 it gives 14, while the edge lies at 15.
    const QRectF selection(ToView(FSelection->topLeft()),
                           ToView(FSelection->topLeft() + QPoint(FSelection->width(), FSelection->height())));
    // The path's default odd-even rule leaves the area covered by both rectangles unfilled, which
    // keeps the selection clear.
    QPainterPath outside;
    outside.addRect(picture);
    outside.addRect(selection);
    painter.fillPath(outside, Outside);

    painter.setPen(QPen(GripColor, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(selection);
    for (const QRectF& grip : Grips(selection))
        painter.drawRect(grip);
}

std::optional<TPictureView::THold> TPictureView::HoldAt(QPointF onView) const
{
    if (!FSelection)
        return std::nullopt;
    const QRectF selection(ToView(FSelection->topLeft()),
                           ToView(FSelection->topLeft() + QPoint(FSelection->width(), FSelection->height())));
    const QList<QRectF> grips = Grips(selection);
    // In the order of Grips: top row, middle row without its centre, bottom row.
    const THold holds[] = {
        {.Left = true, .Top = true},
        {.Top = true},
        {.Top = true, .Right = true},
        {.Left = true},
        {.Right = true},
        {.Left = true, .Bottom = true},
        {.Bottom = true},
        {.Right = true, .Bottom = true},
    };
    for (qsizetype i = 0; i < grips.size(); ++i) {
        // Grips come before the inside, and the first match wins where they overlap. The margin of
        // 2 lets a grip catch the mouse up to 6 view pixels from its centre.
        if (grips[i].adjusted(-2, -2, 2, 2).contains(onView))
            return holds[i];
    }
    if (selection.contains(onView))
        return THold{};
    return std::nullopt;
}

QPoint TPictureView::Clamped(QPointF onPicture) const
{
    // The upper limit is the width itself, as these points are edges between pixels: a picture 100
    // wide allows 0 to 100.
    return {std::clamp(int(std::lround(onPicture.x())), 0, FPicture.width()),
            std::clamp(int(std::lround(onPicture.y())), 0, FPicture.height())};
}

QRect TPictureView::Squared(QPoint anchor, QPoint corner) const
{
    const int dx = corner.x() - anchor.x();
    const int dy = corner.y() - anchor.y();
    // As large as the larger move, but no larger than the picture allows in that direction.
    const int roomX = dx < 0 ? anchor.x() : FPicture.width() - anchor.x();
    const int roomY = dy < 0 ? anchor.y() : FPicture.height() - anchor.y();
    // In a 100 x 100 picture, anchor (90, 10) and corner (100, 50) move by 10 and 40, but only 10
    // pixels are left to the right, so the side is 10.
    const int side = std::min({std::max(std::abs(dx), std::abs(dy)), roomX, roomY});
    const QPoint end(anchor.x() + (dx < 0 ? -side : side), anchor.y() + (dy < 0 ? -side : side));
    return {QPoint(std::min(anchor.x(), end.x()), std::min(anchor.y(), end.y())), QSize(side, side)};
}

// Works from the state at the press, not from the last move, so rounding doesn't add up and a
// selection pushed against the border returns with the mouse.
void TPictureView::Drag(QPointF onView)
{
    const QPoint point = Clamped(ToPicture(onView));
    QRect selection;
    if (FHold.Moves()) {
        const QPointF delta = (onView - FStartPoint) / (FZoom / 100);
        selection = FStartSelection.translated(delta.toPoint());
        // Moving keeps the size: a selection 30 wide in a picture 100 wide stops at left 70.
        selection.moveLeft(std::clamp(selection.left(), 0, FPicture.width() - selection.width()));
        selection.moveTop(std::clamp(selection.top(), 0, FPicture.height() - selection.height()));
    } else {
        // Edges as in a QRect of the picture's pixels: right and bottom lie just outside.
        int left = FStartSelection.left(), top = FStartSelection.top();
        int right = left + FStartSelection.width(), bottom = top + FStartSelection.height();
        if (FHold.Left)
            left = point.x();
        if (FHold.Right)
            right = point.x();
        if (FHold.Top)
            top = point.y();
        if (FHold.Bottom)
            bottom = point.y();
        if (FSquare) {
            // The anchor is the side or corner opposite the held one. With one edge held, the
            // other dimension grows right or down from it: a 20 x 20 square at (10, 10) whose
            // right edge goes to 50 gets the target (50, 50) and becomes 40 x 40.
            const QPoint anchor(FHold.Left ? right : left, FHold.Top ? bottom : top);
            const QPoint corner(FHold.Left ? left : right, FHold.Top ? top : bottom);
            const bool edgeOnly = (FHold.Left || FHold.Right) != (FHold.Top || FHold.Bottom);
            const QPoint target = !edgeOnly ? corner
                                  : (FHold.Left || FHold.Right)
                                      ? QPoint(corner.x(), anchor.y() + std::abs(corner.x() - anchor.x()))
                                      : QPoint(anchor.x() + std::abs(corner.y() - anchor.y()), corner.y());
            selection = Squared(anchor, target);
        } else {
            // An edge may be dragged past its opposite: left 30 and right 10 give a selection from
            // 10, 20 wide.
            selection = QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                              QSize(std::abs(right - left), std::abs(bottom - top)));
        }
    }
    FSelection = selection;
    viewport()->update();
    emit SelectionChanged();
}

void TPictureView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || FPicture.isNull())
        return QAbstractScrollArea::mousePressEvent(event);
    FDragging = true;
    FStartPoint = event->position();
    if (const auto hold = HoldAt(event->position())) {
        FHold = *hold;
        FStartSelection = FSelection.value_or(QRect());
        return;
    }
    // A new selection grows from where the button went down.
    FHold = {.Right = true, .Bottom = true};
    // An empty rectangle at the press point keeps left and top fixed while Drag moves right and
    // bottom.
    FStartSelection = QRect(Clamped(ToPicture(event->position())), QSize(0, 0));
    FSelection.reset();
    viewport()->update();
    emit SelectionChanged();
}

void TPictureView::mouseMoveEvent(QMouseEvent* event)
{
    if (FDragging)
        Drag(event->position());
    UpdateCursor(event->position());
    if (FSelection && HoldAt(event->position()))
        emit PointingAtSelection(FSelection->size());
}

void TPictureView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!FDragging || event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mouseReleaseEvent(event);
    FDragging = false;
    // A drag that ends with no width or no height leaves no selection.
    if (FSelection && FSelection->isEmpty()) {
        FSelection.reset();
        viewport()->update();
    }
    emit SelectionChanged();
}

void TPictureView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends a second release after the double click; with the drag ended here, that release
    // goes to the base class.
    FDragging = false;
    if (event->button() == Qt::LeftButton && !FPicture.isNull())
        emit PictureDoubleClicked();
}

void TPictureView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier) || FPicture.isNull())
        return QAbstractScrollArea::wheelEvent(event);
    // Qt reports 120 for one notch of a common wheel, so one notch turns 100 % into 115 %; smaller
    // deltas give fractional steps.
    const double steps = event->angleDelta().y() / 120.0;
    SetZoom(FZoom * std::pow(WheelStep, steps));
    emit Zoomed(FZoom);
}

void TPictureView::UpdateCursor(QPointF onView)
{
    // During a drag the hold decides, since the mouse may have left the grip.
    const auto hold = FDragging ? std::optional(FHold) : HoldAt(onView);
    Qt::CursorShape shape = Qt::CrossCursor;
    if (hold && hold->Moves())
        shape = Qt::SizeAllCursor;
    else if (hold && (hold->Left || hold->Right) && (hold->Top || hold->Bottom))
        shape = (hold->Left == hold->Top) ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    else if (hold && (hold->Left || hold->Right))
        shape = Qt::SizeHorCursor;
    else if (hold)
        shape = Qt::SizeVerCursor;
    viewport()->setCursor(shape);
}

} // namespace harbane::imaging

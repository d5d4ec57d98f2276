/*
 * Lays out pages in rows of one or two, scrolls them and paints the rows in view. Arrange is the
 * centre: it works out the zoom, the row tops and the scroll ranges, and has to run after a change
 * of pages, zoom or size, since PageRect, RowAt and painting rely on its results. The current page
 * changes through GoTo, a click or the user's scrolling. FUserScrolls is false while the code
 * itself moves the bars, so that those moves do not pick another page.
 */
#include "reports/engine/ui/uPageView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace harbane::reports {
namespace {

constexpr int Gap = 14;
constexpr int FrameWidth = 2;

// The range is what does not fit: 5000 of content in a view of 800 gives 0 to 4200, and content
// that fits gives 0. The clamp runs in 64 bits before the cast, so a huge document cannot overflow
// the bar's int.
void SetUp(QScrollBar& bar, qint64 content, int visible)
{
    bar.setRange(0, int(std::clamp<qint64>(content - visible, 0, std::numeric_limits<int>::max() / 2)));
    bar.setPageStep(visible);
    bar.setSingleStep(32);
}

} // namespace

TPageView::TPageView(TKind kind)
    : FKind(kind), FZoomMode(kind == TKind::Pages ? TZoomMode::Fixed : TZoomMode::PageWidth)
{
    setFrameShape(NoFrame);
    // A bar that came and went would change the fitting zoom, which would change the bar.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPageView::SetPages(std::shared_ptr<const TPreparedPages> pages)
{
    FPages = std::move(pages);
    // Never zero, because FittingZoom divides by it even if every page were empty.
    FLargestPage = {1, 1};
    for (const TPreparedPage& page : FPages->Pages)
        FLargestPage = FLargestPage.expandedTo(page.Size());
    FPageNo = std::min(1, FPages->PageCount());
    // Without the old rows Arrange starts at the top of the page instead of carrying over a place
    // from the previous document.
    FRowTops.clear();
    Arrange();
    // Emitted directly, since SetPageNo would stay silent when the number is 1 before and after.
    emit PageChanged(FPageNo);
}

void TPageView::GoTo(int pageNo, qreal top)
{
    if (FPages->Pages.empty())
        return;
    pageNo = std::clamp(pageNo, 1, FPages->PageCount());
    const QRect sheet = PageRect(pageNo);
    // Thumbnails stay put while the wanted sheet and its number are wholly in view; the page view
    // always scrolls, as `top` may differ on the same page.
    if (FKind == TKind::Pages || sheet.top() < 0 || sheet.bottom() + RowGap() > viewport()->height())
        ScrollTo(qreal(FRowTops[(pageNo - 1) / Across()]) - Gap + top * FZoom);
    SetPageNo(pageNo);
}

void TPageView::SetZoom(TZoomMode mode, qreal zoom)
{
    const qreal before = FZoom;
    // Whole pages start at their top, and a change between one and two across gives the rows other
    // pages, so the old place is dropped. This has to look at the old mode before it is replaced.
    if (mode == TZoomMode::TwoPages || FZoomMode == TZoomMode::TwoPages || mode == TZoomMode::WholePage)
        FRowTops.clear();
    FZoomMode = mode;
    if (mode == TZoomMode::Fixed)
        FZoom = zoom;
    Arrange();
    // Arrange reports only a zoom that it changed itself, and the fixed one was set before it ran.
    if (mode == TZoomMode::Fixed && FZoom != before)
        emit ZoomChanged(FZoom);
}

void TPageView::SetColors(const TColors& colors)
{
    FColors = colors;
    viewport()->update();
}

int TPageView::RowGap() const
{
    // Thumbnails need a line of text below each sheet for the page number.
    return FKind == TKind::Pages ? Gap : Gap + fontMetrics().height();
}

int TPageView::RowAt(int y) const
{
    // The last row top at or above the position wins, so the gap below a sheet belongs to its row.
    // With tops 14, 828 and 1642, position 900 is in row 1. Below the content the result is one
    // past the last row, so callers must limit the page number.
    const auto below = std::ranges::upper_bound(FRowTops, qint64(y) + verticalScrollBar()->value());
    return std::max(0, int(below - FRowTops.begin()) - 1);
}

QRect TPageView::PageRect(int pageNo) const
{
    const int index = pageNo - 1;
    const QSize size = (FPages->Pages.at(index).Size() * FZoom).toSize();
    // The middle of the content in viewport coordinates: content 1000 wide in a view of 800,
    // scrolled by 100, has it at 400.
    const int middle = std::max(FContentWidth, viewport()->width()) / 2 - horizontalScrollBar()->value();
    int left = middle - size.width() / 2;
    if (Across() == 2)
        left = index % 2 == 0 ? middle - Gap / 2 - size.width() : middle + Gap / 2;
    return {QPoint(left, int(FRowTops[index / Across()] - verticalScrollBar()->value())), size};
}

qreal TPageView::FittingZoom() const
{
    // This size does not depend on whether the horizontal bar happens to show, so the zoom cannot
    // swing with it.
    const QSize room = maximumViewportSize();
    qreal zoom = (room.width() - (Across() + 1) * Gap) / (Across() * FLargestPage.width());
    if (FZoomMode != TZoomMode::PageWidth)
        zoom = std::min(zoom, (room.height() - 2 * Gap) / FLargestPage.height());
    // A view smaller than the gaps would give a zoom of zero or less; the lower bound keeps it
    // positive.
    return std::clamp(zoom, 0.01, LargestZoom);
}

/// Keeps the place on the current page that is at the top of the view; without rows so far, goes to that page.
void TPageView::Arrange()
{
    const size_t row = std::max(FPageNo - 1, 0) / Across();
    // Reads FRowTops at each call: the old height for `place`, the new one after the rows are
    // rebuilt.
    const auto rowHeight = [&] { return qreal(FRowTops[row + 1] - FRowTops[row]); };
    // A fraction of the row, so that it survives a new zoom. Rows at 14 and 828 with the bar at
    // 407 give 0.5; if the row grows to 1614, the bar goes to 807.
    const qreal place =
        row + 1 < FRowTops.size() ? qreal(verticalScrollBar()->value() + Gap - FRowTops[row]) / rowHeight() : 0;

    const qreal before = FZoom;
    if (FZoomMode != TZoomMode::Fixed && !FPages->Pages.empty())
        FZoom = FittingZoom();
    // One entry more than there are rows; the last is the end of the content, so every row has a
    // successor to measure against.
    FRowTops = {Gap};
    for (int first = 0; first < FPages->PageCount(); first += Across()) {
        const int last = std::min(first + Across(), FPages->PageCount()) - 1;
        const qreal height = std::max(FPages->Pages[first].Size().height(), FPages->Pages[last].Size().height());
        FRowTops.push_back(FRowTops.back() + qRound(height * FZoom) + RowGap());
    }
    FContentWidth = int(Across() * FLargestPage.width() * FZoom) + (Across() + 1) * Gap;

    // Setting a range can move the bar, which would otherwise count as scrolling by the user and
    // change the current page.
    const QScopedValueRollback ours(FUserScrolls, false);
    SetUp(*horizontalScrollBar(), FContentWidth, viewport()->width());
    SetUp(*verticalScrollBar(), FRowTops.back(), viewport()->height());
    // Without pages there is a single row top and no height to read.
    if (FPageNo > 0)
        ScrollTo(qreal(FRowTops[row]) - Gap + place * rowHeight());
    viewport()->update();
    if (FZoom != before)
        emit ZoomChanged(FZoom);
}

void TPageView::ScrollTo(qreal y)
{
    // The rollback restores the former value, so a call from within Arrange leaves the flag off.
    const QScopedValueRollback ours(FUserScrolls, false);
    verticalScrollBar()->setValue(qRound(std::clamp<qreal>(y, 0, verticalScrollBar()->maximum())));
}

void TPageView::SetPageNo(int pageNo)
{
    if (std::exchange(FPageNo, pageNo) == pageNo)
        return;
    viewport()->update();
    emit PageChanged(pageNo);
}

void TPageView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), FColors.Background);
    // The frame of the next sheet reaches up to FrameWidth above its row top, so its row is
    // included that much earlier.
    const int last = std::min((RowAt(event->rect().bottom() + FrameWidth) + 1) * Across(), FPages->PageCount());
    for (int pageNo = RowAt(event->rect().top()) * Across() + 1; pageNo <= last; ++pageNo)
        PaintSheet(painter, pageNo, event->rect());
}

void TPageView::PaintSheet(QPainter& painter, int pageNo, const QRect& exposed)
{
    const QRect sheet = PageRect(pageNo);
    const int frame = pageNo == FPageNo ? FrameWidth : 1;
    painter.fillRect(sheet.adjusted(-frame, -frame, frame, frame),
                     pageNo == FPageNo ? FColors.ActiveFrame : FColors.Frame);
    painter.fillRect(sheet, Qt::white);
    if (FKind == TKind::Thumbnails) {
        painter.setPen(FColors.Background.lightness() > 127 ? Qt::black : Qt::white);
        painter.drawText(QRect(0, sheet.bottom() + 2 * FrameWidth, viewport()->width(), fontMetrics().height()),
                         Qt::AlignCenter, QString::number(pageNo));
    }
    // Only the frame or the number needed painting.
    if (!sheet.intersects(exposed))
        return;

    painter.save();
    painter.setClipRect(sheet);
    painter.translate(sheet.topLeft());
    painter.scale(FZoom, FZoom);
    // The exposed area goes back through the transform into page units, the ones the page painter
    // works in.
    FPainter.PaintPage(painter, FPages->Pages[pageNo - 1], painter.transform().inverted().mapRect(QRectF(exposed)));
    painter.restore();
}

void TPageView::resizeEvent(QResizeEvent*)
{
    Arrange();
}

void TPageView::mousePressEvent(QMouseEvent* event)
{
    const int first = RowAt(event->pos().y()) * Across() + 1;
    for (int pageNo = first; pageNo < first + Across() && pageNo <= FPages->PageCount(); ++pageNo)
        if (PageRect(pageNo).contains(event->pos()))
            SetPageNo(pageNo);
}

void TPageView::scrollContentsBy(int dx, int dy)
{
    // Moves the pixels already painted, so that only the uncovered strip is painted anew.
    viewport()->scroll(dx, dy);
    if (!FUserScrolls || dy == 0 || FKind == TKind::Thumbnails || FPageNo == 0)
        return;
    // The line that picks the current page moves down the view, so that the first and the last get their turn.
    const QScrollBar& bar = *verticalScrollBar();
    // At the top of the range the line is at y 0, at the end at the last pixel: 799 in a view of
    // 800. The product needs 64 bits, and the 1 avoids a division by zero when nothing scrolls.
    const int row = RowAt(int(qint64(viewport()->height() - 1) * bar.value() / std::max(bar.maximum(), 1)));
    // Rows are compared, not pages, so the right page of a pair stays current while its row does.
    if (row != (FPageNo - 1) / Across())
        SetPageNo(std::min(row * Across() + 1, FPages->PageCount()));
}

} // namespace harbane::reports

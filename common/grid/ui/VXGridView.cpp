/*
 * Sets up the table, paints it, and keeps its row heights right while measuring only about a
 * screenful of rows at a time. Whatever can change a height or bring other rows into view, such as
 * a scroll, a resize, new data or a new column layout, ends in FitRows, which does its work only
 * under AutoRowHeight. Painting goes in layers: the background, the cells, then the group headings
 * across the full width.
 */
#include "common/grid/ui/VXGridView.h"

#include "common/grid/ui/VXGrid.h"
#include "common/grid/ui/VXGridDelegate.h"
#include "common/grid/ui/VXGridHeader.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QScroller>

namespace harbane {

TGridView::TGridView(TGrid& grid)
    : FGrid(grid),
      FModel(grid.Model()),
      FHeader(new TGridHeader(FModel, FOptions, this)),
      FDelegate(new TGridDelegate(FModel, FOptions, FLook, *this))
{
    setHorizontalHeader(FHeader);
    setItemDelegate(FDelegate);
    QTableView::setModel(&FModel);
    setShowGrid(false);
    setTabKeyNavigation(false);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    // Or it works out the place of every row anew for each one that changes its height.
    verticalHeader()->setUpdatesEnabled(false);
    ResetRowHeights();

    connect(&FModel, &TGridModel::modelAboutToBeReset, this, &TGridView::RememberPlace);
    // Connected after setModel, so the table has dealt with the reset itself before the place is
    // restored on top of it.
    connect(&FModel, &TGridModel::modelReset, this, &TGridView::RestorePlace);
    connect(&FModel, &TGridModel::FocusChanged, this, &TGridView::FollowFocus);
    // The header connected to this signal first, in its constructor, so the rows are fitted to the
    // new column widths.
    connect(&FModel, &TGridModel::ColumnLayoutChanged, this, &TGridView::FitShownRows);
    connect(&FModel, &TGridModel::dataChanged, this, &TGridView::FitShownRows);

    // A table would select the column that is clicked, and fit it behind the model's back.
    disconnect(FHeader, SIGNAL(sectionPressed(int)), this, nullptr);
    disconnect(FHeader, SIGNAL(sectionEntered(int)), this, nullptr);
    disconnect(FHeader, SIGNAL(sectionHandleDoubleClicked(int)), this, nullptr);
    // UserResized comes only from a drag, so a double-click on the handle has to report the resize
    // itself.
    connect(FHeader, &QHeaderView::sectionHandleDoubleClicked, this, [this](int column) {
        FModel.SetColumnWidth(column, FittingWidth(column));
        emit FGrid.ColumnResized(column);
    });
    connect(FHeader, &TGridHeader::UserResized, &FGrid, &TGrid::ColumnResized);
    connect(FHeader, &TGridHeader::UserMoved, &FGrid, &TGrid::ColumnMoved);
    connect(FHeader, &TGridHeader::UserSorted, this, [this] {
        if (FOptions.FocusTopAfterSort)
            FocusRecordFrom(0, 1);
    });
}

void TGridView::SetOptions(const TGridOptions& options)
{
    // The header reads its options through a reference to this member, so the new ones must be in
    // place before FollowModel applies them.
    FOptions = options;
    setSelectionBehavior(options.CellSelect ? SelectItems : SelectRows);
    setSelectionMode(options.MultiSelect ? ExtendedSelection : SingleSelection);
    if (options.TouchScrolling)
        QScroller::grabGesture(viewport(), QScroller::TouchGesture);
    else
        QScroller::ungrabGesture(viewport());
    FHeader->FollowModel();
    ResetRowHeights();
}

void TGridView::SetLook(const TGridLook& look)
{
    FLook = look;
    ResetRowHeights();
}

int TGridView::FittingWidth(int column) const
{
    constexpr int SampleSize = 1000;
    int width = FHeader->FittingWidth(column);
    // Up to 999 rows are all measured. Beyond that the steps grow: 10,000 rows are read 11 apart,
    // 910 of them, and a wider text in a skipped row goes unnoticed.
    for (int row = 0; row < FModel.rowCount(); row += 1 + FModel.rowCount() / SampleSize)
        width = std::max(width, FDelegate->NeededWidth(row, column));
    return width;
}

void TGridView::ResetRowHeights()
{
    verticalHeader()->setDefaultSectionSize(FDelegate->LineHeight());
    FitShownRows();
    viewport()->update();
}

void TGridView::FitRows(int row, int step)
{
    // New heights can scroll the table and so lead back here, which FFitting stops. A hidden table
    // is fitted later, in showEvent, and a vertical header out of step with the model has no
    // matching rows to size.
    if (!FOptions.AutoRowHeight || FFitting || !isVisible() || verticalHeader()->count() != FModel.rowCount())
        return;
    const QScopedValueRollback fitting(FFitting, true);
    const std::vector<int> columns = FModel.ShownColumns();
    const int line = FDelegate->LineHeight();
    bool changed = false;
    // The first row may be all but scrolled out, so it does not count.
    for (int first = row, room = viewport()->height(); room > 0 && row >= 0 && row < FModel.rowCount(); row += step) {
        int height = line;
        for (const int column : columns)
            height = std::max(height, FDelegate->NeededHeight(row, column, columnWidth(column)));
        changed |= height != rowHeight(row);
        setRowHeight(row, height);
        // With 300 pixels of room and rows 30 high, the loop ends after 11 rows: the first is free
        // and ten more use the room up.
        room -= row == first ? 0 : height;
    }
    if (changed) {
        updateGeometries();
        viewport()->update();
    }
}

void TGridView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    // Rows out of sight may not have their fitted heights yet. They are fitted from the target
    // upwards first, because Qt works out the scroll position from the heights.
    if (!viewport()->rect().intersects({0, rowViewportPosition(index.row()), 1, rowHeight(index.row())}))
        FitRows(index.row(), -1);
    // With whole rows selected, the column of the index is no reason to scroll sideways, so the
    // old position is put back. The same goes while a place is being restored.
    const int left = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    if (!FOptions.CellSelect || FRestoring)
        horizontalScrollBar()->setValue(left);
}

void TGridView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // The headings of groups do not move sideways.
    if (dx != 0)
        viewport()->update();
    FitShownRows();
}

void TGridView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    FitShownRows();
}

void TGridView::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    FitShownRows();
}

void TGridView::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        ResetRowHeights();
}

void TGridView::paintEvent(QPaintEvent* event)
{
    // This painter is a temporary that ends with the line. QTableView opens its own on the same
    // viewport, and two may not be active at once.
    QPainter(viewport()).fillRect(event->rect(), FDelegate->Background());
    QTableView::paintEvent(event);

    QPainter painter(viewport());
    if (FModel.rowCount() == 0)
        FDelegate->PaintNoData(painter, viewport()->rect());
    for (int row = std::max(rowAt(0), 0); row < FModel.rowCount(); ++row) {
        const QRect rect(0, rowViewportPosition(row), viewport()->width(), rowHeight(row));
        if (rect.top() > event->rect().bottom())
            break;
        if (const TGridRow line = FModel.RowAt(row); line.IsGroup())
            FDelegate->PaintGroup(painter, rect, line.Group, row == currentIndex().row());
    }
}

} // namespace harbane

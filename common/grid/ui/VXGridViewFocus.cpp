/*
 * Ties the table's current cell to the model's focused record, and carries focus, selection and
 * scroll position over a reset of the model. currentChanged passes a move in the table to the
 * model, FollowFocus passes a change in the model to the table, and the comparison at its start
 * ends the circle. RememberPlace runs before a reset and RestorePlace after it; in between,
 * FRestoring keeps the table from clearing the model's focus. The selection is held as records,
 * because their rows may change.
 */
#include "common/grid/ui/VXGridHeader.h"
#include "common/grid/ui/VXGridView.h"

#include <QScopeGuard>
#include <QScrollBar>

namespace harbane {

int TGridView::FocusColumn() const
{
    // After a reset there is no current cell, so the remembered column serves instead.
    const int wanted = currentIndex().isValid() ? currentIndex().column() : FPlace.Column;
    const std::vector<int> shown = FModel.ShownColumns();
    if (std::ranges::count(shown, wanted) > 0)
        return wanted;
    return shown.empty() ? 0 : shown.front();
}

int TGridView::SearchColumn() const
{
    const auto hasValues = [this](int column) { return FModel.Columns()[column].HasValues(); };
    const std::vector<int> shown = FModel.ShownColumns();
    const auto first = std::ranges::find_if(shown, hasValues);
    return hasValues(FocusColumn()) || first == shown.end() ? FocusColumn() : *first;
}

void TGridView::focusInEvent(QFocusEvent* event)
{
    // A table would focus its first row, which nobody has chosen.
    QAbstractScrollArea::focusInEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

void TGridView::FocusRecordFrom(int row, int step)
{
    for (; row >= 0 && row < FModel.rowCount(); row += step) {
        if (!FModel.RowAt(row).IsGroup()) {
            FModel.SetFocusedRecord(FModel.RowAt(row).Record);
            // FollowFocus has set the current cell by now. The scroll also serves a record that
            // had the focus already but was out of sight.
            scrollTo(currentIndex());
            return;
        }
    }
}

void TGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    viewport()->update();
    if (FRestoring)
        return;
    const bool onRecord = current.isValid() && !FModel.RowAt(current.row()).IsGroup();
    FModel.SetFocusedRecord(onRecord ? std::optional(FModel.RowAt(current.row()).Record) : std::nullopt);
}

void TGridView::FollowFocus()
{
    const auto record = FModel.FocusedRecord();
    const int row = currentIndex().row();
    // Here -1 means no record on both sides. A heading's Record has to be -1 as well, or moving
    // onto one would clear the current cell again.
    if (record.value_or(-1) == (row < 0 ? -1 : FModel.RowAt(row).Record))
        return;
    const auto wholeRow = FOptions.CellSelect ? QItemSelectionModel::NoUpdate : QItemSelectionModel::Rows;
    if (record)
        selectionModel()->setCurrentIndex(FModel.index(*FModel.RowOf(*record), FocusColumn()),
                                          QItemSelectionModel::ClearAndSelect | wholeRow);
    else
        selectionModel()->clear();
}

std::vector<int> TGridView::SelectedRecords() const
{
    std::vector<int> rows;
    if (FOptions.MultiSelect) {
        for (const QItemSelectionRange& range : selectionModel()->selection())
            for (int row = range.top(); row <= range.bottom(); ++row)
                rows.push_back(row);
        // Separate ranges can hold the same row, as two single cells of row 2 do, and it must
        // count once. Sorting also puts the records in the order of the rows.
        std::ranges::sort(rows);
        rows.erase(std::ranges::unique(rows).begin(), rows.end());
    } else if (currentIndex().isValid()) {
        rows.push_back(currentIndex().row());
    }

    std::vector<int> records;
    for (const int row : rows)
        if (!FModel.RowAt(row).IsGroup())
            records.push_back(FModel.RowAt(row).Record);
    return records;
}

void TGridView::RememberPlace()
{
    const QModelIndex current = currentIndex();
    const bool onGroup = current.isValid() && FModel.RowAt(current.row()).IsGroup();
    // All of this is read while the old rows still stand. Without a current cell the column
    // remembered earlier is kept, which works because the new value is complete before it is
    // assigned.
    FPlace = {.Revision = FModel.Revision(),
              .Selected = SelectedRecords(),
              .GroupPath = onGroup ? FModel.GroupAt(FModel.RowAt(current.row()).Group).Path : QString(),
              .Column = current.isValid() ? current.column() : FPlace.Column,
              .ScrollTop = verticalScrollBar()->value()};
    FRestoring = true;
}

void TGridView::RestorePlace()
{
    const auto done = qScopeGuard([this] { FRestoring = false; });
    const auto focused = FModel.FocusedRecord();
    const bool sameRecords = FPlace.Revision == FModel.Revision();
    FHeader->FollowModel();
    if (!sameRecords)
        verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    // The scroll bar needs the range of the new rows first, or it could cut the remembered
    // position down to an outdated maximum.
    updateGeometries();
    verticalScrollBar()->setValue(sameRecords || focused ? FPlace.ScrollTop : 0);
    FitShownRows();

    int row = focused ? *FModel.RowOf(*focused) : -1;
    // A heading may have another row and number after the reset, so it is found by its path, and
    // only when no record has the focus. The loop ends at the first match.
    if (sameRecords && !FPlace.GroupPath.isEmpty())
        for (int candidate = 0; row < 0 && candidate < FModel.rowCount(); ++candidate)
            if (const TGridRow line = FModel.RowAt(candidate); line.IsGroup())
                row = FModel.GroupAt(line.Group).Path == FPlace.GroupPath ? candidate : -1;

    // The remembered record numbers mean nothing once other records are loaded.
    if (!sameRecords)
        FPlace.Selected.clear();
    if (focused && FPlace.Selected.empty())
        FPlace.Selected = {*focused};
    const int column = FocusColumn();
    RestoreSelection(column);
    // NoUpdate moves only the focus and leaves the selection just restored as it is.
    if (row >= 0)
        selectionModel()->setCurrentIndex(FModel.index(row, column), QItemSelectionModel::NoUpdate);
}

void TGridView::RestoreSelection(int column)
{
    std::vector<int> rows;
    for (const int record : FPlace.Selected)
        if (const auto row = FModel.RowOf(record))
            rows.push_back(*row);
    std::ranges::sort(rows);

    const int left = FOptions.CellSelect ? column : 0;
    const int right = FOptions.CellSelect ? column : FModel.columnCount() - 1;
    QItemSelection selection;
    // Each run of neighbouring rows becomes one range: rows 3, 4, 5 and 9 give 3 to 5, and 9
    // alone.
    for (auto first = rows.begin(); first != rows.end();) {
        auto last = first;
        while (last + 1 != rows.end() && last[1] == *last + 1)
            ++last;
        selection.select(FModel.index(*first, left), FModel.index(*last, right));
        first = last + 1;
    }
    selectionModel()->select(selection, QItemSelectionModel::Select);
}

} // namespace harbane

/*
 * Turns keys and mouse events into changes of the model or signals of the grid, and leaves other
 * keys to QTableView. HandleKey tries a fixed order: running search text, then Home and End, then
 * group headings, then Enter and Space on a record. For the mouse, the press notes the cell and
 * the place, and the release acts on them. FTyped and FSinceTyped hold the search text, which
 * lapses after a pause and is dropped by a mouse press.
 */
#include "common/grid/ui/VXGrid.h"
#include "common/grid/ui/VXGridDelegate.h"
#include "common/grid/ui/VXGridView.h"

#include <QApplication>
#include <QKeyEvent>

namespace harbane {

bool TGridView::IsTagCell(const QModelIndex& index) const
{
    return FOptions.Tagging && FModel.Columns()[index.column()].Kind == TColumnKind::Tag;
}

void TGridView::ToggleGroup(int group)
{
    FModel.SetExpanded(group, !FModel.IsExpanded(group));
}

bool TGridView::IsTyping() const
{
    constexpr int PauseMilliseconds = 1500;
    return !FTyped.isEmpty() && !FSinceTyped.hasExpired(PauseMilliseconds);
}

void TGridView::keyboardSearch(const QString& typed)
{
    if (!FOptions.IncrementalSearch || FModel.rowCount() == 0 || FModel.columnCount() == 0)
        return;
    // Typing "b" and then "e" within 1.5 seconds looks for "be"; after a longer pause it looks for
    // "e". An empty string, as Backspace sends, repeats the search for what is left and restarts
    // the pause.
    FTyped = IsTyping() ? FTyped + typed : typed;
    FSinceTyped.start();
    if (const auto record = FModel.FindPrefix(SearchColumn(), FTyped))
        FModel.SetFocusedRecord(record);
}

void TGridView::keyPressEvent(QKeyEvent* event)
{
    const bool printable = !event->text().isEmpty() && event->text().front().isPrint();
    // Shift may come before a capital letter, and Backspace edits the text, so neither ends the
    // search.
    if (!printable && event->key() != Qt::Key_Shift && event->key() != Qt::Key_Backspace)
        FTyped.clear();
    if (!HandleKey(*event))
        QTableView::keyPressEvent(event);
}

bool TGridView::HandleKey(const QKeyEvent& key)
{
    // While a search runs, Space is part of the text, so it must be taken here before it can
    // toggle a group or a tag.
    if (IsTyping() && key.key() == Qt::Key_Space) {
        keyboardSearch(" ");
        return true;
    }
    if (IsTyping() && key.key() == Qt::Key_Backspace) {
        FTyped.chop(1);
        if (!FTyped.isEmpty())
            keyboardSearch({});
        return true;
    }
    if (!FOptions.CellSelect && key.modifiers() == Qt::NoModifier
        && (key.key() == Qt::Key_Home || key.key() == Qt::Key_End)) {
        key.key() == Qt::Key_Home ? FocusRecordFrom(0, 1) : FocusRecordFrom(FModel.rowCount() - 1, -1);
        return true;
    }

    if (!currentIndex().isValid())
        return false;
    const TGridRow row = FModel.RowAt(currentIndex().row());
    if (row.IsGroup())
        return HandleGroupKey(key.key(), row.Group);
    if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && FGrid.HandlesEnter()) {
        emit FGrid.RecordEntered(row.Record);
        return true;
    }
    // The tag column need not be the current one: any that is shown lets Space reverse the
    // record's tag.
    const auto holdsTags = [this](int column) { return IsTagCell(currentIndex().siblingAtColumn(column)); };
    if (key.key() == Qt::Key_Space && std::ranges::any_of(FModel.ShownColumns(), holdsTags)) {
        FModel.SetTags({row.Record}, TTagMode::Reverse);
        return true;
    }
    return false;
}

bool TGridView::HandleGroupKey(int key, int group)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Minus:
        FModel.SetExpanded(group, false);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Plus:
        FModel.SetExpanded(group, true);
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ToggleGroup(group);
        return true;
    default:
        return false;
    }
}

void TGridView::mousePressEvent(QMouseEvent* event)
{
    FTyped.clear();
    FPressedAt = event->globalPosition().toPoint();
    // Being persistent, the index goes invalid if the model is reset before the release, which
    // then does nothing more.
    FPressedCell = indexAt(event->pos());
    QTableView::mousePressEvent(event);
}

void TGridView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    // A finger that scrolls the list stays on its cell, but has not tapped it.
    const QModelIndex cell = std::exchange(FPressedCell, {});
    // With a start drag distance of 10, moving 12 across and 8 down still counts as a click, and
    // one pixel more does not.
    const int travel = (event->globalPosition().toPoint() - FPressedAt).manhattanLength();
    if (event->button() != Qt::LeftButton || !cell.isValid() || travel > 2 * QApplication::startDragDistance())
        return;

    const TGridRow row = FModel.RowAt(cell.row());
    if (row.IsGroup()) {
        if (event->pos().x() < FDelegate->ArrowEnd(row.Group))
            ToggleGroup(row.Group);
        return;
    }
    const int revision = FModel.Revision();
    if (IsTagCell(cell))
        FModel.SetTags({row.Record}, TTagMode::Reverse);
    // Whoever heard of the tag may have loaded other records.
    if (revision == FModel.Revision())
        emit FGrid.RecordClicked(row.Record);
}

void TGridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex cell = indexAt(event->pos());
    if (event->button() != Qt::LeftButton || !cell.isValid())
        return;
    const TGridRow row = FModel.RowAt(cell.row());
    const bool toggles = row.IsGroup() ? event->pos().x() < FDelegate->ArrowEnd(row.Group) : IsTagCell(cell);
    // A quick second click on a tag or an arrow counts as another single click, which the release
    // completes. In the other branches FPressedCell stays empty, so the release after a
    // double-click does not send RecordClicked again.
    if (toggles || cell.row() != currentIndex().row())
        mousePressEvent(event);
    else if (row.IsGroup())
        ToggleGroup(row.Group);
    else
        emit FGrid.RecordDoubleClicked(row.Record);
}

void TGridView::contextMenuEvent(QContextMenuEvent* event)
{
    // The pointer goes null when the menu is deleted elsewhere. An ignored event goes on to the
    // parent widget.
    if (FContextMenu)
        FContextMenu->popup(event->globalPos());
    else
        event->ignore();
}

} // namespace harbane

#include "common/ui/controls/VXListItems.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QTreeWidget>

namespace harbane {
namespace {

void SetAllChecks(QAbstractItemView& list, Qt::CheckState state)
{
    QAbstractItemModel& model = *list.model();
    for (int row = 0; row < model.rowCount(); ++row)
        model.setData(model.index(row, 0), state, Qt::CheckStateRole);
}

/// From the top; the list itself gives them in the order in which they were selected.
QList<QTreeWidgetItem*> SelectedLines(QTreeWidget& list)
{
    QList<QTreeWidgetItem*> lines;
    for (QTreeWidgetItemIterator line(&list, QTreeWidgetItemIterator::Selected); *line; ++line)
        lines += *line;
    return lines;
}

QTreeWidgetItem* Take(QTreeWidget& list, QTreeWidgetItem* line)
{
    return list.takeTopLevelItem(list.indexOfTopLevelItem(line));
}

} // namespace

void CheckAllItems(QAbstractItemView& list)
{
    SetAllChecks(list, Qt::Checked);
}

void UncheckAllItems(QAbstractItemView& list)
{
    SetAllChecks(list, Qt::Unchecked);
}

int CountCheckedItems(const QAbstractItemView& list)
{
    const QAbstractItemModel& model = *list.model();
    int count = 0;
    for (int row = 0; row < model.rowCount(); ++row)
        count += model.index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return count;
}

bool AnyListItemChecked(const QAbstractItemView& list)
{
    return CountCheckedItems(list) > 0;
}

bool AnyGroupItemChecked(const QButtonGroup& group)
{
    return std::ranges::any_of(group.buttons(), &QAbstractButton::isChecked);
}

bool RadioGroupHasSelection(const QButtonGroup& group)
{
    return group.checkedButton() != nullptr;
}

void SetCheckedSilently(QAbstractButton& box, bool checked)
{
    const QSignalBlocker silence(box);
    box.setChecked(checked);
}

bool MoveSelectedListItems(QTreeWidget& target, QTreeWidget& source, TMoveOptions options)
{
    return MoveSelectedListItemsExcept(target, source, {}, options);
}

bool MoveSelectedListItemsExcept(QTreeWidget& target, QTreeWidget& source, const QList<int>& protectedIDs,
                                 TMoveOptions options)
{
    QList<QTreeWidgetItem*> lines = SelectedLines(source);
    if (options.RefuseWhenAll && lines.size() >= source.topLevelItemCount())
        return false;
    lines.removeIf([&](QTreeWidgetItem* line) { return protectedIDs.contains(line->data(0, ItemIDRole).toInt()); });

    std::ranges::reverse(lines);
    for (QTreeWidgetItem* line : lines) {
        QTreeWidgetItem* moved = options.DeleteFromSource ? Take(source, line) : line->clone();
        moved->setIcon(0, {});
        QTreeWidgetItem* current = target.currentItem();
        target.insertTopLevelItem(current ? target.indexOfTopLevelItem(current) + 1 : target.topLevelItemCount(),
                                  moved);
        target.setCurrentItem(moved, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    return !lines.isEmpty();
}

bool DragSelectedItems(QTreeWidget& target, QTreeWidget& source, QPoint point)
{
    const QList<QTreeWidgetItem*> lines = SelectedLines(source);
    QTreeWidgetItem* before = target.itemAt(point);
    while (lines.contains(before))
        before = target.itemBelow(before);

    for (QTreeWidgetItem* line : lines)
        Take(source, line);
    target.insertTopLevelItems(before ? target.indexOfTopLevelItem(before) : target.topLevelItemCount(), lines);

    target.clearSelection();
    for (QTreeWidgetItem* line : lines)
        target.setCurrentItem(line, 0, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    return !lines.isEmpty();
}

bool MoveSelectedItemsToPoint(QTreeWidget& list, QPoint point)
{
    return DragSelectedItems(list, list, point);
}

void SwapListItems(QTreeWidget& list, int a, int b)
{
    if (a != b) {
        const auto [upper, lower] = std::minmax(a, b);
        list.insertTopLevelItem(upper, list.takeTopLevelItem(lower));
        list.insertTopLevelItem(lower, list.takeTopLevelItem(upper + 1));
    }
    list.setCurrentItem(list.topLevelItem(b), 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

} // namespace harbane

#pragma once

#include <QList>
#include <QPoint>

class QAbstractButton;
class QAbstractItemView;
class QButtonGroup;
class QTreeWidget;

namespace harbane {

// Check boxes. Those of a list stand in its first column.

void CheckAllItems(QAbstractItemView& list);
void UncheckAllItems(QAbstractItemView& list);
int CountCheckedItems(const QAbstractItemView& list);
bool AnyListItemChecked(const QAbstractItemView& list);

bool AnyGroupItemChecked(const QButtonGroup& group);
bool RadioGroupHasSelection(const QButtonGroup& group);
/// Without any signal.
void SetCheckedSilently(QAbstractButton& box, bool checked);

// Moving the lines of lists that have no levels. Those that return a Boolean tell whether anything moved.

/// Where a line keeps its id, in its first column.
constexpr int ItemIDRole = Qt::UserRole;

struct TMoveOptions
{
    /// Moves nothing when the source would be left empty.
    bool RefuseWhenAll = false;
    bool DeleteFromSource = true;
};

/// The selected lines go behind the target's current one, or to its end; the last of them comes first.
bool MoveSelectedListItems(QTreeWidget& target, QTreeWidget& source, TMoveOptions options = {});
bool MoveSelectedListItemsExcept(QTreeWidget& target, QTreeWidget& source, const QList<int>& protectedIDs,
                                 TMoveOptions options = {});

/// The selected lines go, in their order, before the line at a point of the target's viewport, or to its end.
bool DragSelectedItems(QTreeWidget& target, QTreeWidget& source, QPoint point);
bool MoveSelectedItemsToPoint(QTreeWidget& list, QPoint point);

/// The lines change places, and the one that is then in row `b` is selected and current.
void SwapListItems(QTreeWidget& list, int a, int b);

} // namespace harbane

/*
 * Picks the visible rows out of all rows according to which groups are open, and keeps track of
 * the focus. Whatever opens or closes groups goes through Reopen, which rebuilds FRows and
 * FRowOfRecord within a model reset and then reports the focus if it has changed.
 */
#include "common/grid/VXGridModel.h"

namespace harbane {

void TGridModel::Reopen(const std::function<void()>& change)
{
    beginResetModel();
    change();
    ListOpenRows();
    endResetModel();
    // Reported after the reset has ended, so that listeners find the new rows in place.
    ReportFocus();
}

void TGridModel::ListOpenRows()
{
    FRows.clear();
    FRows.reserve(FAllRows.size());
    FRowOfRecord.assign(RecordCount(), -1);
    std::optional<int> closedLevel;
    for (const TGridRow& row : FAllRows) {
        // While a closed group is being passed, its records and deeper headings are skipped. With
        // a closed group at level 0, a heading at level 1 is left out, and the next one at level 0
        // is looked at afresh.
        if (closedLevel && (!row.IsGroup() || FGroups[row.Group].Level > *closedLevel))
            continue;
        if (row.IsGroup())
            closedLevel = IsExpanded(row.Group) ? std::nullopt : std::optional(FGroups[row.Group].Level);
        else
            FRowOfRecord[row.Record] = int(FRows.size());
        FRows.push_back(row);
    }
}

std::optional<int> TGridModel::RowOf(int record) const
{
    return FRowOfRecord[record] < 0 ? std::nullopt : std::optional(FRowOfRecord[record]);
}

void TGridModel::SetExpanded(int group, bool expanded)
{
    if (IsExpanded(group) == expanded)
        return;
    Reopen([&] {
        // The set holds the exceptions to FGroupsOpen, so flipping a group means removing its path
        // if it is there and adding it if not.
        if (!FToggledGroups.remove(FGroups[group].Path))
            FToggledGroups.insert(FGroups[group].Path);
    });
}

void TGridModel::OpenAllGroups(bool open)
{
    if (FArrangement.Groups.isEmpty())
        return;
    Reopen([&] {
        FGroupsOpen = open;
        FToggledGroups.clear();
    });
}

void TGridModel::Reveal(int record)
{
    // Holds the latest heading seen at each level, which are the groups around the record once the
    // loop reaches it. SetExpanded rebuilds FRows but neither FAllRows nor FGroups, so these
    // numbers stay valid. A record that a filter hides is not found, and no group opens.
    std::vector<int> around(FArrangement.Groups.size());
    for (const TGridRow& row : FAllRows) {
        if (row.IsGroup()) {
            around[FGroups[row.Group].Level] = row.Group;
        } else if (row.Record == record) {
            for (const int group : around)
                SetExpanded(group, true);
            return;
        }
    }
}

std::optional<int> TGridModel::FocusedRecord() const
{
    return FFocused && RowOf(*FFocused) ? FFocused : std::nullopt;
}

void TGridModel::SetFocusedRecord(std::optional<int> record)
{
    if (record && !RowOf(*record))
        Reveal(*record);
    // Stored even if the record still has no row; FocusedRecord then gives nothing until the
    // record is listed again.
    FFocused = record;
    ReportFocus();
}

void TGridModel::ReportFocus()
{
    const auto focused = FocusedRecord();
    if (std::exchange(FReportedFocus, focused) != focused)
        emit FocusChanged();
}

} // namespace harbane

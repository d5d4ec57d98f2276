/*
 * Applies each change to the sorting, grouping and filters and works out the rows that result. The
 * setters hand their edit to Rearrange, which drops what no longer fits the columns, orders the
 * records anew and lets Reopen wrap all of it in one model reset. ArrangeRecords fills FListed,
 * FGroups and FAllRows, from which the visible rows are then picked. Texts and sort ranks come
 * from the column caches, which are filled on first use.
 */
#include "common/grid/VXGridModel.h"

#include <numeric>

namespace harbane {

void TGridModel::SetArrangement(TGridArrangement arrangement)
{
    Rearrange([&] { FArrangement = std::move(arrangement); });
}

void TGridModel::SetSort(const std::optional<TSortKey>& sort)
{
    Rearrange([&] { FArrangement.Sort = sort; });
}

void TGridModel::SetGroups(const QList<TSortKey>& groups)
{
    Rearrange([&] { FArrangement.Groups = groups; });
}

void TGridModel::GroupBy(const QString& column)
{
    // A column that is grouped by already is appended a second time here, but DropUnfitArrangement
    // keeps only the first mention, so its level and order stay as they were.
    Rearrange([&] { FArrangement.Groups.append({column}); });
}

void TGridModel::Ungroup(const QString& column)
{
    Rearrange([&] { FArrangement.Groups.removeIf([&](const TSortKey& key) { return key.Column == column; }); });
}

bool TGridModel::IsGroupedBy(const QString& column) const
{
    return std::ranges::count(FArrangement.Groups, column, &TSortKey::Column) > 0;
}

void TGridModel::SetColumnFilter(const QString& column, const QSet<QString>& texts)
{
    // An empty set goes in as well and is taken out again by DropUnfitArrangement; that is how a
    // filter ends.
    Rearrange([&] { FArrangement.Filters.insert(column, texts); });
}

void TGridModel::SetFindText(const QString& text)
{
    Rearrange([&] { FArrangement.FindText = text; });
}

void TGridModel::ClearFilters()
{
    SetArrangement({.Sort = FArrangement.Sort, .Groups = FArrangement.Groups});
}

// True when the column's cells have a say in which rows are listed or in what order. A find text
// makes it true for every column, even one that is not searched.
bool TGridModel::Arranges(int column) const
{
    const QString& name = FColumns[column].Name;
    return (FArrangement.Sort && FArrangement.Sort->Column == name) || IsGroupedBy(name)
           || FArrangement.Filters.contains(name) || !FArrangement.FindText.isEmpty();
}

void TGridModel::Rearrange(const std::function<void()>& change)
{
    Reopen([&] {
        change();
        // Has to come before ArrangeRecords, which dereferences FindColumn for every sort, filter
        // and group key without a check.
        DropUnfitArrangement();
        ArrangeRecords();
    });
    emit CountsChanged();
}

void TGridModel::DropUnfitArrangement()
{
    const auto lacksValues = [this](const QString& name) {
        const auto column = FindColumn(name);
        return !column || !FColumns[*column].HasValues();
    };
    if (FArrangement.Sort) {
        const auto column = FindColumn(FArrangement.Sort->Column);
        if (!column || FColumns[*column].Kind == TColumnKind::Picture)
            FArrangement.Sort.reset();
    }
    // The member is emptied first, so IsGroupedBy sees only the keys kept so far. Of the groups
    // Room, Date, Room the last is dropped.
    for (const TSortKey& key : std::exchange(FArrangement.Groups, {}))
        if (!lacksValues(key.Column) && !IsGroupedBy(key.Column))
            FArrangement.Groups.append(key);
    FArrangement.Filters.removeIf([&](const auto& filter) { return lacksValues(filter.key()) || filter->isEmpty(); });

    // With no group left, the memory of open and closed ones is wiped, so that the next grouping
    // starts with all groups open.
    if (FArrangement.Groups.isEmpty()) {
        FGroupsOpen = true;
        FToggledGroups.clear();
    }
}

std::vector<int> TGridModel::FilteredRecords() const
{
    std::vector<int> records(RecordCount());
    std::iota(records.begin(), records.end(), 0);

    for (auto filter = FArrangement.Filters.begin(); filter != FArrangement.Filters.end(); ++filter) {
        const auto& texts = Texts(*FindColumn(filter.key()));
        // Each filter thins out what the one before has left, so a record must pass all of them.
        // The whole text must match, letter case included.
        std::erase_if(records, [&](int record) { return !filter->contains(texts[record]); });
    }
    if (FArrangement.FindText.isEmpty())
        return records;

    // A column that is grouped by counts: its text stands in the group's heading.
    std::vector<const std::vector<QString>*> searched;
    for (const int column : FColumnOrder)
        if (FColumns[column].Visible && FColumns[column].HasValues() && !FColumns[column].HasCheckBox())
            searched.push_back(&Texts(column));
    const QStringMatcher wanted(FArrangement.FindText, Qt::CaseInsensitive);
    // One matching column is enough. If no column can be searched, none_of holds for every record
    // and the list becomes empty.
    std::erase_if(records, [&](int record) {
        return std::ranges::none_of(searched, [&](const auto* texts) { return wanted.indexIn((*texts)[record]) >= 0; });
    });
    return records;
}

void TGridModel::ArrangeRecords()
{
    FListed = FilteredRecords();
    if (const auto& sort = FArrangement.Sort)
        Ranks(*FindColumn(sort->Column)).Sort(FListed, sort->Order);

    // Stable sorts from the innermost key to the outermost give the order of all of them.
    std::vector<int> groupColumns;
    for (const TSortKey& key : std::as_const(FArrangement.Groups))
        groupColumns.push_back(*FindColumn(key.Column));
    const int depth = int(groupColumns.size());
    // ByText gives equal texts equal ranks, so records with the same heading end up side by side
    // even if their sort values differ. Without it a group could appear in several pieces.
    for (int level = depth - 1; level >= 0; --level)
        Ranks(groupColumns[level]).ByText(Texts(groupColumns[level])).Sort(FListed, FArrangement.Groups[level].Order);

    FGroups.clear();
    FAllRows.clear();
    FAllRows.reserve(FListed.size());
    std::vector<QString> paths(depth + 1);
    int previous = -1;
    for (const int record : FListed) {
        // True for the first record only, which keeps texts[previous] from being read at -1. Once
        // a level opens, all levels below open too: after A/Mon and A/Tue, the record B/Tue gets a
        // new heading for B and another for Tue.
        bool opens = previous < 0;
        for (int level = 0; level < depth; ++level) {
            const TGridColumn& column = FColumns[groupColumns[level]];
            const auto& texts = Texts(groupColumns[level]);
            opens = opens || texts[record] != texts[previous];
            if (!opens)
                continue;
            // The null characters mark where names and texts end, so that different pairs cannot
            // run together into one path. Starting from the outer path keeps Tue under A apart
            // from Tue under B.
            paths[level + 1] = paths[level] + column.Name + QChar::Null + texts[record] + QChar::Null;
            // The row takes the size of FGroups as its group number, so it must be added before
            // the group itself.
            FAllRows.push_back({.Group = int(FGroups.size())});
            FGroups.push_back({column.Caption + ": " + texts[record].simplified(), level, paths[level + 1]});
        }
        FAllRows.push_back({.Record = record});
        previous = record;
    }
}

} // namespace harbane

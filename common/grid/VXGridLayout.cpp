/*
 * Writes a grid's columns and arrangement to an INI section and applies them again. Each entry has
 * a key made of the column's name and a property, so a saved layout does not depend on the order
 * in which the program defines its columns. Loading walks the grid's own columns and asks the file
 * for each, which is why entries of other columns are never looked at. It sets widths, visibility
 * and order first, and then sorting, groups and filters in one call.
 */
#include "common/grid/VXGridLayout.h"

#include "common/settings/VXIniFile.h"

namespace harbane {

namespace {

const QString Ascending = "Ascending";
const QString Descending = "Descending";

/// The keys of one column: "Name.Width".
QString KeyOf(const TGridColumn& column, const QString& property)
{
    return column.Name + '.' + property;
}

// Indexes count from 0 and keys from 1, so index 0 is "Name.Filter1".
QString FilterKeyOf(const TGridColumn& column, qsizetype index)
{
    return KeyOf(column, "Filter" + QString::number(index + 1));
}

QString OrderText(Qt::SortOrder order)
{
    return order == Qt::AscendingOrder ? Ascending : Descending;
}

std::optional<TSortKey> SortKeyOf(const TGridColumn& column, const QString& order)
{
    // Any text but the two exact words means that the column has no such key.
    if (order != Ascending && order != Descending)
        return std::nullopt;
    return TSortKey{column.Name, order == Ascending ? Qt::AscendingOrder : Qt::DescendingOrder};
}

void LoadColumns(TGridModel& grid, const TIniFile& file, const QString& section)
{
    QMultiMap<int, int> placed;
    std::vector<int> order = grid.ColumnOrder();
    std::vector<int*> places;
    // The pointers in `places` refer to elements of `order`, which must not grow or shrink until
    // they have been written through.
    for (int& index : order) {
        const TGridColumn& column = grid.Columns()[index];
        const auto read = [&](const QString& property) {
            return file.ReadInteger(section, KeyOf(column, property), -1);
        };
        // A missing entry reads as -1 and fails the range test, so the column keeps its width.
        if (const int width = read("Width"); column.Sizable && width >= NarrowestColumn && width <= WidestColumn)
            grid.SetColumnWidth(index, width);
        if (const int visible = read("Visible"); visible >= 0)
            grid.SetColumnVisible(index, visible != 0);
        if (const int position = read("Position"); position >= 0) {
            placed.insert(position, index);
            places.push_back(&index);
        }
    }
    // The map yields the columns by saved position, and they fill only the slots that known
    // columns held. With A, B, C as 0, 1, 2, where C was saved at 0, A at 1 and B not at all,
    // slots 0 and 2 receive C and A, and the order becomes C, B, A.
    for (auto place = places.begin(); const int column : std::as_const(placed))
        **place++ = column;
    for (int position = 0; const int column : order)
        grid.MoveColumn(column, position++);
}

void LoadArrangement(TGridModel& grid, const TIniFile& file, const QString& section)
{
    // The search text is not part of a layout and is carried over; everything else starts empty,
    // so sorting, groups and filters that the file lacks are cleared.
    TGridArrangement arrangement{.FindText = grid.Arrangement().FindText};
    QMultiMap<int, TSortKey> groups;
    for (const TGridColumn& column : grid.Columns()) {
        // Should several columns claim the sorting, the last one in the grid's definition wins.
        if (const auto sort = SortKeyOf(column, file.ReadString(section, KeyOf(column, "Sort"))))
            arrangement.Sort = sort;
        if (const auto group = SortKeyOf(column, file.ReadString(section, KeyOf(column, "Group"))))
            groups.insert(file.ReadInteger(section, KeyOf(column, "GroupLevel")), *group);
        // Reading stops at the first gap: with Filter1 and Filter3 present, only Filter1 is read.
        for (qsizetype index = 0; file.ValueExists(section, FilterKeyOf(column, index)); ++index)
            arrangement.Filters[column.Name].insert(file.ReadString(section, FilterKeyOf(column, index)));
    }
    // The map gives the groups by ascending level, so levels 2 and 5 simply become the first and
    // second group.
    arrangement.Groups = groups.values();
    grid.SetArrangement(std::move(arrangement));
}

} // namespace

void SaveGridLayout(const TGridModel& grid, const QString& fileName, const QString& section)
{
    const TGridArrangement& arrangement = grid.Arrangement();
    TIniFile::Update(fileName, [&](TIniFile& file) {
        // Without this, a filter list that shrank from three texts to one would leave Filter2 and
        // Filter3 behind to be loaded again.
        file.EraseSection(section);
        for (int position = 0; const int index : grid.ColumnOrder()) {
            const TGridColumn& column = grid.Columns()[index];
            file.WriteInteger(section, KeyOf(column, "Position"), position++);
            file.WriteInteger(section, KeyOf(column, "Width"), column.Width);
            file.WriteBool(section, KeyOf(column, "Visible"), column.Visible);
            if (arrangement.Sort && arrangement.Sort->Column == column.Name)
                file.WriteString(section, KeyOf(column, "Sort"), OrderText(arrangement.Sort->Order));
            // A group's level is its index in the list of groups, with 0 the outermost entry.
            const auto group = std::ranges::find(arrangement.Groups, column.Name, &TSortKey::Column);
            if (group != arrangement.Groups.end()) {
                file.WriteString(section, KeyOf(column, "Group"), OrderText(group->Order));
                file.WriteInteger(section, KeyOf(column, "GroupLevel"), group - arrangement.Groups.begin());
            }
            for (qsizetype count = 0; const QString& text : arrangement.Filters.value(column.Name))
                file.WriteString(section, FilterKeyOf(column, count++), text);
        }
    });
}

void LoadGridLayout(TGridModel& grid, const QString& fileName, const QString& section)
{
    const TIniFile file(fileName);
    const auto isKnown = [&](const TGridColumn& column) {
        return file.ValueExists(section, KeyOf(column, "Position"));
    };
    // Saving writes a Position for each column, so its absence everywhere means that there is no
    // layout for this grid. Going on would clear the present sorting, groups and filters.
    if (std::ranges::none_of(grid.Columns(), isKnown))
        return;
    LoadColumns(grid, file, section);
    LoadArrangement(grid, file, section);
}

} // namespace harbane

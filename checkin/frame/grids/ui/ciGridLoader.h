#pragma once

#include "checkin/frame/grids/ciGridColumns.h"
#include "common/grid/ui/VXGrid.h"

#include <variant>

namespace harbane {
class TWaitSystem;
}

namespace harbane::checkin {

class TAppConfiguration;

/// What a list of people needs of the station.
struct TGridSources
{
    TVXData& Data;
    const TDataDictionary& Dictionary;
    const TAppConfiguration& Config;
    TWaitSystem& Wait;
};

/// Makes a grid a list of people or families, in the columns that the user has chosen, and saves the user's changes
/// to them. The host sets the grid's options and answers its signals; a record's key is the person's or family's id.
///
///     TGridData FPeople{*FGrid, sources, {.GridName = "GridAuthSearch", .ShowCheckboxes = true}};
///     FPeople.LoadGrid(PrepareNameSearchQuery(sources.Data, text));
class TGridData : public QObject
{
    Q_OBJECT

public:
    /// Gives the grid its saved columns, without rows, and the theme's look, in which the inactive and the deceased
    /// stand out. To change the look, start from the grid's Look().
    TGridData(TGrid& grid, const TGridSources& sources, TGridKind kind);

    /// Reads only the columns that are shown. When it fails, the grid is left empty.
    void LoadGrid(const TRecordQuery& query);
    /// For a host's own statement, which selects every column of the table and may select more.
    void LoadGrid(const THBQuery& rows);
    /// Adds those whom the grid does not have yet.
    void AppendGridData(const THBQuery& rows);
    void ClearGridData();

    /// The fields of the columns, from left to right.
    TFieldList GetTaggedColumnList() const;
    /// Loads the same list again in other columns.
    void UpdateGridFields(const TFieldList& fields);
    /// The command "Select Fields": asks, reloads and saves. Returns whether the columns changed.
    bool SelectFields();

    int TotalCount() const { return FGrid.Model().RecordCount(); }
    // What a filter hides is not tagged.
    int TaggedCount() const { return FGrid.Model().TaggedCount(); }
    int UnTaggedCount() const { return TotalCount() - TaggedCount(); }

    /// As they are listed.
    QStringList IDs() const { return IDsOf(FGrid.Model().Records()); }
    QStringList TaggedIDs() const { return IDsOf(FGrid.Model().TaggedRecords()); }
    QString FullName(int record) const;

signals:
    void OnCountsChange();

private:
    using TRowSource = std::variant<TRecordQuery, THBQuery>;

    void Load(TRowSource source);
    THBQuery ReadRows(const TRowSource& source) const;
    TGridCells CellsOf(const THBQuery& rows) const;
    void BuildColumns(const TFieldList& fields);
    void SaveColumnList() const;
    QStringList IDsOf(const std::vector<int>& records) const;

    TGrid& FGrid;
    const TGridSources FSources;
    const TGridKind FKind;
    TFieldList FFields;
    TRowSource FSource;
    QList<THBQuery> FAppended;
    /// The grid's columns share it, and may outlive this object.
    std::shared_ptr<TGridCells> FCells;
};

} // namespace harbane::checkin

/*
 * Binds a grid to a list of people or families: it builds the columns from the saved field list,
 * fills the rows and writes column changes back to the settings. Every load remembers its source,
 * a query or finished rows, and appended rows are kept beside it, so that a change of columns can
 * replay the whole list. The model, the look and the columns read through one shared cells object,
 * whose content is replaced in place. Columns must therefore be built before rows are loaded.
 */
#include "checkin/frame/grids/ui/ciGridLoader.h"

#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/grids/ui/frmSelectFields.h"
#include "checkin/frame/gridview/ui/ciGridView.h"
#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXWait.h"

namespace harbane::checkin {
namespace {

TGridLook PeopleLook(const TGridModel& grid, const std::shared_ptr<const TGridCells>& cells)
{
    return ThemeGridLook(0, [&grid, cells](int record) {
        // Deceased is tested first, so a person who is both deceased and inactive gets the
        // deceased look.
        if (cells->IsDeceased(grid.Record(record)))
            return TPersonRow::Deceased;
        return cells->IsInactive(grid.Record(record)) ? TPersonRow::Inactive : TPersonRow::Active;
    });
}

} // namespace

// CellsOf reads the sources, the kind and the field list, so FCells has to stay declared after
// those members: they are initialized in the order of declaration.
TGridData::TGridData(TGrid& grid, const TGridSources& sources, TGridKind kind)
    : FGrid(grid),
      FSources(sources),
      FKind(std::move(kind)),
      FSource(THBQuery()),
      FCells(std::make_shared<TGridCells>(CellsOf(THBQuery())))
{
    FGrid.SetLook(PeopleLook(FGrid.Model(), FCells));
    FGrid.Model().SetKeyColumn(IDColumn);
    BuildColumns(LoadGridColumnList(FSources.Config, FKind.GridName, FKind.FieldType));
    // A saved list can hold numbers and still produce no field column. Checking the columns that
    // were really built catches this, where the loader's own fallback does not.
    if (GetTaggedColumnList().isEmpty())
        BuildColumns(DefaultFieldList(FKind.FieldType));

    connect(&FGrid.Model(), &TGridModel::CountsChanged, this, &TGridData::OnCountsChange);
    OnSignal(&FGrid, &TGrid::ColumnMoved, this, [this] { SaveColumnList(); });
    OnSignal(&FGrid, &TGrid::ColumnResized, this, [this](int resized) {
        if (const TGridColumn& column = FGrid.Model().Columns()[resized]; column.Number > 0)
            SaveGridColumnWidth(FSources.Config, FKind.GridName, column.Number, column.Width);
    });
}

void TGridData::LoadGrid(const TRecordQuery& query)
{
    Load(query);
}

void TGridData::LoadGrid(const THBQuery& rows)
{
    Load(rows);
}

void TGridData::AppendGridData(const THBQuery& rows)
{
    // With nothing listed yet, the rows become the main source instead of an addition, and also
    // decide which fields the table has.
    if (TotalCount() == 0)
        return LoadGrid(rows);

    TGridModel& model = FGrid.Model();
    THBQuery added(model.Table().Fields());
    for (const TRecord& row : rows) {
        // Whoever is already listed is skipped by key, so the row that stands in the grid is kept
        // and not refreshed.
        if (model.FindKey(row.FieldAsString(RecordKey(FKind.FieldType))))
            continue;
        QVariantList values;
        // Values are lined up by field name with the table already loaded. A field that the new
        // row lacks becomes an empty value, and one that only the new row has is left out.
        for (const TFieldDef& field : added.Fields())
            values += row.HasField(field.Name) ? row.FieldAsVariant(field.Name) : QVariant();
        added.Append(values);
    }
    // The attributes are read before the rows enter the model, so that the cells know the new
    // people when the grid comes to show them.
    FCells->ReadAttributes(added);
    model.Append(added);
    // The whole batch is kept, including the rows skipped above; a replay goes through the same
    // key check and skips them again.
    FAppended += rows;
}

void TGridData::ClearGridData()
{
    FSource = THBQuery();
    FAppended.clear();
    FGrid.Model().Clear();
}

TFieldList TGridData::GetTaggedColumnList() const
{
    const TGridModel& model = FGrid.Model();
    TFieldList fields;
    for (const int column : model.ColumnOrder()) {
        if (IsFieldColumn(model.Columns()[column]))
            fields += model.Columns()[column].Number;
    }
    return fields;
}

void TGridData::UpdateGridFields(const TFieldList& fields)
{
    // The copy is needed because Load empties FAppended, and each append below fills it anew.
    const QList<THBQuery> appended = FAppended;
    BuildColumns(fields);
    Load(FSource);
    for (const THBQuery& rows : appended)
        AppendGridData(rows);
}

bool TGridData::SelectFields()
{
    const auto fields = SelectGridFields(FSources.Dictionary, FKind.FieldType, GetTaggedColumnList(), FGrid.window());
    if (!fields)
        return false;
    UpdateGridFields(*fields);
    SaveColumnList();
    return true;
}

QString TGridData::FullName(int record) const
{
    return FCells->FullName(FGrid.Model().Record(record), FSources.Config.UsePreferredName);
}

void TGridData::Load(TRowSource source)
{
    const TWaitScope wait(
        FSources.Wait,
        {.Caption = tr("Please wait"), .TextLine1 = tr("Loading records..."), .ParentForm = FGrid.window()});
    // The people of the last search must not pass for the answer to this one.
    auto onFailure = qScopeGuard([this] { ClearGridData(); });
    // Reading comes first, as it needs nothing from the grid. The cells are then replaced inside
    // the shared object, which keeps the columns and the look pointing at the new data, and only
    // after that does the model get its rows.
    THBQuery rows = ReadRows(source);
    *FCells = CellsOf(rows);
    FGrid.Model().Load(std::move(rows));
    FSource = std::move(source);
    FAppended.clear();
    onFailure.dismiss();
}

THBQuery TGridData::ReadRows(const TRowSource& source) const
{
    if (const auto* query = std::get_if<TRecordQuery>(&source))
        return query->Open(FSources.Data, ColumnsFor(FKind, FSources.Dictionary, FFields));
    return std::get<THBQuery>(source);
}

TGridCells TGridData::CellsOf(const THBQuery& rows) const
{
    return {FSources.Data, FSources.Dictionary, FKind.FieldType, FFields, rows};
}

void TGridData::BuildColumns(const TFieldList& fields)
{
    // The old rows go first, since they were read for the old fields. FFields must be set before
    // the cells are made, because CellsOf and later ReadRows take the field list from it.
    FGrid.Model().Clear();
    FFields = fields;
    *FCells = CellsOf(THBQuery());

    TGridColumns columns = CreateGridColumns(FKind, FCells, FSources.Dictionary, FSources.Config.UsePreferredName);
    RestoreGridColumnWidths(columns, FSources.Config, FKind.GridName);
    FGrid.Model().SetColumns(std::move(columns));
}

void TGridData::SaveColumnList() const
{
    SaveGridColumnList(FSources.Config, FKind.GridName, FKind.FieldType, GetTaggedColumnList());
}

QStringList TGridData::IDsOf(const std::vector<int>& records) const
{
    QStringList ids;
    for (const int record : records)
        ids += FCells->ID(FGrid.Model().Record(record));
    return ids;
}

} // namespace harbane::checkin

/*
 * Tracks the current row of each data set while a report is prepared, and narrows a detail's rows
 * to those matching its master. Links are resolved once, at construction, into an index from key
 * text to row numbers. Reading then goes up the chain: a detail's rows depend on its master's
 * value, which may in turn depend on a master above.
 */
#include "reports/engine/data/uDataCursor.h"

#include "common/system/VXErrors.h"

#include <numeric>

namespace harbane::reports {

TDataCursor::TDataCursor(const TReportDataSet& dataSet) : FDataSet(dataSet), FAllRows(dataSet.RowCount())
{
    std::iota(FAllRows.begin(), FAllRows.end(), 0);

    const std::vector<TReportField> fields = dataSet.Fields();
    // Inserting overwrites, so going backwards leaves the first of two equal names.
    for (int index = int(fields.size()) - 1; index >= 0; --index)
        FFields.insert(fields[index].Name.toCaseFolded(), index);
}

/// Keys are compared as texts, because one table may hold as a number the id that another holds as a text.
/// A missing or empty key joins nothing.
void TDataCursor::Follow(TDataCursor& master, const TMasterLink& link)
{
    // Starts at the master itself, so a data set linked to itself is caught as well as a longer
    // circle.
    for (const TDataCursor* above = &master; above; above = above->FMaster)
        if (above == this)
            throw EError(tr("The data set \"%1\" is its own master.").arg(FDataSet.Name()));

    FMaster = &master;
    master.FDetails.push_back(this);
    FMasterField = master.FieldIndex(link.MasterField);
    const int detailField = FieldIndex(link.DetailField);
    for (const int row : FAllRows)
        if (const QString key = FDataSet.Value(row, detailField).toString(); !key.isEmpty())
            FRowsByKey[key].push_back(row);
}

std::span<const int> TDataCursor::Rows() const
{
    if (!FMaster)
        return FAllRows;
    // A released master answers with its own first row, so a detail has rows even before a band
    // holds the master.
    const auto found = FRowsByKey.constFind(FMaster->Value(FMasterField).toString());
    return found == FRowsByKey.cend() ? std::span<const int>() : std::span<const int>(*found);
}

void TDataCursor::Hold(int row)
{
    FHeldRow = row;
    // Recursive, so details of details are released too.
    for (TDataCursor* detail : FDetails)
        detail->Hold(Released);
}

int TDataCursor::FieldIndex(const QString& name) const
{
    const int index = FFields.value(name.toCaseFolded(), -1);
    if (index < 0)
        throw EError(tr("The data set \"%1\" has no field \"%2\".").arg(FDataSet.Name(), name));
    return index;
}

QVariant TDataCursor::Value(int field) const
{
    if (FHeldRow != Released)
        return FDataSet.Value(FHeldRow, field);
    const std::span<const int> rows = Rows();
    return rows.empty() ? QVariant() : FDataSet.Value(rows.front(), field);
}

TDataCursors::TDataCursors(const TDataSetList& dataSets)
{
    // A deque doesn't move its elements when it grows at the end, so the stored pointers stay
    // valid.
    for (const auto& entry : dataSets.Entries())
        FByName.insert(entry.DataSet->Name().toCaseFolded(), &FCursors.emplace_back(*entry.DataSet));
    // Needs a second pass, because a detail may stand before its master.
    for (const auto& entry : dataSets.Entries())
        if (entry.Link)
            Named(entry.DataSet->Name()).Follow(Named(entry.Link->Master), *entry.Link);
}

TDataCursor& TDataCursors::Named(const QString& name)
{
    TDataCursor* cursor = FByName.value(name.toCaseFolded());
    if (!cursor)
        throw EError(tr("The data set \"%1\" does not exist.").arg(name));
    return *cursor;
}

TDataCursors::TPosition TDataCursors::Position() const
{
    TPosition position;
    for (const TDataCursor& cursor : FCursors)
        position.append(cursor.HeldRow());
    return position;
}

void TDataCursors::MoveTo(const TPosition& position)
{
    // Sets the row directly: Hold would release details whose rows were just restored.
    for (qsizetype index = 0; index < position.size(); ++index)
        FCursors[index].FHeldRow = position[index];
}

} // namespace harbane::reports

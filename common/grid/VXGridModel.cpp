/*
 * Holds a table with its columns, tags and focus, and answers a Qt view from them. Records are
 * numbered by their place in the table, while rows are what the view sees and may also be group
 * headings. Changes that can move rows are handed to Rearrange as a function, and whatever alters
 * cell values must call ForgetCells, because caches and the key index are built from those values.
 * Tags run parallel to the records and have to be resized or copied together with them.
 */
#include "common/grid/VXGridModel.h"

#include "common/system/VXErrorSystem.h"
#include "common/system/VXErrors.h"

#include <numeric>

namespace harbane {

namespace {

// Gives each column the position of its field, or -1 for tag columns and those that compute their
// cells. A missing field is an error only when there are records; for an empty table it also gives
// -1, as no cell will be read.
std::vector<qsizetype> BindFields(const TGridColumns& columns, const THBVirtualTable& table)
{
    std::vector<qsizetype> fields;
    for (const TGridColumn& column : columns) {
        const bool bound = !column.Value && column.Kind != TColumnKind::Tag;
        const QString name = column.Field.isEmpty() ? column.Name : column.Field;
        const auto field = bound ? table.FindField(name) : std::nullopt;
        if (bound && !field && !table.IsEmpty())
            throw EError(TGridModel::tr("The list has no field named %1.").arg(name));
        fields.push_back(field.value_or(-1));
    }
    return fields;
}

} // namespace

void TGridModel::Load(TGridColumns columns, THBVirtualTable table)
{
    // Binding can throw, so it comes before anything in the model is touched, and before the table
    // is moved away.
    auto fields = BindFields(columns, table);
    Rearrange([&] {
        FColumns = std::move(columns);
        FColumnOrder.resize(FColumns.size());
        std::iota(FColumnOrder.begin(), FColumnOrder.end(), 0);
        Adopt(std::move(table), std::move(fields));
    });
}

void TGridModel::Load(THBVirtualTable table)
{
    auto fields = BindFields(FColumns, table);
    Rearrange([&] { Adopt(std::move(table), std::move(fields)); });
}

void TGridModel::Adopt(THBVirtualTable table, std::vector<qsizetype> fields)
{
    // The table comes first because the tags are counted from it, and FColumns must already be the
    // new ones, since ForgetCells makes one cache for each. All records start tagged, and a
    // failing cell reader may be logged once more.
    FTable = std::move(table);
    FFieldOfColumn = std::move(fields);
    FTags.assign(RecordCount(), true);
    FFocused.reset();
    FFailureLogged = false;
    ForgetCells();
}

void TGridModel::ForgetCells()
{
    FCaches.assign(FColumns.size(), {});
    FRecordOfKey.clear();
    ++FRevision;
}

void TGridModel::Append(const THBVirtualTable& more)
{
    // An empty table may have columns bound to -1, so the new records must go through Load, which
    // binds them afresh.
    if (FTable.IsEmpty())
        return Load(more);

    // Fields are matched by name, not position. If this table has id and name and the other has
    // name and age, each new record gets a NULL id and its name, and age is dropped.
    std::vector<std::optional<qsizetype>> sources;
    for (const TFieldDef& field : FTable.Fields())
        sources.push_back(more.FindField(field.Name));
    Rearrange([&] {
        // The count is taken once, so the loop ends even when a table is appended to itself.
        for (qsizetype index = 0, count = more.RecordCount(); index < count; ++index) {
            QVariantList values;
            for (const auto& source : sources)
                values.append(source ? more[index].Value(*source) : QVariant());
            FTable.Append(std::move(values));
        }
        // Old records keep their tags and the new ones start tagged.
        FTags.resize(RecordCount(), true);
        ForgetCells();
    });
}

void TGridModel::Remove(const std::vector<int>& records)
{
    // As a set, the list may hold a record twice or name one that does not exist.
    const QSet<int> gone(records.begin(), records.end());
    THBVirtualTable table(FTable.Fields());
    std::vector<bool> tags;
    std::optional<int> focused;
    for (int record = 0; record < RecordCount(); ++record) {
        if (gone.contains(record))
            continue;
        // The number of records kept so far is the new number of this one: with 1 removed, a focus
        // on 3 moves to 2. If the focused record itself goes, no focus remains.
        if (record == FFocused)
            focused = int(tags.size());
        table.CopyRecord(FTable[record]);
        tags.push_back(FTags[record]);
    }
    Rearrange([&] {
        FTable = std::move(table);
        FTags = std::move(tags);
        FFocused = focused;
        ForgetCells();
    });
}

void TGridModel::SetValues(const QString& field, const std::vector<std::pair<int, QVariant>>& values)
{
    // An unknown field throws at the first pair, before any record has changed.
    for (const auto& [record, value] : values)
        FTable[record].Replace(field, value);
    ForgetCells();

    const auto changed = FTable.FindField(field);
    const auto movesRows = [&](int column) {
        // A computed cell or sort value may depend on any field, so such a column counts as
        // changed whichever field was set.
        const bool computed = FColumns[column].Value || FColumns[column].SortValue;
        return (computed || FFieldOfColumn[column] == changed) && Arranges(column);
    };
    // Rows are arranged anew only if a changed column has a part in their arrangement; otherwise a
    // repaint is enough.
    if (std::ranges::any_of(FColumnOrder, movesRows))
        Rearrange([] {});
    else if (!FRows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

QVariant TGridModel::Read(const TGridColumn::TCellReader& reader, int record) const
{
    // Cells are read while painting, where nothing may be thrown; and an empty cell would pass for "nothing to know".
    try {
        return reader(FTable[record]);
    } catch (const std::exception& error) {
        // One faulty reader could fail for every row, so only the first failure is logged until
        // another table is loaded.
        if (!std::exchange(FFailureLogged, true))
            LogException(error, this);
        return tr("(unreadable)");
    }
}

QVariant TGridModel::Value(int record, int column) const
{
    const TGridColumn& definition = FColumns[column];
    // Tag and computed columns have no field position, and must be answered before FTable is read
    // with it.
    if (definition.Kind == TColumnKind::Tag)
        return IsTagged(record);
    return definition.Value ? Read(definition.Value, record) : FTable[record].Value(FFieldOfColumn[column]);
}

void TGridModel::SetKeyColumn(const QString& name)
{
    FKeyColumn = name;
    FRecordOfKey.clear();
}

QString TGridModel::Key(int record) const
{
    // The key may be a column of the grid, even a computed one, or else a field of the table that
    // no column bears the name of; if it is neither, this throws EError.
    const auto column = FindColumn(FKeyColumn);
    return column ? ValueAsString(Value(record, *column)) : FTable[record].FieldAsString(FKeyColumn);
}

std::optional<int> TGridModel::FindKey(const QString& key) const
{
    // The index is built on first use after it was cleared. Going backwards lets the lowest record
    // overwrite its duplicates: if 2 and 5 share a key, 2 is found.
    if (FRecordOfKey.isEmpty())
        for (int record = RecordCount() - 1; record >= 0; --record)
            FRecordOfKey.insert(Key(record), record);
    const auto found = FRecordOfKey.constFind(key);
    return found == FRecordOfKey.cend() ? std::nullopt : std::optional(*found);
}

std::vector<int> TGridModel::Records(TRowOrder order) const
{
    // Record numbers follow the table, so sorting this copy of the listed records restores the
    // table's order.
    std::vector<int> records = FListed;
    if (order == TRowOrder::Data)
        std::ranges::sort(records);
    return records;
}

void TGridModel::SetTags(const std::vector<int>& records, TTagMode mode)
{
    bool changed = false;
    for (const int record : records) {
        // Reverse looks at the present tag, so a record given twice ends as it began.
        const bool tagged = mode == TTagMode::Reverse ? !FTags[record] : mode == TTagMode::Tag;
        changed |= tagged != FTags[record];
        FTags[record] = tagged;
    }
    if (!changed)
        return;
    for (const int column : FColumnOrder) {
        if (FColumns[column].Kind != TColumnKind::Tag)
            continue;
        // Rows that are sorted by their tags stay where they are, and do not run from under the user's finger.
        FCaches[column] = {};
        if (!FRows.empty())
            emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::CheckStateRole});
    }
    emit TagsChanged();
    emit CountsChanged();
}

std::vector<int> TGridModel::TaggedRecords(TRowOrder order) const
{
    std::vector<int> records = Records(order);
    std::erase_if(records, [this](int record) { return !IsTagged(record); });
    return records;
}

int TGridModel::TaggedCount() const
{
    // Tagged records that are not listed do not count, in keeping with TaggedRecords.
    return int(std::ranges::count_if(FListed, [this](int record) { return IsTagged(record); }));
}

QVariant TGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const TGridRow row = FRows[index.row()];
    // A group row has no cells; its caption is given only as accessible text, and Record must not
    // be used for it.
    if (row.IsGroup())
        return role == Qt::AccessibleTextRole ? FGroups[row.Group].Caption : QVariant();

    const TGridColumn& column = FColumns[index.column()];
    // Check boxes answer with a state and never with text, and pictures give nothing here.
    if (role == Qt::CheckStateRole && column.HasCheckBox())
        return ValueAsBoolean(Value(row.Record, index.column())) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::DisplayRole && !column.HasCheckBox() && column.HasValues())
        return Text(row.Record, index.column());
    return {};
}

QVariant TGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // A section is an index into FColumns, not a place in FColumnOrder.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return (Qt::AlignVCenter | (FColumns[section].CenterCaption ? Qt::AlignHCenter : Qt::AlignLeft)).toInt();
    return role == Qt::DisplayRole ? FColumns[section].Caption : QVariant();
}

} // namespace harbane

/*
 * Presents an in-memory table as a report data set, mapping its field kinds to the report's types.
 * Value converts each cell by the declared kind of its column, not by what the cell happens to
 * hold, and AsNumber lets texts that are no numbers through.
 */
#include "reports/engine/data/uTableDataSet.h"

namespace harbane::reports {

namespace {

TReportFieldType TypeOf(TFieldKind kind)
{
    switch (kind) {
    case TFieldKind::Integer:
    case TFieldKind::Float:
        return TReportFieldType::Number;
    case TFieldKind::Boolean:
        return TReportFieldType::Boolean;
    case TFieldKind::DateTime:
        return TReportFieldType::DateTime;
    case TFieldKind::Blob:
        return TReportFieldType::Binary;
    case TFieldKind::Text:
        break;
    }
    return TReportFieldType::Text;
}

/// SQLite lets any column hold anything, and what is no number is better printed as it is than as 0.
QVariant AsNumber(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        return value;
    bool converts = false;
    // Whole numbers are tried first, since a double can't hold every 64-bit integer exactly. "12"
    // becomes 12, "1.5" fails here and becomes a real, and "n/a" stays a text.
    if (const qint64 whole = value.toLongLong(&converts); converts)
        return whole;
    const double real = value.toDouble(&converts);
    return converts ? real : value;
}

} // namespace

TTableDataSet::TTableDataSet(QString name, THBVirtualTable table, QString description)
    : FName(std::move(name)), FTable(std::move(table)), FDescription(std::move(description))
{
}

std::vector<TReportField> TTableDataSet::Fields() const
{
    std::vector<TReportField> fields;
    // The table's order is kept, as a field's position here is the number that Value takes.
    for (const TFieldDef& field : FTable.Fields())
        fields.push_back({field.Name, TypeOf(field.Kind), field.DisplayWidth});
    return fields;
}

QVariant TTableDataSet::Value(int row, int field) const
{
    const QVariant& value = FTable[row].Value(field);
    // Tested before the conversions, so a null cell stays null whatever its column's kind.
    if (value.isNull())
        return {};

    switch (TypeOf(FTable.Fields()[field].Kind)) {
    case TReportFieldType::Number:
        return AsNumber(value);
    case TReportFieldType::Boolean:
        return ValueAsBoolean(value);
    case TReportFieldType::DateTime:
        return ValueAsDateTime(value);
    case TReportFieldType::Binary:
        return value.toByteArray();
    case TReportFieldType::Text:
        break;
    }
    return ValueAsString(value);
}

std::shared_ptr<TTableDataSet> DataSetOf(const QString& name, THBVirtualTable table)
{
    return std::make_shared<TTableDataSet>(name, std::move(table));
}

} // namespace harbane::reports

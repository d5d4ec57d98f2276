/*
 * Keeps rows in memory and converts their values on reading. A table and its records share one
 * constant field list, so a record stays usable without its table. Access by name first turns the
 * name into a position and then reads or writes the value list at that position; the typed readers
 * pass the value on to the converters at the end.
 */
#include "common/data/VXVirtualTable.h"

#include "common/system/VXErrors.h"
#include "common/text/VXDates.h"
#include "common/text/VXStrings.h"

#include <QObject>

namespace harbane {
namespace {

// A linear search that gives the first match. Comparing the lengths first spares most names the
// slower text comparison.
std::optional<qsizetype> Find(const TFieldDefs& fields, const QString& name)
{
    for (qsizetype index = 0; index < fields.size(); ++index) {
        if (fields[index].Name.size() == name.size() && SameText(fields[index].Name, name))
            return index;
    }
    return std::nullopt;
}

} // namespace

TRecord::TRecord(std::shared_ptr<const TFieldDefs> fields, QVariantList values)
    : FFields(std::move(fields)), FValues(std::move(values))
{
    // Too many values are refused and too few are filled up: two values for three fields leave the
    // third an invalid QVariant. FValues therefore starts as long as FFields, and a position found
    // by name is valid in both.
    if (FValues.size() > FFields->size())
        throw EError(QObject::tr("%1 values do not fit into %2 fields.").arg(FValues.size()).arg(FFields->size()));
    FValues.resize(FFields->size());
}

bool TRecord::HasField(const QString& name) const
{
    return Find(*FFields, name).has_value();
}

qsizetype TRecord::IndexOf(const QString& name) const
{
    if (const auto index = Find(*FFields, name))
        return *index;
    throw EError(QObject::tr("Field '%1' not found.").arg(name));
}

const QVariant& TRecord::FieldAsVariant(const QString& name) const
{
    return FValues[IndexOf(name)];
}

QString TRecord::FieldAsString(const QString& name) const
{
    return ValueAsString(FieldAsVariant(name));
}

QChar TRecord::FieldAsChar(const QString& name) const
{
    const QString text = FieldAsString(name);
    return text.isEmpty() ? QChar() : text[0];
}

int TRecord::FieldAsInteger(const QString& name) const
{
    return FieldAsVariant(name).toInt();
}

bool TRecord::FieldAsBoolean(const QString& name) const
{
    return ValueAsBoolean(FieldAsVariant(name));
}

double TRecord::FieldAsFloat(const QString& name) const
{
    return FieldAsVariant(name).toDouble();
}

QDateTime TRecord::FieldAsDateTime(const QString& name) const
{
    return ValueAsDateTime(FieldAsVariant(name));
}

QByteArray TRecord::FieldAsBlob(const QString& name) const
{
    const QVariant& value = FieldAsVariant(name);
    // NULL passes and reads as an empty array, and text is accepted as bytes; a number or a date
    // throws.
    if (!value.isNull() && value.typeId() != QMetaType::QByteArray && value.typeId() != QMetaType::QString)
        throw EError(QObject::tr("Field '%1' holds no binary data.").arg(name));
    return value.toByteArray();
}

void TRecord::Replace(const QString& name, QVariant value)
{
    SetValue(IndexOf(name), std::move(value));
}

THBVirtualTable::THBVirtualTable(TFieldDefs fields) : FFields(std::make_shared<const TFieldDefs>(std::move(fields))) {}

std::optional<qsizetype> THBVirtualTable::FindField(const QString& name) const
{
    return Find(*FFields, name);
}

std::optional<TRecord> THBVirtualTable::First() const
{
    return IsEmpty() ? std::nullopt : std::optional(FRecords.front());
}

TRecord& THBVirtualTable::Append(QVariantList values)
{
    // The record's constructor throws when there are too many values, and the table then stays as
    // it was.
    return FRecords.emplace_back(FFields, std::move(values));
}

TRecord& THBVirtualTable::CopyRecord(const TRecord& source)
{
    // The values are gathered in a list of their own before the table grows, so the source may be
    // a record of this same table.
    QVariantList values;
    for (qsizetype index = 0; index < source.Fields().size(); ++index)
        values.append(source.Value(index));
    return Append(std::move(values));
}

QString ValueAsString(const QVariant& value)
{
    // QVariant would write a date and time with a "T" in the middle, unlike the stored form. A
    // plain QDate takes the other branch and has no time.
    return value.typeId() == QMetaType::QDateTime ? ToStoredDateTime(value.toDateTime()) : value.toString();
}

bool ValueAsBoolean(const QVariant& value)
{
    // Numbers and numeric text count by value, so 2 and "0.5" are true. Other text converts to 0
    // and is left to TextToBool.
    return value.toDouble() != 0 || TextToBool(value.toString());
}

QDateTime ValueAsDateTime(const QVariant& value)
{
    // A QDate becomes midnight of that day.
    if (value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate)
        return value.toDateTime();
    return value.isNull() ? QDateTime() : SafeStrToDateTime(value.toString());
}

QString ToStoredDateTime(const QDateTime& value)
{
    return value.toString("yyyy-MM-dd hh:mm:ss.zzz");
}

} // namespace harbane

/*
 * Keeps tables and their rows in memory and serves them through the source interface. Lookups by
 * name go through Find, so a table has to be added before rows can be added to it or read from it.
 */
#include "tools/migrata/mgSource.h"

#include <QObject>

#include <algorithm>

namespace harbane::migrata {

void TMemorySource::AddTable(const QString& name, QList<TSourceColumn> columns)
{
    FTables.append({.Name = name, .Columns = std::move(columns), .Rows = {}});
}

void TMemorySource::AddRow(const QString& table, QVariantList row)
{
    // Find returns a const reference, but this method is not const, so FTables may be changed
    // through the cast.
    const_cast<TTable&>(Find(table)).Rows.append(std::move(row));
}

QStringList TMemorySource::TableNames() const
{
    QStringList names;
    for (const TTable& table : FTables)
        names.append(table.Name);
    return names;
}

QList<TSourceColumn> TMemorySource::Columns(const QString& table) const
{
    return Find(table).Columns;
}

qint64 TMemorySource::RowCount(const QString& table) const
{
    return Find(table).Rows.size();
}

void TMemorySource::ReadRows(const QString& table, const std::function<void(const QVariantList&)>& onRow) const
{
    for (const QVariantList& row : Find(table).Rows)
        onRow(row);
}

const TMemorySource::TTable& TMemorySource::Find(const QString& table) const
{
    // Case is ignored, so "PEOPLE" finds "People"; of two names that differ only in case, the one
    // added first is used.
    const auto found = std::ranges::find_if(
        FTables, [&](const TTable& candidate) { return candidate.Name.compare(table, Qt::CaseInsensitive) == 0; });
    if (found == FTables.end())
        throw EError(QObject::tr("The table %1 is missing.").arg(table));
    return *found;
}

} // namespace harbane::migrata

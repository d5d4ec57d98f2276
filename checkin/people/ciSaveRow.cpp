/*
 * Inserts or updates one row. Values are bound as parameters, but table and column names become
 * part of the SQL text and must be valid identifiers.
 */
#include "checkin/people/ciSaveRow.h"

namespace harbane::checkin {

int SaveRow(TVXData& data, const QString& table, int id, TParams columns)
{
    if (id == 0)
        return data.InsertRow(table, columns);

    QStringList assignments;
    for (const TParam& column : columns)
        assignments.append(column.Name + " = :" + column.Name);
    // Added after the assignments are built, so rec_id is bound for the condition but not set.
    columns.push_back({"rec_id", id});

    const QString sql = QString("update %1 set %2 where rec_id = :rec_id").arg(table, assignments.join(", "));
    if (data.Execute(sql, columns) == 0)
        throw EDatabaseError(TDatabaseFailure::Statement, QObject::tr("The record has been deleted."), sql);
    return id;
}

} // namespace harbane::checkin

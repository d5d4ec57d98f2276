/*
 * Turns a record type and a condition into a select on the family or the people table, sorted by
 * name. Both ways to open a query end in the same statement and differ only in its columns.
 */
#include "checkin/frame/grids/ciRecordQuery.h"

namespace harbane::checkin {
namespace {

using enum TSelectFieldsType;

THBQuery Select(TVXData& data, const QString& columns, const TRecordQuery& query)
{
    return data.Query(QString("select %1 from %2 where %3 order by %4")
                          .arg(columns, RecordTable(query.Type), query.Condition,
                               query.Type == ftfamily ? "fam_name" : "last_name, first_name"),
                      query.Params);
}

} // namespace

QString RecordTable(TSelectFieldsType type)
{
    return type == ftfamily ? "csfamily" : "csind";
}

QString RecordKey(TSelectFieldsType type)
{
    return type == ftfamily ? "family_id" : "ind_id";
}

TRecordQuery& TRecordQuery::And(const QString& condition)
{
    // Both sides are bracketed, so an "or" in either stays inside it: "a or b" and "c" give "(a or
    // b) and (c)".
    Condition = '(' + Condition + ") and (" + condition + ')';
    return *this;
}

THBQuery TRecordQuery::Open(TVXData& data) const
{
    return Select(data, "*", *this);
}

THBQuery TRecordQuery::Open(TVXData& data, const QStringList& columns) const
{
    // The default condition matches no row, so this fetches only the table's field list.
    const THBQuery table = Select(data, "*", {.Type = Type});
    QStringList present;
    for (const TFieldDef& field : table.Fields()) {
        if (columns.contains(field.Name, Qt::CaseInsensitive))
            present += '`' + field.Name + '`';
    }
    return Select(data, present.join(", "), *this);
}

} // namespace harbane::checkin

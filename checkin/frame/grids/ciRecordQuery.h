#pragma once

#include "common/data/VXData.h"

namespace harbane::checkin {

enum class TSelectFieldsType { ftfamily, ftIndividuals };

/// "csfamily" or "csind", and its key column.
QString RecordTable(TSelectFieldsType type);
QString RecordKey(TSelectFieldsType type);

/// Some families or some people, in the order of their names. It is a condition on their table and never a join, so
/// each comes once, and whoever runs it chooses the columns.
///
///     TRecordQuery{.Condition = "ind_id in (select hbpersonid from ciindividuals where helper = 1)"}
struct TRecordQuery
{
    TSelectFieldsType Type = TSelectFieldsType::ftIndividuals;
    /// As it stands, it finds nobody.
    QString Condition = "1 = 0";
    TParams Params;

    TRecordQuery& And(const QString& condition);

    /// With every column of the table. A picture is fetched by its owner's id when it is needed.
    THBQuery Open(TVXData& data) const;
    /// With those of `columns` that this church's table has.
    THBQuery Open(TVXData& data, const QStringList& columns) const;
};

} // namespace harbane::checkin

/*
 * Turns table names and column lists into SQL with named parameters, and holds the statements back
 * until Run executes them in the order they were added and commits. Column and table names go into
 * the text as they are, while the values travel beside it as parameters. Created and Updated put
 * the stamp columns on a value list, which the caller then hands to Insert or Update. Exists asks
 * the database at once, so it does not see writes that are still waiting in the queue.
 */
#include "checkin/people/profile/save/ciStatementQueue.h"

#include "common/system/VXClock.h"

namespace harbane::checkin {
namespace {

/// `pattern` once for each column, whose name stands in for %1.
QString ForEachColumn(const TParams& columns, const QString& pattern, const QString& separator)
{
    QStringList parts;
    for (const TParam& column : columns)
        parts.append(pattern.arg(column.Name));
    return parts.join(separator);
}

/// With "in", a value may also be a list of values.
QString WhereClause(const TParams& where)
{
    // `where` needs at least one column, because an empty list would leave a bare "where" behind.
    return " where " + ForEachColumn(where, "%1 in (:%1)", " and ");
}

} // namespace

TStatementQueue::TStatementQueue(TVXData& data, const QString& userID)
    : FData(data), FTransaction(data), FUserID(userID), FSaveStamp(Now())
{
}

void TStatementQueue::Insert(const QString& table, TParams values)
{
    // For table t with columns a and b this gives "insert into t (a, b) values (:a, :b)".
    const QString sql = QString("insert into %1 (%2) values (%3)")
                            .arg(table, ForEachColumn(values, "%1", ", "), ForEachColumn(values, ":%1", ", "));
    FStatements.push_back({sql, std::move(values)});
}

void TStatementQueue::Update(const QString& table, const TParams& where, TParams values)
{
    const QString sql = "update " + table + " set " + ForEachColumn(values, "%1 = :%1", ", ") + WhereClause(where);
    // Both lists end up in one, so a column must not be in both: its two places would share one
    // parameter name.
    values.insert(values.end(), where.begin(), where.end());
    FStatements.push_back({sql, std::move(values)});
}

void TStatementQueue::Delete(const QString& table, TParams where)
{
    const QString sql = "delete from " + table + WhereClause(where);
    // The text has to be built before this move takes the list away.
    FStatements.push_back({sql, std::move(where)});
}

bool TStatementQueue::Exists(const QString& table, const TParams& where) const
{
    return FData.Exists("select 1 from " + table + WhereClause(where), where);
}

void TStatementQueue::AddHistoryRow(const THistoryRow& row)
{
    Insert("cshistory", {{"loc_id", OwnLocation},
                         {"sys_name", "MM"},
                         {"action_dt", FSaveStamp},
                         {"user_id", FUserID},
                         {"action", row.Action},
                         {"target_id", row.TargetID},
                         {"tbl_name", row.Table},
                         {"field_id", row.FieldID},
                         {"old_value", row.OldValue},
                         {"new_value", row.NewValue},
                         {"descs", row.Description},
                         {"udf1", ""},
                         {"udf2", ""},
                         {"udf3", ""},
                         {"create_by", FUserID},
                         {"create_dt", FSaveStamp}});
}

TParams TStatementQueue::Created(TParams values) const
{
    values.insert(values.end(), {{"loc_id", OwnLocation}, {"create_ts", FSaveStamp}, {"create_by", FUserID}});
    return values;
}

TParams TStatementQueue::Updated(TParams values) const
{
    values.insert(values.end(), {{"update_ts", FSaveStamp}, {"update_by", FUserID}});
    return values;
}

void TStatementQueue::Run()
{
    // The index is a member, so that after Execute has thrown it still points at the failed
    // statement. The commit is then not reached.
    for (FIndex = 0; FIndex < FStatements.size(); ++FIndex)
        FData.Execute(FStatements[FIndex].Sql, FStatements[FIndex].Params);
    FTransaction.Commit();
}

QString TStatementQueue::Position() const
{
    // After a full run the index equals the count, so a commit that fails after three statements
    // gives "Idx:3 sql: " with no text.
    return QString("Idx:%1 sql: %2").arg(FIndex).arg(FIndex < FStatements.size() ? FStatements[FIndex].Sql : "");
}

} // namespace harbane::checkin

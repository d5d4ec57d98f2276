/*
 * Carries out the table and script statements through a TVXData connection and reports failure by
 * return value. The functions that create, drop or run scripts pass their work to one guard, which
 * logs an EDatabaseError and answers false; GetNextTempTableName alone lets the error through to
 * its caller.
 */
#include "common/data/VXTables.h"

#include "common/data/VXData.h"
#include "common/system/VXErrorSystem.h"

namespace harbane {
namespace {

// Catches EDatabaseError alone; an exception of another type passes through to the caller.
bool Succeeds(TVXData& data, const auto& work)
{
    try {
        work();
        return true;
    } catch (const EDatabaseError& error) {
        LogException(error, &data);
        return false;
    }
}

QString Definition(const QString& tableName, const QString& fields)
{
    // Blank fields leave the bare name, while "tmp_7" and " id integer " give "tmp_7 (id
    // integer)".
    return fields.trimmed().isEmpty() ? tableName : QString("%1 (%2)").arg(tableName, fields.trimmed());
}

} // namespace

QString GetNextTempTableName(TVXData& data)
{
    return QString("tmp_%1").arg(data.Insert("insert into cssequencer (loc_id) values (0)"));
}

std::optional<QString> CreateTable(TVXData& data, QString tableName, const QString& fields)
{
    // The name is drawn inside the guard, so a failing sequencer insert also ends in nullopt. The
    // capture by reference carries the new name out to the return.
    const bool created = Succeeds(data, [&] {
        if (tableName.isEmpty())
            tableName = GetNextTempTableName(data);
        const QString create = data.Policy().TemporaryWorkTables ? "create temporary table " : "create table ";
        data.ExecuteScript(create + Definition(tableName, fields));
    });
    return created ? std::optional(tableName) : std::nullopt;
}

bool CreateGroupsTempTable(TVXData& data, const QString& tableName)
{
    const QString fields =
        data.RDBMS() ? "family_id nvarchar(16),ind_id nvarchar(16)" : "family_id text(16),ind_id text(16)";
    return Succeeds(data, [&] { data.ExecuteScript("create table " + Definition(tableName, fields)); });
}

void DropTable(TVXData& data, const QString& tableName)
{
    if (!tableName.isEmpty())
        (void)Succeeds(data, [&] { data.ExecuteScript("drop table " + tableName); });
}

QVariant RunSQL(TVXData& data, const QString& sql)
{
    if (sql.isEmpty() || Succeeds(data, [&] { data.ExecuteScript(sql); }))
        return {};
    return -1;
}

bool CreateTemporaryTable(TVXData& data, const QString& tableName, const QString& fields)
{
    return Succeeds(data, [&] { data.ExecuteScript("create temporary table " + Definition(tableName, fields)); });
}

bool RunUpdateScript(TVXData& data, const QString& script)
{
    return script.isEmpty() || Succeeds(data, [&] {
               // A failing statement skips Commit, and the transaction object is gone before the
               // error is logged.
               TWriteTransaction transaction(data);
               data.ExecuteScript(script);
               transaction.Commit();
           });
}

} // namespace harbane

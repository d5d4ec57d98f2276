/*
 * Compares the schema number stored in cidbversion with the one that this program expects and, for
 * a single known older number, rewrites the stored number without altering a table. Reading the
 * version and raising it both end a database error in the log, whereas SetSchemaVersion by itself
 * lets the error through to its caller.
 */
#include "checkin/frame/ciDatabaseVersion.h"

#include "common/data/VXData.h"
#include "common/system/VXErrorSystem.h"
#include "common/system/VXSimpleLog.h"

namespace harbane::checkin {
namespace {

/// The one older version whose tables are already those of the current one.
constexpr int UpgradableSchemaVersion = 10002;

} // namespace

std::optional<int> ReadSchemaVersion(TVXData& data)
{
    try {
        return data.QueryValue("select `system` from cidbversion").toInt();
    } catch (const EDatabaseError& error) {
        LogException(error, &data);
        return std::nullopt;
    }
}

void SetSchemaVersion(TVXData& data, int system, const QString& version)
{
    data.Execute("update cidbversion set `system` = :system, version = :version, changedate = :now where id = 1",
                 {{"system", QString::number(system)}, {"version", version}, {"now", LogTimeStamp()}});
}

void CheckDatabaseVersion(TVXData& data)
{
    const auto version = ReadSchemaVersion(data);
    // An unreadable version has been logged already. Of the others, 15000 and 16000 return here,
    // 10002 goes on to the update, and 14000 is logged as having no upgrade.
    if (!version || *version >= CurrentSchemaVersion)
        return;
    if (*version != UpgradableSchemaVersion)
        return TErrorSystem::AddToLog(QString("There is no upgrade from database version %1.").arg(*version));

    try {
        SetSchemaVersion(data, CurrentSchemaVersion, "1.5.5.5");
    } catch (const EDatabaseError& error) {
        LogException(error, &data);
    }
}

} // namespace harbane::checkin

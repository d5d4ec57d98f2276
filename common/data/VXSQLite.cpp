/*
 * Keeps a private SQLite file open through a TConnection of its own and makes the file, with its
 * tables, on first use. SetDatabase and CreateScript have to be set before Connect; Query and
 * Execute throw until it has succeeded. Connect reports failure by its result, whereas the
 * statements throw.
 */
#include "common/data/VXSQLite.h"

#include "common/data/VXConnection.h"
#include "common/system/VXErrorSystem.h"

#include <QFile>

namespace harbane {
namespace {

/// A store has one user at a time; a short wait is enough.
constexpr std::chrono::milliseconds BusyTimeout{500};

} // namespace

TVXSQLite::TVXSQLite() = default;

TVXSQLite::~TVXSQLite() = default;

void TVXSQLite::SetDatabase(const QString& fileName)
{
    if (fileName != FDatabase)
        Disconnect();
    FDatabase = fileName;
}

bool TVXSQLite::Connect()
{
    Disconnect();
    // Has to be asked before the connection is made, because opening creates the file and it would
    // then always exist.
    const bool isNew = !QFile::exists(FDatabase);
    try {
        TTOLMDBSettings settings;
        settings.RDBMS = false;
        settings.DBDatabase = FDatabase;
        FConnection = std::make_unique<TConnection>(settings, BusyTimeout, TConnection::TMissingFile::Create);
        if (isNew) {
            for (const QString& sql : SplitScript(CreateScript))
                FConnection->RunDirect(sql);
        }
        return true;
    } catch (const EError& error) {
        LogException(error);
        // The connection is let go before the file is removed, as Windows does not delete a file
        // that is still open. A file that was there beforehand is kept.
        FConnection.reset();
        if (isNew)
            QFile::remove(FDatabase);
        return false;
    }
}

void TVXSQLite::Disconnect()
{
    if (FConnection)
        FConnection->Close();
    FConnection.reset();
}

bool TVXSQLite::Connected() const
{
    return FConnection && FConnection->IsOpen();
}

THBVirtualTable TVXSQLite::Query(const QString& sql, const TParams& params)
{
    return Connection().Run(BindParams(sql, params)).Rows;
}

int TVXSQLite::Execute(const QString& sql, const TParams& params)
{
    return Connection().Run(BindParams(sql, params)).RowsAffected;
}

TConnection& TVXSQLite::Connection()
{
    if (!FConnection)
        throw EDatabaseError(TDatabaseFailure::ConnectionLost, QObject::tr("The database is not connected."));
    return *FConnection;
}

} // namespace harbane

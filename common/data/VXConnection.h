#pragma once

#include "common/data/VXDatabaseError.h"
#include "common/data/VXStatement.h"
#include "common/data/VXVirtualTable.h"
#include "common/settings/TOLMDB.h"

#include <QCache>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <chrono>
#include <optional>

namespace harbane {

/// One open session with SQLite or MySQL: all of the data layer that touches Qt's drivers.
/// It is used through TVXData and TWriteTransaction, on the thread that made it.
class TConnection
{
    Q_DISABLE_COPY_MOVE(TConnection)

public:
    struct TOutcome
    {
        THBVirtualTable Rows;
        int RowsAffected = 0;
        int InsertedID = 0;
    };

    enum class TMissingFile { Fail, Create };

    /// Throws EDatabaseError. A missing SQLite file is created only when asked.
    TConnection(const TTOLMDBSettings& settings, std::chrono::milliseconds busyTimeout,
                TMissingFile missingFile = TMissingFile::Fail);

    bool IsOpen() const { return FSession.Database.isOpen(); }
    void Close();

    TOutcome Run(const TBoundStatement& statement);
    /// For statements without values that are run once, or that MySQL cannot prepare.
    void RunDirect(const QString& sql);
    QStringList Tables() const;
    /// On SQLite, gives the connection the scalar function IsNumeric of one argument, or takes it away again.
    /// It returns its argument as it stands. MySQL keeps its own functions.
    void SetIsNumericFunction(bool registered);

    /// The outermost transaction takes the write lock; those inside it are savepoints.
    void Begin();
    void Commit();
    void Rollback() noexcept;
    bool InTransaction() const { return FDepth > 0; }

private:
    /// Qt keeps its connections in a registry, by name; this takes ours out again.
    struct TSession
    {
        Q_DISABLE_COPY_MOVE(TSession)
        explicit TSession(const QString& driver);
        ~TSession();
        QSqlDatabase Database;
    };

    void OpenSQLite(const QString& fileName, TMissingFile missingFile);
    void OpenMySQL(const TTOLMDBSettings& settings);
    void Open();
    void CheckUsable() const;
    QSqlQuery& Prepared(const QString& sql);
    [[noreturn]] void Fail(const QSqlError& error, const QString& sql);

    void TakeWriteLock();
    void ReleaseWriteLock() noexcept;

    const bool FMySQL;
    const std::chrono::milliseconds FBusyTimeout;
    TSession FSession;
    QCache<QString, QSqlQuery> FPrepared;
    int FDepth = 0;
    /// The database may have rolled the transaction back by itself. What followed would be committed piecemeal,
    /// so until the transaction is left every statement fails with this error.
    std::optional<EDatabaseError> FTransactionError;
};

} // namespace harbane

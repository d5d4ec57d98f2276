#pragma once

#include "common/data/VXDatabaseError.h"
#include "common/data/VXDialect.h"
#include "common/data/VXStatement.h"
#include "common/data/VXVirtualTable.h"
#include "common/settings/TOLMDB.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

namespace harbane {

class TConnection;

/// A query's rows are fetched at once, so that no lock outlives the call; its result is a table in memory.
using THBQuery = THBVirtualTable;

/// The family of databases that a program opens; appRQ1 is the previous generation's.
enum class TAppType { appRQ2, appRQ1, appHB };

/// What differs between the programs that share this layer.
struct TConnectionPolicy
{
    TAppType AppType = TAppType::appHB;
    /// How long a statement waits for another station.
    std::chrono::milliseconds BusyTimeout{5000};
    bool CheckExtension = true;
    /// Whether settings that worked are written back to their section.
    bool SaveSettings = true;
    /// Whether CreateTable makes TEMPORARY tables, which the database drops with the connection.
    bool TemporaryWorkTables = false;
    /// The title of the dialog that looks for a database file; empty for the programs' own.
    QString FileDialogTitle;
};

/// The windows that connecting may need.
class TConnectionPrompts
{
public:
    virtual ~TConnectionPrompts() = default;

    virtual void ReportConnectError(const EDatabaseError& error) = 0;
    virtual void ShowWrongFileMessage(const QString& message) = 0;
    /// Nothing when the user cancels.
    virtual std::optional<QString> AskForFile(const QString& title, const QString& filter, const QString& folder) = 0;
};

/// A program's connection to its database, a local SQLite file or hosted MySQL. It serves the thread that connected.
///
/// Every failure is thrown as an EDatabaseError and nothing is shown from here: the operation unwinds and rolls back
/// before anybody asks the user what to do.
class TVXData : public QObject
{
    Q_OBJECT

public:
    explicit TVXData(TConnectionPolicy policy = {});
    ~TVXData() override;

    /// Connects, and lets the user look for another file for as long as a local one fails; that file is then in
    /// `settings`. Returns whether the connection is open.
    bool StartDBConnection(TTOLMDBSettings& settings, TConnectionPrompts& prompts);
    std::optional<QString> PromptForDB(TConnectionPrompts& prompts) const;
    bool CheckAppTypeVersesDBExtention(const QString& fileName) const;

    /// Connects without asking anything; without arguments, to the same database as the last time.
    void Connect(const TTOLMDBSettings& settings);
    void Connect() { Connect(FSettings); }
    void Disconnect();
    bool Connected() const;

    /// Those of the last connection that was made.
    const TTOLMDBSettings& Settings() const { return FSettings; }
    bool RDBMS() const { return FSettings.RDBMS; }
    TDialect Dialect() const { return TDialect(RDBMS()); }

    // Statements are prepared once and kept.

    THBQuery Query(const QString& sql, const TParams& params = {});
    std::optional<TRecord> QueryRow(const QString& sql, const TParams& params = {});
    /// The first field of the first row; NULL when there is none.
    QVariant QueryValue(const QString& sql, const TParams& params = {});
    bool Exists(const QString& sql, const TParams& params = {});
    /// Returns the number of rows that the statement matched.
    int Execute(const QString& sql, const TParams& params = {});
    /// Returns the record number of the new row.
    int Insert(const QString& sql, const TParams& params = {});
    /// Inserts one row, whose columns are the names of `values`, and returns its record number.
    int InsertRow(const QString& table, const TParams& values);
    /// Runs statements that are separated by ";" and have no parameters.
    void ExecuteScript(const QString& script);

    bool InTransaction() const;

    const TConnectionPolicy& Policy() const { return FPolicy; }
    /// The names of the database's tables.
    QStringList TableNames();

    /// Index 0 registers the SQLite function IsNumeric, or with `unRegister` takes it away; other indexes do nothing.
    void EnableSQLiteFunction(int index, bool unRegister);

    /// Appends every statement to TOLMDBSQLLog.txt among the suite's settings, without the values bound to it.
    void SetLogSQL(bool active) { FLogSQL = active; }
    bool LogSQL() const { return FLogSQL; }

    /// Is told of every statement, commits included, before it runs; if it throws, the statement fails.
    void SetStatementMonitor(std::function<void(const QString& sql)> monitor) { FMonitor = std::move(monitor); }

    /// The file dialog starts in this file's folder.
    QString PreviousDBFilePath;
    /// Whether the tables named "tmp_" and anything are dropped before the connection ends with this object.
    bool DropTempTablesOnClose = false;

signals:
    void AfterConnect();
    void AfterDisconnect();

private:
    friend class TWriteTransaction;

    bool HasDatabaseExtension(const QString& fileName) const;
    bool TryConnect(TTOLMDBSettings& settings, TConnectionPrompts& prompts);
    void LogStatement(const QString& sql) const;
    /// Tells the monitor, and gives the connection to run the statement on.
    TConnection& ConnectionFor(const QString& sql);

    const TConnectionPolicy FPolicy;
    TTOLMDBSettings FSettings;
    std::shared_ptr<TConnection> FConnection;
    std::function<void(const QString&)> FMonitor;
    bool FLogSQL = false;
};

/// A scope whose statements take effect together when Commit() is reached, and otherwise not at all.
///
/// It holds the one write lock that all stations share, so what is read inside it is still true at the commit. Show no
/// window that waits for the user while one is alive. Inside another transaction it commits only into that one.
class TWriteTransaction
{
    Q_DISABLE_COPY_MOVE(TWriteTransaction)

public:
    /// Throws a Busy error when another station keeps the lock for too long.
    [[nodiscard]] explicit TWriteTransaction(TVXData& data);
    ~TWriteTransaction();

    void Commit();

private:
    TVXData& FData;
    /// The connection that it began on: after a reconnection there is nothing left to commit.
    std::shared_ptr<TConnection> FOpenOn;
};

} // namespace harbane

/*
 * Passes the program's statements to the one TConnection that TVXData holds and gives back rows, a
 * single field, a row count or a record number. ConnectionFor stands before the statement methods:
 * it tells the monitor, writes the log and refuses when nothing is connected, and BindParams then
 * swaps named values for positional ones before Run. StartDBConnection repeats TryConnect until it
 * succeeds or there is no other file to try. TWriteTransaction shares ownership of the connection
 * it began on, so a rollback still reaches that session after TVXData has let go of it.
 */
#include "common/data/VXData.h"

#include "common/data/VXConnection.h"
#include "common/system/VXErrorSystem.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "common/system/VXSimpleLog.h"

#include <QFileInfo>

namespace harbane {

TVXData::TVXData(TConnectionPolicy policy) : FPolicy(policy) {}

TVXData::~TVXData()
{
    if (!DropTempTablesOnClose || !Connected())
        return;
    try {
        for (const QString& table : TableNames()) {
            // The prefix is compared in upper case, so "Tmp_Sort" is dropped as well. Doubling a
            // backtick keeps it inside the quoted name: tmp_a`b is written as `tmp_a``b`.
            if (table.left(4).toUpper() == "TMP_")
                FConnection->RunDirect("drop table `" + QString(table).replace('`', "``") + '`');
        }
    } catch (const EError& error) {
        // A table that is left behind is in nobody's way, and the next sweep takes it.
        LogException(error, this);
    }
}

bool TVXData::StartDBConnection(TTOLMDBSettings& settings, TConnectionPrompts& prompts)
{
    while (!TryConnect(settings, prompts)) {
        // A hosted database has no file to look for, so its first failure ends the loop, just as
        // cancelling the dialog does.
        const auto file = settings.RDBMS ? std::nullopt : PromptForDB(prompts);
        if (!file)
            return false;
        settings.DBDatabase = *file;
    }
    return true;
}

bool TVXData::TryConnect(TTOLMDBSettings& settings, TConnectionPrompts& prompts)
{
    // Comes before the extension check, so a refused file also leaves the program without its
    // earlier connection.
    Disconnect();
    if (!settings.RDBMS && FPolicy.CheckExtension && !HasDatabaseExtension(settings.DBDatabase)) {
        prompts.ShowWrongFileMessage(
            FPolicy.AppType == TAppType::appRQ1
                ? tr("You must choose the local Check-In Version 1 database file on your computer or network to "
                     "continue.")
                : tr("You must choose the local Harbane database file on your computer or network to continue."));
        return false;
    }

    try {
        Connect(settings);
    } catch (const EDatabaseError& error) {
        LogException(error, this);
        prompts.ReportConnectError(error);
        return false;
    }

    try {
        if (FPolicy.SaveSettings && !settings.DBINISettingsSection.isEmpty())
            settings.SaveDBSettings(settings.DBINISettingsSection);
    } catch (const EError& error) {
        // The station can work; it will only have to be told again where its database is.
        LogException(error, this);
    }
    // Connect has already copied the settings, so the flag is set in both the caller's object and
    // the copy.
    settings.Saved = FSettings.Saved = true;
    return true;
}

std::optional<QString> TVXData::PromptForDB(TConnectionPrompts& prompts) const
{
    const QString folder = PreviousDBFilePath.isEmpty() ? ProgramFolder() : QFileInfo(PreviousDBFilePath).path();
    if (FPolicy.AppType == TAppType::appRQ1) {
        return prompts.AskForFile(tr("Choose the Check-In Version 1Database"),
                                  tr("Check-In Version 1 Database File (*.rq1db)"), folder);
    }
    const QString title =
        FPolicy.FileDialogTitle.isEmpty() ? tr("Choose the Harbane 8 Database") : FPolicy.FileDialogTitle;
    return prompts.AskForFile(title, tr("Harbane 8 Database File (*.hb8db)"), folder);
}

// MySQL passes for appHB whatever the name, since it has no file; appRQ2 is refused before the
// name is looked at.
bool TVXData::CheckAppTypeVersesDBExtention(const QString& fileName) const
{
    if (FPolicy.AppType == TAppType::appRQ2)
        return false;
    return (FPolicy.AppType == TAppType::appHB && RDBMS()) || HasDatabaseExtension(fileName);
}

bool TVXData::HasDatabaseExtension(const QString& fileName) const
{
    return fileName.endsWith(FPolicy.AppType == TAppType::appRQ1 ? ".rq1db" : ".hb8db", Qt::CaseInsensitive);
}

void TVXData::Connect(const TTOLMDBSettings& settings)
{
    Disconnect();
    // The constructor may throw. FSettings is assigned after it, so a failed attempt leaves the
    // settings of the last connection that worked, and Connect() without arguments goes back to
    // those.
    FConnection = std::make_shared<TConnection>(settings, FPolicy.BusyTimeout);
    FSettings = settings;
    emit AfterConnect();
}

void TVXData::Disconnect()
{
    // The member is emptied before the signal goes out: a slot that asks Connected() gets false,
    // and a second Disconnect() finds nothing and emits nothing.
    if (const auto connection = std::exchange(FConnection, nullptr)) {
        connection->Close();
        emit AfterDisconnect();
    }
}

void TVXData::EnableSQLiteFunction(int index, bool unRegister)
{
    if (index != 0)
        return;
    if (!FConnection)
        throw EDatabaseError(TDatabaseFailure::ConnectionLost, tr("The database is not connected."));
    FConnection->SetIsNumericFunction(!unRegister);
}

bool TVXData::Connected() const
{
    return FConnection && FConnection->IsOpen();
}

THBQuery TVXData::Query(const QString& sql, const TParams& params)
{
    return ConnectionFor(sql).Run(BindParams(sql, params)).Rows;
}

std::optional<TRecord> TVXData::QueryRow(const QString& sql, const TParams& params)
{
    return Query(sql, params).First();
}

QVariant TVXData::QueryValue(const QString& sql, const TParams& params)
{
    const auto row = QueryRow(sql, params);
    return row ? row->Value(0) : QVariant();
}

bool TVXData::Exists(const QString& sql, const TParams& params)
{
    return !Query(sql, params).IsEmpty();
}

int TVXData::Execute(const QString& sql, const TParams& params)
{
    return ConnectionFor(sql).Run(BindParams(sql, params)).RowsAffected;
}

int TVXData::Insert(const QString& sql, const TParams& params)
{
    // SQLite goes on reporting an earlier row's number when this one was ignored.
    const auto outcome = ConnectionFor(sql).Run(BindParams(sql, params));
    return outcome.RowsAffected > 0 ? outcome.InsertedID : 0;
}

int TVXData::InsertRow(const QString& table, const TParams& values)
{
    QStringList columns;
    for (const TParam& value : values)
        columns += value.Name;
    // For the table People with the values Name and Age this gives: insert into People (`Name`,
    // `Age`) values (:Name, :Age). Only the values are bound; the table and column names become
    // part of the SQL. A column name may hold only letters, digits and underscores, because
    // BindParams ends a parameter at any other character.
    return Insert(QString("insert into %1 (`%2`) values (:%3)").arg(table, columns.join("`, `"), columns.join(", :")),
                  values);
}

void TVXData::ExecuteScript(const QString& script)
{
    // Each statement is announced and run by itself. When one fails, those after it are not run,
    // and undoing those before it takes a surrounding TWriteTransaction.
    for (const QString& sql : SplitScript(script))
        ConnectionFor(sql).RunDirect(sql);
}

bool TVXData::InTransaction() const
{
    return FConnection && FConnection->InTransaction();
}

QStringList TVXData::TableNames()
{
    // "tables" is no SQL, just the text that the monitor and the log get for this request.
    return ConnectionFor("tables").Tables();
}

void TVXData::LogStatement(const QString& sql) const
{
    try {
        CreatePrivateFolder(MakerSettingsFolder());
        AddToSimpleLog("TOLMDBSQLLog.txt", sql, true);
    } catch (const EError& error) {
        // The log is for whoever looks into a fault; the statement itself is not held up by it.
        LogException(error, this);
    }
}

TConnection& TVXData::ConnectionFor(const QString& sql)
{
    // The monitor comes first, so a statement that it stops by throwing is not logged. Both come
    // before the connection check, so a statement refused for want of a connection has still been
    // announced.
    if (FMonitor)
        FMonitor(sql);
    if (FLogSQL)
        LogStatement(sql);
    if (!FConnection)
        throw EDatabaseError(TDatabaseFailure::ConnectionLost, tr("The database is not connected."));
    return *FConnection;
}

TWriteTransaction::TWriteTransaction(TVXData& data) : FData(data)
{
    FData.ConnectionFor("begin").Begin();
    // Set only once Begin has succeeded. If Begin throws, the object was never made, its
    // destructor does not run, and nothing is rolled back that was not begun.
    FOpenOn = FData.FConnection;
}

TWriteTransaction::~TWriteTransaction()
{
    // Still set when Commit was not reached or threw. Rollback is noexcept, so it can run while an
    // exception unwinds the scope.
    if (FOpenOn)
        FOpenOn->Rollback();
}

void TWriteTransaction::Commit()
{
    Q_ASSERT(FOpenOn);
    // Called for the monitor, the log and the connection check; the commit itself goes to FOpenOn.
    // If this throws, FOpenOn stays set and the destructor rolls back.
    FData.ConnectionFor("commit");
    FOpenOn->Commit();
    FOpenOn.reset();
}

} // namespace harbane

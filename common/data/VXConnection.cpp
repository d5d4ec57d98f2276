/*
 * Opens a SQLite file or a MySQL database through Qt and runs statements on it, with transactions
 * that may be nested. Run takes a prepared statement from a cache, binds its values and copies the
 * whole result into memory, while RunDirect runs a text once. Errors from both end in Fail, which
 * closes a lost connection and, inside a transaction, keeps the error, so that further statements
 * throw it again until Rollback. FDepth counts the open levels, and on MySQL the write lock is
 * held from the first Begin until the count is back at zero.
 */
#include "common/data/VXConnection.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QUrl>
#include <QUuid>

#include <sqlite3.h>

#include <algorithm>
#include <vector>

namespace harbane {
namespace {

constexpr int PreparedStatementsKept = 200;

/// Our write lock's name on a server, which may hold the databases of many churches.
const QString WriteLock = "concat('harbane-write-', md5(database()))";

QString Savepoint(int depth)
{
    return QString("level%1").arg(depth);
}

// A column of unknown type counts as text, and a type not named here as Integer.
TFieldKind KindOf(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::QString:
    case QMetaType::QTime:
    case QMetaType::UnknownType:
        return TFieldKind::Text;
    case QMetaType::Double:
        return TFieldKind::Float;
    case QMetaType::Bool:
        return TFieldKind::Boolean;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return TFieldKind::DateTime;
    case QMetaType::QByteArray:
        return TFieldKind::Blob;
    default:
        return TFieldKind::Integer;
    }
}

/// How many characters a field's values want, for whoever lays them out. The drivers do not agree on column sizes
/// (SQLite gives none, MySQL gives bytes), so texts go by their widest value, on either back end alike.
int DisplayWidthOf(TFieldKind kind, qsizetype widestText)
{
    switch (kind) {
    case TFieldKind::Integer:
        return 11;
    case TFieldKind::Float:
        return 15;
    case TFieldKind::Boolean:
        return 5;
    case TFieldKind::DateTime:
        return 23; // "yyyy-mm-dd hh:nn:ss.zzz"
    case TFieldKind::Blob:
        return 0;
    case TFieldKind::Text:
        break;
    }
    // A text column without rows, or with nothing but nulls, still gets a width of 1.
    return static_cast<int>(std::max<qsizetype>(widestText, 1));
}

THBVirtualTable FetchAll(QSqlQuery& query)
{
    const QSqlRecord columns = query.record();
    TFieldDefs fields;
    for (int i = 0; i < columns.count(); ++i)
        fields.append({columns.fieldName(i), KindOf(columns.field(i).metaType())});

    // The rows are held back until the last one is read, because the text widths belong to the
    // field definitions with which the table is made.
    std::vector<QVariantList> values;
    std::vector<qsizetype> widestText(fields.size(), 0);
    while (query.next()) {
        QVariantList& row = values.emplace_back();
        row.reserve(fields.size());
        for (int i = 0; i < fields.size(); ++i) {
            QVariant value = query.value(i);
            // This goes by the type of the value, not of the column, and reads the text in place.
            // For kinds other than Text the width found is ignored.
            if (value.typeId() == QMetaType::QString)
                widestText[i] = std::max(widestText[i], static_cast<const QString*>(value.constData())->size());
            // A driver's null may still carry a type; here all nulls become the same empty
            // QVariant.
            row.append(value.isNull() ? QVariant() : std::move(value));
        }
    }
    for (int i = 0; i < fields.size(); ++i)
        fields[i].DisplayWidth = DisplayWidthOf(fields[i].Kind, widestText[i]);

    THBVirtualTable rows(fields);
    for (QVariantList& row : values)
        rows.Append(std::move(row));
    return rows;
}

} // namespace

// The name is unique even among the libraries of one process, which share Qt's registry but no counter.
TConnection::TSession::TSession(const QString& driver)
    : Database(QSqlDatabase::addDatabase(driver, "DatabaseEngineWrapperV2" + QUuid::createUuid().toString()))
{
}

TConnection::TSession::~TSession()
{
    const QString name = Database.connectionName();
    // removeDatabase expects that no handle is still in use, so the name is read first and our own
    // handle given up.
    Database = {};
    QSqlDatabase::removeDatabase(name);
}

TConnection::TConnection(const TTOLMDBSettings& settings, std::chrono::milliseconds busyTimeout,
                         TMissingFile missingFile)
    : FMySQL(settings.RDBMS),
      FBusyTimeout(busyTimeout),
      FSession(FMySQL ? "QMYSQL" : "QSQLITE"),
      FPrepared(PreparedStatementsKept)
{
    if (FMySQL)
        OpenMySQL(settings);
    else
        OpenSQLite(settings.DBDatabase, missingFile);
}

void TConnection::OpenSQLite(const QString& fileName, TMissingFile missingFile)
{
    // The path becomes part of a URI below, hence the encoding of all but its slashes: a "?" in a
    // folder name would otherwise end the path, and is written as %3F.
    const QFileInfo file(fileName);
    const bool create = missingFile == TMissingFile::Create;
    if (!file.isFile() && !create)
        throw EDatabaseError(TDatabaseFailure::ConnectionLost,
                             QObject::tr("The database file %1 does not exist.").arg(fileName));

    // "mode=rw" keeps the driver from creating a file that has vanished since.
    FSession.Database.setDatabaseName("file://" + QUrl::toPercentEncoding(file.absoluteFilePath(), "/")
                                      + (create ? "?mode=rwc" : "?mode=rw"));
    FSession.Database.setConnectOptions(QString("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(FBusyTimeout.count()));
    Open();
    // SQLite looks at the file only when it first needs to.
    RunDirect("select count(*) from sqlite_master");
}

void TConnection::OpenMySQL(const TTOLMDBSettings& settings)
{
    QSqlDatabase& database = FSession.Database;
    database.setHostName(settings.DBServer);
    // With -1 the driver uses its default port.
    database.setPort(settings.DBPort > 0 ? settings.DBPort : -1);
    database.setDatabaseName(settings.DBDatabase);
    database.setUserName(settings.DBUsername);
    database.setPassword(settings.DBPassword);
    // With CLIENT_FOUND_ROWS an update counts the rows that it matched, as on SQLite.
    database.setConnectOptions(
        "CLIENT_FOUND_ROWS;MYSQL_OPT_CONNECT_TIMEOUT=10;MYSQL_OPT_READ_TIMEOUT=60;MYSQL_OPT_WRITE_TIMEOUT=60");
    Open();
    // These variables take whole seconds, so the timeout is rounded up: 1500 ms become 2, and 200
    // ms become 1 rather than 0.
    RunDirect(QString("set session innodb_lock_wait_timeout = %1, lock_wait_timeout = %1")
                  .arg(std::chrono::ceil<std::chrono::seconds>(FBusyTimeout).count()));
}

void TConnection::Open()
{
    if (!FSession.Database.open())
        throw EDatabaseError(TDatabaseFailure::ConnectionLost, FSession.Database.lastError().text());
}

void TConnection::Close()
{
    // The prepared statements belong to the connection and have to go before it closes.
    FPrepared.clear();
    FSession.Database.close();
}

TConnection::TOutcome TConnection::Run(const TBoundStatement& statement)
{
    CheckUsable();
    QSqlQuery& query = Prepared(statement.Sql);
    for (int i = 0; i < statement.Values.size(); ++i)
        query.bindValue(i, statement.Values[i]);

    TOutcome outcome;
    const bool executed = query.exec();
    if (executed && query.isSelect()) {
        outcome.Rows = FetchAll(query);
    } else if (executed) {
        outcome.RowsAffected = query.numRowsAffected();
        outcome.InsertedID = query.lastInsertId().toInt();
    }

    // Fetching rows can fail after exec has succeeded, so the error is looked at once more here.
    if (const QSqlError error = query.lastError(); !executed || error.isValid()) {
        // This destroys `query`, which is why the error was copied first. It also comes before
        // Fail, which may close the connection.
        FPrepared.remove(statement.Sql);
        Fail(error, statement.Sql);
    }
    // The statement stays in the cache, and on SQLite an unfinished one could go on holding its
    // read lock.
    query.finish();
    return outcome;
}

void TConnection::RunDirect(const QString& sql)
{
    CheckUsable();
    // The temporary query is gone at the end of this declaration, before Fail may close the
    // connection.
    if (const QSqlError error = QSqlQuery(sql, FSession.Database).lastError(); error.isValid())
        Fail(error, sql);
}

QStringList TConnection::Tables() const
{
    CheckUsable();
    return FSession.Database.tables(QSql::Tables);
}

void TConnection::SetIsNumericFunction(bool registered)
{
    CheckUsable();
    if (FMySQL)
        return;
    const QVariant handle = FSession.Database.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw EDatabaseError(TDatabaseFailure::Statement, "The SQLite driver gives no handle of its connection.");
    sqlite3* const connection = *static_cast<sqlite3* const*>(handle.constData());
    // IsNumeric gives back its one argument unchanged. When `registered` is false, the null
    // callback removes the function again.
    const auto echo = [](sqlite3_context* context, int, sqlite3_value** arguments) {
        sqlite3_result_value(context, arguments[0]);
    };
    const int result = sqlite3_create_function_v2(connection, "IsNumeric", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                                  nullptr, registered ? +echo : nullptr, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK)
        throw EDatabaseError(TDatabaseFailure::Statement,
                             QString("The function IsNumeric could not be changed: ") + sqlite3_errstr(result));
}

void TConnection::CheckUsable() const
{
    if (!IsOpen())
        throw EDatabaseError(TDatabaseFailure::ConnectionLost, QObject::tr("The database is not connected."));
    // A caller that swallows an error inside a transaction can therefore not commit the rest of
    // the work.
    if (FTransactionError)
        throw *FTransactionError;
}

QSqlQuery& TConnection::Prepared(const QString& sql)
{
    if (QSqlQuery* kept = FPrepared.object(sql))
        return *kept;

    auto query = std::make_unique<QSqlQuery>(FSession.Database);
    // FetchAll only steps forward, so the driver need not keep the rows it has passed.
    query->setForwardOnly(true);
    if (!query->prepare(sql)) {
        const QSqlError error = query->lastError();
        query.reset();
        Fail(error, sql);
    }
    QSqlQuery& prepared = *query;
    // The cache owns the query from here on, and the reference is good until the statement is
    // removed or pushed out.
    FPrepared.insert(sql, query.release());
    return prepared;
}

void TConnection::Fail(const QSqlError& error, const QString& sql)
{
    const EDatabaseError failure =
        FMySQL ? EDatabaseError::FromMySQL(error, sql) : EDatabaseError::FromSQLite(error, sql);
    if (failure.Kind() == TDatabaseFailure::ConnectionLost)
        Close();
    if (InTransaction())
        FTransactionError = failure;
    throw failure;
}

void TConnection::Begin()
{
    if (InTransaction()) {
        // The first Begin starts the transaction and makes the depth 1; the second sets "level1"
        // and makes it 2. Commit at depth 2 then releases "level1", and Commit at depth 1 ends the
        // transaction.
        RunDirect("savepoint " + Savepoint(FDepth));
    } else if (FMySQL) {
        // The lock comes first, so that the transaction's snapshot shows all that its last holder wrote.
        TakeWriteLock();
        // If the transaction cannot be started, the guard gives the lock back.
        auto release = qScopeGuard([this] { ReleaseWriteLock(); });
        RunDirect("start transaction");
        release.dismiss();
    } else {
        // "immediate" takes SQLite's write lock at once, so that waiting for another writer
        // happens here and not at the first write.
        RunDirect("begin immediate");
    }
    // Counted last, so that a Begin that throws leaves the depth as it was.
    ++FDepth;
}

void TConnection::Commit()
{
    RunDirect(FDepth > 1 ? "release savepoint " + Savepoint(FDepth - 1) : "commit");
    // Not reached when the statement throws; the level is then still open and Rollback has to end
    // it.
    if (--FDepth == 0)
        ReleaseWriteLock();
}

void TConnection::Rollback() noexcept
{
    // With the error still kept, CheckUsable would refuse the rollback as well.
    FTransactionError.reset();
    // Lowered first, so that the number fits the savepoint set by the matching Begin: from depth 2
    // this goes back to "level1", and from depth 1 it rolls back everything.
    --FDepth;
    try {
        RunDirect(InTransaction() ? "rollback to savepoint " + Savepoint(FDepth) : "rollback");
    } catch (const EDatabaseError&) {
        // The database has rolled back by itself; a transaction around this one now fails too.
    }
    if (!InTransaction())
        ReleaseWriteLock();
}

void TConnection::TakeWriteLock()
{
    const double seconds = std::chrono::duration<double>(FBusyTimeout).count();
    // get_lock gives 1 for success, 0 after the timeout and null on an error, which toInt also
    // makes 0. It is asked for before FDepth rises, so a failure is not kept as a transaction's
    // error.
    if (Run({"select get_lock(" + WriteLock + ", ?)", {seconds}}).Rows[0].Value(0).toInt() != 1)
        throw EDatabaseError(TDatabaseFailure::Busy, QObject::tr("The database is in use by another station."));
}

void TConnection::ReleaseWriteLock() noexcept
{
    try {
        // SQLite needs nothing here, as its lock ends with the transaction.
        if (FMySQL)
            RunDirect("do release_lock(" + WriteLock + ')');
    } catch (const EDatabaseError&) {
        // No station must be left waiting for us, and the lock ends with the session.
        Close();
    }
}

} // namespace harbane

/*
 * Creates a database for a test, on the shared MariaDB server or as an SQLite file, and fills it
 * from the schema and reference scripts in the source folder. TDatabaseTest connects to it, and
 * TStatementFault then watches that connection to make a chosen statement throw. The fault works
 * through the statement monitor of TVXData and must not outlive the connection it refers to.
 */
#include "tests/support/TestDatabase.h"

#include "common/settings/VXIniFile.h"
#include "common/system/VXFiles.h"
#include "common/text/VXIdentifiers.h"
#include "tests/support/TestMariaDB.h"

#include <QDir>
#include <QRegularExpression>

namespace harbane::test {
namespace {

void CreateTables(const TTOLMDBSettings& settings)
{
    const QDir folder(SourceFolder() + "database");
    TVXData data;
    data.Connect(settings);

    QByteArray script = ReadFileBytes(folder.filePath(settings.RDBMS ? "schema/mariadb.sql" : "schema/sqlite.sql"));
    if (!settings.RDBMS && PlainSchema()) {
        QString plain = QString::fromUtf8(script);
        plain.remove(" collate nocase");
        // With the multiline option "^" matches at every line start, and [^;]* runs across line
        // breaks, so an index statement spread over several lines goes as a whole, up to its
        // semicolon.
        plain.remove(QRegularExpression("^create (unique )?index [^;]*;", QRegularExpression::MultilineOption));
        script = plain.toUtf8();
    }
    // Files are added in the order of their names, so rows that others refer to belong in a file
    // that sorts earlier.
    for (const QFileInfo& rows : QDir(folder.filePath("reference")).entryInfoList({"*.sql"}, QDir::Files, QDir::Name))
        script += '\n' + ReadFileBytes(rows.filePath());

    TWriteTransaction transaction(data);
    data.ExecuteScript(script);
    transaction.Commit();
}

} // namespace

bool PlainSchema()
{
    return qEnvironmentVariableIsSet("HARBANE_PLAIN_SCHEMA");
}

TTestDatabase::TTestDatabase(TBackEnd backEnd)
{
    if (backEnd == TBackEnd::MariaDB)
        FSettings = TMariaDB::Shared().CreateDatabase();
    else
        FSettings.DBDatabase = WriteTestFile("church-" + RandomDigits(8) + ".hb8db", {});
    CreateTables(FSettings);
}

TTestDatabase::~TTestDatabase()
{
    // An SQLite database is a file in the test's folder and goes with that folder; only a MariaDB
    // database has to be dropped.
    if (FSettings.RDBMS)
        TMariaDB::Shared().DropDatabase(FSettings);
}

void TTestDatabase::SaveAsStationDatabase() const
{
    FSettings.SaveDBSettings(HB8DatabaseSection);
    WriteIniInteger(TTOLMDBSettings::FileName(), HB8DatabaseSection, "PORT", FSettings.DBPort);
}

int TDatabaseTest::Count(const QString& from, const TParams& params)
{
    return Data.QueryValue("select count(*) from " + from, params).toInt();
}

std::string BackEndName(const testing::TestParamInfo<TBackEnd>& info)
{
    return info.param == TBackEnd::SQLite ? "SQLite" : "MariaDB";
}

TStatementFault::TStatementFault(TVXData& data, int n, TDatabaseFailure kind) : FData(data)
{
    // The lambda counts down its own copy: with n = 3 it reaches 2, 1 and then 0, so the third
    // statement is struck.
    StrikeWhen([n](const QString&) mutable { return --n == 0; }, kind);
}

TStatementFault::TStatementFault(TVXData& data, const QString& sqlPart, TDatabaseFailure kind) : FData(data)
{
    StrikeWhen([sqlPart](const QString& sql) { return sql.contains(sqlPart, Qt::CaseInsensitive); }, kind);
}

TStatementFault::~TStatementFault()
{
    // The monitor holds `this`, so it has to go before the object does.
    FData.SetStatementMonitor({});
}

void TStatementFault::StrikeWhen(std::function<bool(const QString&)> due, TDatabaseFailure kind)
{
    FData.SetStatementMonitor([this, due = std::move(due), kind](const QString& sql) {
        // After the strike all statements pass, so a test can see how the code recovers on the
        // same connection.
        if (FStruck || !due(sql))
            return;
        FStruck = true;
        if (kind == TDatabaseFailure::ConnectionLost)
            FData.Disconnect();
        throw EDatabaseError(kind, "The test has failed this statement.", sql);
    });
}

} // namespace harbane::test

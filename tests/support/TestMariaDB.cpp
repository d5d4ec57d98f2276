/*
 * Runs a private mariadbd as a child process on a data folder of its own, and hands out settings
 * and fresh databases on it. The constructor installs the system tables, writes the account script
 * and calls Start, which also brings a killed server back on the same folder and port.
 * Administrative statements go through RunOnServer, which Start also uses to find out whether the
 * server answers yet.
 */
#include "tests/support/TestMariaDB.h"

#include "common/data/VXData.h"
#include "common/system/VXFiles.h"
#include "common/text/VXIdentifiers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStorageInfo>
#include <QThread>

#include <unistd.h>

namespace harbane::test {
namespace {

// One value for the whole process, because the account script and SettingsFor must agree on it.
const QString Password = RandomUpperLetters(16);

/// In memory where there is room: every test makes all the tables anew.
QString FolderPattern()
{
    // The limit is 4 GiB; the cast comes first because 4 << 30 would overflow an int. Without a
    // usable /dev/shm the figure is -1, so the ordinary temporary folder is taken.
    const bool inMemory = QStorageInfo("/dev/shm").bytesAvailable() > (qint64(4) << 30);
    return (inMemory ? "/dev/shm" : QDir::tempPath()) + "/harbane-mariadb-XXXXXX";
}

QStringList ServerOptions(const QTemporaryDir& folder)
{
    // The installer and the server get the same options, so that both see the same data folder and
    // InnoDB layout. --no-defaults must stay first, or the programs reject it.
    QStringList options{"--no-defaults",
                        "--datadir=" + folder.filePath("data"),
                        "--tmpdir=" + folder.path(),
                        "--innodb-log-file-size=16M",
                        "--innodb-file-per-table=0",
                        "--innodb-use-native-aio=0",
                        "--innodb-stats-persistent=0",
                        "--debug-no-sync"};
    // mariadbd refuses to run as root unless it is told to by name.
    if (geteuid() == 0)
        options += "--user=root";
    return options;
}

void RunOnServer(const TMariaDB& server, const QString& script)
{
    TVXData data;
    data.Connect(server.SettingsFor("mysql"));
    data.ExecuteScript(script);
}

} // namespace

TMariaDB::TMariaDB() : FFolder(FolderPattern())
{
    ToolOutput("mariadb-install-db", ServerOptions(FFolder) << "--skip-test-db"
                                                            << "--skip-name-resolve");
    // The server runs this script at every start, so "if not exists" keeps a restart after Kill
    // from failing on the account.
    const QString account = "create user if not exists tester@'127.0.0.1' identified by '" + Password + "';\n"
                            + "grant all on *.* to tester@'127.0.0.1' with grant option;\n";
    WriteFileAtomically(FFolder.filePath("account.sql"), account.toUtf8(), TFileAccess::OwnerOnly);
    Start();
}

TMariaDB::~TMariaDB()
{
    // Skips the orderly shutdown that ~TChildProcess would try first; the data folder is deleted
    // right afterwards anyway.
    Kill();
}

TMariaDB& TMariaDB::Shared()
{
    static std::optional<TMariaDB> server;
    if (!server) {
        server.emplace();
        // Runs while the application object is being destroyed. Left to static destruction, the
        // QProcess inside would outlive the application.
        qAddPostRoutine([] { server.reset(); });
    }
    // An earlier test may have killed the shared server.
    if (!server->FServer->IsRunning())
        server->Start();
    return *server;
}

void TMariaDB::Start()
{
    const QString log = FFolder.filePath("errors.log");
    // When a server is already there, emplace destroys it before it makes the new one, so two
    // never work on the same folder and port.
    FServer.emplace("/usr/sbin/mariadbd",
                    ServerOptions(FFolder)
                        + QStringList{"--bind-address=127.0.0.1", QString("--port=%1").arg(FPort),
                                      "--socket=" + FFolder.filePath("socket"), "--skip-name-resolve",
                                      "--init-file=" + FFolder.filePath("account.sql"), "--log-error=" + log});

    // Tries every 50 ms until a login as tester succeeds, which also shows that the account
    // exists. A server that has ended stops the wait at once instead of after two minutes.
    for (const QDeadlineTimer patience(std::chrono::minutes(2));; QThread::msleep(50)) {
        try {
            return RunOnServer(*this, "do 1");
        } catch (const EDatabaseError& error) {
            if (patience.hasExpired() || !FServer->IsRunning())
                throw EError("MariaDB did not start: " + error.Message() + '\n' + ReadFileBytes(log));
        }
    }
}

TTOLMDBSettings TMariaDB::SettingsFor(const QString& database) const
{
    TTOLMDBSettings settings;
    settings.RDBMS = true;
    settings.DBServer = "127.0.0.1";
    settings.DBPort = FPort;
    settings.DBDatabase = database;
    settings.DBUsername = "tester";
    settings.DBPassword = Password;
    return settings;
}

TTOLMDBSettings TMariaDB::CreateDatabase()
{
    // The counter only goes up, so a dropped database's name is not used again: church1, church2
    // and so on.
    const QString name = QString("church%1").arg(++FDatabaseCount);
    RunOnServer(*this, "create database " + name + " character set utf8mb4");
    return SettingsFor(name);
}

void TMariaDB::DropDatabase(const TTOLMDBSettings& settings)
{
    try {
        RunOnServer(*this, "drop database " + settings.DBDatabase);
    } catch (const EDatabaseError&) {
        // The test has stopped the server; the folder goes when the run ends.
    }
}

} // namespace harbane::test

// The station of scripts/soak.sh and of the rush figures.
//
//   SoakStation prepare DATABASE ADULTS-FILE
//       adds today's events whose small rooms fill up, and lists the adults who may check somebody in, as
//       "id|pass code|last name"
//   SoakStation run DATABASE --name M03 --journal FILE --adults FILE [--life N] [--seconds N] [--count N] [--seed N]
//                   [--hot N] [--rush --index I --of N] [--wait] [--without-lock]
//
// DATABASE is "--sqlite FILE" or "--mariadb HOST:PORT/NAME --user NAME", with the password in SOAK_DB_PASSWORD.

#include "common/system/VXErrorSystem.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "tests/checkin/fixture/TestChurch.h"
#include "tests/soak/SoakStation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <iostream>

using namespace harbane;

namespace {

TTOLMDBSettings DatabaseOf(const QCommandLineParser& arguments)
{
    TTOLMDBSettings settings;
    if (arguments.isSet("sqlite")) {
        settings.DBDatabase = arguments.value("sqlite");
        return settings;
    }
    static const QRegularExpression server(R"(^([^:/]+):(\d+)/(\w+)$)");
    const QRegularExpressionMatch parts = server.match(arguments.value("mariadb"));
    if (!parts.hasMatch())
        throw EError("Name the database with --sqlite FILE or --mariadb HOST:PORT/NAME.");
    settings.RDBMS = true;
    settings.DBServer = parts.captured(1);
    settings.DBPort = parts.captured(2).toInt();
    settings.DBDatabase = parts.captured(3);
    settings.DBUsername = arguments.value("user");
    settings.DBPassword = qEnvironmentVariable("SOAK_DB_PASSWORD");
    return settings;
}

/// Three events of today whose first rooms hold a handful, with alerts, and a room that two of them share.
void Prepare(const TTOLMDBSettings& database, const QString& adultsFile)
{
    TVXData data;
    data.Connect(database);
    using test::AddRoom;
    const auto room = [&](const QString& name, int capacity) {
        return AddRoom(data, {.RoomName = name, .Capacity = capacity, .Threshold = capacity - 1, .Alert = true});
    };
    const int shared = room("Soak B", 5);
    const int spacious = 1'000'000;
    test::AddEvent(data, "Soak Toddlers", {room("Soak A", 3), shared, room("Soak C", spacious)});
    test::AddEvent(data, "Soak Juniors", {room("Soak D", 4), shared, room("Soak E", spacious)});
    // All of whose rooms can be full.
    test::AddEvent(data, "Soak Lock-In", {room("Soak F", 6)});

    // Each with the pass code and last name that the kiosk asks for, where there are such.
    const QStringList adults =
        test::RowTexts(data, "select distinct a.authpersonid, coalesce(c.passcode, ''), coalesce(p.last_name, '')"
                             " from ciauthorized a left join ciindividuals c on c.hbpersonid = a.authpersonid"
                             " left join csind p on p.ind_id = a.authpersonid"
                             " where a.authorized = 1 order by a.authpersonid");
    WriteFileAtomically(adultsFile, (adults.join('\n') + '\n').toUtf8(), TFileAccess::OwnerOnly);
}

soak::TSoakOptions RunOptions(const QCommandLineParser& arguments)
{
    soak::TSoakOptions options{.Database = DatabaseOf(arguments),
                               .Name = arguments.value("name"),
                               .Journal = arguments.value("journal"),
                               .Adults = arguments.value("adults"),
                               .Rush = arguments.isSet("rush"),
                               .WaitForStart = arguments.isSet("wait"),
                               .WithoutLock = arguments.isSet("without-lock")};
    const auto number = [&](const QString& name, auto& field) {
        if (arguments.isSet(name))
            field = arguments.value(name).toInt();
    };
    number("life", options.Life);
    number("seconds", options.Seconds);
    number("count", options.Count);
    number("seed", options.Seed);
    number("hot", options.Hot);
    number("index", options.Index);
    number("of", options.Of);
    if (options.Name.isEmpty() || options.Journal.isEmpty() || options.Adults.isEmpty())
        throw EError("A station needs --name, --journal and --adults.");
    return options;
}

/// A station that starts while the server is away waits for it, as somebody at the connection prompt would.
std::unique_ptr<soak::TSoakStation> StartStation(const soak::TSoakOptions& options)
{
    QElapsedTimer patience;
    patience.start();
    for (;; QThread::msleep(200)) {
        try {
            return std::make_unique<soak::TSoakStation>(options);
        } catch (const EDatabaseError& error) {
            if (error.Kind() != TDatabaseFailure::ConnectionLost || patience.hasExpired(120'000))
                throw;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser arguments;
    for (const QString& valued : {"sqlite", "mariadb", "user", "name", "journal", "adults", "life", "seconds", "count",
                                  "seed", "hot", "index", "of"})
        arguments.addOption({valued, {}, "value"});
    for (const QString& flag : {"rush", "wait", "without-lock"})
        arguments.addOption({flag, {}});
    arguments.addPositionalArgument("command", "prepare or run");
    arguments.process(application);

    // As DivazAr does: what went wrong is logged, and the station reports the reason from there.
    TErrorSystem::Instance().ErrorLogEnabled = true;
    try {
        SetProgramFolder(test::BuildFolder() + "bin");
        const QStringList positional = arguments.positionalArguments();
        if (positional.value(0) == "prepare" && positional.size() == 2) {
            Prepare(DatabaseOf(arguments), positional[1]);
        } else if (positional.value(0) == "run") {
            std::cout << StartStation(RunOptions(arguments))->Run() << " check-ins attempted\n";
        } else {
            std::cerr << qPrintable(arguments.helpText());
            return 2;
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "SoakStation: " << error.what() << '\n';
        return 1;
    }
}

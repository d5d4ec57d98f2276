// SampleStation PROGRAM_FOLDER DATABASE [--server HOST [--port PORT] --user NAME]
// Sets the station in APPDATA up as a kiosk on the sample congregation, and prints the kiosk's password. With
// --server, DATABASE is the name of a database on that MariaDB server, and the password is taken from MYSQL_PWD.

#include "checkin/app/options/ciStationOptions.h"
#include "checkin/frame/ciAppConfig.h"
#include "common/data/VXData.h"
#include "common/settings/VXIniFile.h"
#include "common/system/VXFolders.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTextStream>

using namespace harbane;
using namespace harbane::checkin;

namespace {

/// Returns the kiosk's password.
QString SetUpStation(const TTOLMDBSettings& database)
{
    TVXData data;
    data.Connect(database);
    database.SaveDBSettings(HB8DatabaseSection);
    WriteIniInteger(TTOLMDBSettings::FileName(), HB8DatabaseSection, "PORT", database.DBPort);

    const TAppConfiguration config;
    config.CheckAppConfigDirs();
    TStationOptions options = TStationOptions::Load(config.CIUserPrefINI);
    options.ChurchName = ReadOrganizationName(data);
    options.AllowSelfCheckIn = options.ByBarcode = options.ByPassCode = options.ByEnvelope = true;
    options.UsePrinters = true;
    options.KioskTimeOut = TStationOptions::TimeOutCount - 1; // the longest, for whoever is looking around
    options.KioskPassword = QString::number(QRandomGenerator::system()->bounded(100'000, 1'000'000));
    options.Save(config.CIUserPrefINI);

    WriteIniBool(config.CIUserPrefINI, "CIAPPCONFIG", "CLAIMTICKET_PAPER_TICKET", true);
    return options.KioskPassword;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser arguments;
    arguments.addPositionalArgument("PROGRAM_FOLDER", "The folder of the programs.");
    arguments.addPositionalArgument("DATABASE", "The SQLite file or, with --server, the database's name.");
    arguments.addOptions({{"server", "The MariaDB server.", "HOST"},
                          {"port", "The server's port.", "PORT"},
                          {"user", "The account on the server; its password is in MYSQL_PWD.", "NAME"}});
    arguments.process(application);
    try {
        // Without APPDATA these would be the user's real settings.
        const QStringList positional = arguments.positionalArguments();
        if (positional.size() != 2 || qEnvironmentVariableIsEmpty("APPDATA")
            || arguments.isSet("server") != arguments.isSet("user"))
            throw EError("usage: APPDATA=FOLDER SampleStation PROGRAM_FOLDER DATABASE [--server HOST [--port PORT] "
                         "--user NAME]");
        SetProgramFolder(positional[0]);
        TTOLMDBSettings database;
        database.DBDatabase = positional[1];
        database.RDBMS = arguments.isSet("server");
        database.DBServer = arguments.value("server");
        database.DBPort = arguments.value("port").toInt();
        database.DBUsername = arguments.value("user");
        database.DBPassword = qEnvironmentVariable("MYSQL_PWD");
        const QString password = SetUpStation(database);
        QTextStream(stdout) << "Kiosk password: " << password << '\n';
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        QTextStream(stderr) << QString::fromUtf8(error.what()) << '\n';
        return EXIT_FAILURE;
    }
}

// SampleStation PROGRAM_FOLDER DATABASE
// Sets the station in APPDATA up as a kiosk on the sample congregation, and prints the kiosk's password.

#include "checkin/app/options/ciStationOptions.h"
#include "checkin/frame/ciAppConfig.h"
#include "common/data/VXData.h"
#include "common/settings/VXIniFile.h"
#include "common/system/VXFolders.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTextStream>

using namespace harbane;
using namespace harbane::checkin;

namespace {

/// Returns the kiosk's password.
QString SetUpStation(const QString& databaseFile)
{
    TTOLMDBSettings database;
    database.DBDatabase = databaseFile;
    TVXData data;
    data.Connect(database);
    database.SaveDBSettings(HB8DatabaseSection);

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
    const QStringList arguments = QCoreApplication::arguments();
    try {
        // Without APPDATA these would be the user's real settings.
        if (arguments.size() != 3 || qEnvironmentVariableIsEmpty("APPDATA"))
            throw EError("usage: APPDATA=FOLDER SampleStation PROGRAM_FOLDER DATABASE");
        SetProgramFolder(arguments[1]);
        const QString password = SetUpStation(arguments[2]);
        QTextStream(stdout) << "Kiosk password: " << password << '\n';
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        QTextStream(stderr) << QString::fromUtf8(error.what()) << '\n';
        return EXIT_FAILURE;
    }
}

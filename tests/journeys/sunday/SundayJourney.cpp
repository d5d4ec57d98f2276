/*
 * Lays the ground for the journey's steps: it copies the built programs to a private folder, fills
 * the database with an administrator and the Reyes family, and prepares the test's own update,
 * mail and, on MariaDB, cloud servers. Without the old check-in's file the test is skipped before
 * any of this.
 */
#include "tests/journeys/sunday/SundayJourney.h"

#include "common/settings/VXIniFile.h"
#include "common/system/VXFolders.h"
#include "database/Administrator.h"

#include <QDir>
#include <QFile>

namespace harbane::test {
namespace {

const QStringList Programs{"DivazAr", "Setwise", "Migrata", "Freshen", "Postwick"};
const QStringList Libraries{"Printhold", "Pixmend", "Cloudlink", "Mailtune"};

} // namespace

void TSundayJourney::SetUp()
{
    OldFile = QDir(qEnvironmentVariable("CHECKIN_TEST_DATA")).filePath("version1.rq1db");
    // With the variable unset the path would be looked up in the working directory, so the
    // variable is tested as well.
    if (qEnvironmentVariableIsEmpty("CHECKIN_TEST_DATA") || !QFile::exists(OldFile))
        GTEST_SKIP() << "CHECKIN_TEST_DATA does not hold version1.rq1db, the old check-in's file";

    // This comes first because installation.ini is written below to ProgramFolder(), which by then
    // must be the private one.
    ASSERT_NO_FATAL_FAILURE(InstallPrograms());
    AddAdministrator(Data, AdminPassword);
    Reyes = AddFamily(Data, 10, "Reyes");
    WriteIniString(ProgramFolder() + "installation.ini", "UPDATE", "SERVER", Updates.Url("/"));
    Mail.TrustAuthority();
    if (Hosted()) {
        Cloud.Install();
        const TTOLMDBSettings& hosted = Database.Settings();
        Cloud.Databases = {TCloudService::Database("Grace Main", hosted.DBDatabase, hosted.DBServer, hosted.DBPort,
                                                   hosted.DBUsername, hosted.DBPassword)};
    }
}

void TSundayJourney::InstallPrograms()
{
    // Kept before the switch, after which ProgramFile and LibraryFile name the places of the
    // copies.
    const QString built = ProgramFolder();
    UsePrivateProgramFolder();
    for (const QString& program : Programs)
        ASSERT_TRUE(QFile::copy(built + program, ProgramFile(program))) << program.toStdString();
    for (const QString& library : Libraries)
        ASSERT_TRUE(QFile::copy(built + QFileInfo(LibraryFile(library)).fileName(), LibraryFile(library)));
}

std::optional<THttpAnswer> TSundayJourney::PublishInstalledVersion(const THttpRequest& request)
{
    if (request.Target != "/rq2url.inf")
        return THttpAnswer{404};
    const TIniFile installed(ProgramFolder() + "rq2ver.ini");
    return THttpAnswer{200, "[VERINFO]\r\nVER=" + installed.ReadString("VERSION", "VER").toUtf8()
                                + "\r\nDLVER=" + installed.ReadString("VERSION", "SYSTEMVER").toUtf8()
                                + "\r\n[SETUPINFO]\r\nURL=/setup\r\nFILE=HarbaneSetup\r\n"};
}

} // namespace harbane::test

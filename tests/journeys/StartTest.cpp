/*
 * Starts the check-in program on a test desktop and watches its windows, exit state and login
 * count. Each test begins with a fresh SQLite station database to which one administrator was
 * added. Covered are the single instance rule, a typed login, the login's place on the screen and
 * the hand-over to the set-up wizard.
 */
#include "common/settings/VXIniFile.h"
#include "common/system/VXFolders.h"
#include "database/Administrator.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestDesktop.h"

namespace harbane::test {
namespace {

const QString LoginTitle = "Harbane Check-In Login";

class Starting : public testing::Test
{
protected:
    Starting()
    {
        Data.Connect(Database.Settings());
        AddAdministrator(Data, "Sunday#2024");
        Database.SaveAsStationDatabase();
    }

    std::unique_ptr<TChildProcess> StartDivazAr() const
    {
        return Desktop.Start(ProgramFile("DivazAr"), {"-", "KIOSK"});
    }
    int Logins() { return Data.QueryValue("select logincount from ciusersecurity").toInt(); }

    TTestDatabase Database{TBackEnd::SQLite};
    TVXData Data;
    // Destroyed first, as the last member, so the desktop goes before the connection and the
    // database.
    TDesktop Desktop;
};

bool EndsQuietly(TChildProcess& program)
{
    return program.waitForFinished() && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
}

TEST_F(Starting, SecondInstanceEndsSilentlyAndOneStartsAfterTheFirstWasKilled)
{
    const auto first = StartDivazAr();
    Desktop.WaitForWindow(LoginTitle);
    EXPECT_TRUE(EndsQuietly(*StartDivazAr()));

    // A killed program cannot tidy up, so the next start must not be stopped by anything the first
    // left behind.
    first->Kill();
    // Without this wait the old window could be taken for the new one.
    ASSERT_TRUE(WaitUntil([&] { return Desktop.FindWindow(LoginTitle).isEmpty(); }));
    const auto next = StartDivazAr();
    Desktop.WaitForWindow(LoginTitle);
    Desktop.CloseWindow(LoginTitle);
    EXPECT_TRUE(EndsQuietly(*next));
    EXPECT_EQ(Logins(), 0);
}

TEST_F(Starting, TypedLoginOpensTheMainWindowWhoseFrameEndsTheProgram)
{
    const auto program = StartDivazAr();
    Desktop.WaitForWindow(LoginTitle);
    Desktop.Type("ADMIN\nSunday#2024\n");
    ASSERT_TRUE(WaitUntil([&] { return Desktop.FindWindow(LoginTitle).isEmpty(); }));
    EXPECT_EQ(Logins(), 1);

    Desktop.WaitForWindow("Harbane Check-In");
    Desktop.CloseWindow("Harbane Check-In");
    EXPECT_TRUE(EndsQuietly(*program));
    EXPECT_GT(ReadIniInteger(CheckInSettingsFolder() + "rq2forms.ini", "FormCheckInMain", "Right"), 640);
    EXPECT_EQ(ErrorLog(), "");
}

// The window manager maximises the main window only after it is shown, when the login may already be placed.
TEST_F(Starting, LoginOverAMainWindowSavedMaximisedOpensInTheMiddleOfTheScreen)
{
    WriteTestFile(CheckInSettingsFolder() + "rq2forms.ini",
                  "[FormCheckInMain]\nLeft=0\nTop=0\nRight=700\nBottom=500\nMaximized=1\n");
    const auto program = StartDivazAr();
    const QString login = Desktop.WaitForWindow(LoginTitle);
    // The screen is taken as 1024x768, so its middle is (512, 384); the offsets across and down
    // must add up to less than 40.
    const QPoint offCentre = Desktop.Geometry(login).center() - QPoint(1024 / 2, 768 / 2);
    EXPECT_LT(offCentre.manhattanLength(), 40) << offCentre.x() << ", " << offCentre.y();

    Desktop.CloseWindow(LoginTitle);
    EXPECT_TRUE(EndsQuietly(*program));
}

TEST_F(Starting, StationThatIsNotSetUpRunsTheWizardInstead)
{
    // Taken first, because ProgramFile() points into the private folder after the next line.
    const QString installed = ProgramFile("DivazAr");
    UsePrivateProgramFolder();
    ASSERT_TRUE(QFile::copy(installed, ProgramFile("DivazAr")));
    // The script leaves its mark under a relative name, so the check below also needs the program
    // folder as working directory.
    QFile::setPermissions(WriteTestFile(ProgramFile("Setwise"), "#!/bin/sh\ntouch wizard-ran\n"),
                          QFile::ReadOwner | QFile::ExeOwner);
    WriteTestFile(CheckInSettingsFolder() + "rq2userpref.ini", "[USERPREF]\nSTARTUPMODE=1\n");

    EXPECT_TRUE(EndsQuietly(*StartDivazAr()));
    EXPECT_TRUE(WaitUntil([] { return QFile::exists(ProgramFolder() + "wizard-ran"); }));
}

} // namespace
} // namespace harbane::test

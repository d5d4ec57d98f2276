/*
 * Follows a new station from its first start to a user's first login. The fixture stores the
 * database, the users and the start-up flag; then the programs run on a test desktop and are
 * driven by key presses. The check-in program ends itself, a wizard window takes its place, and
 * when that is done the login opens. Database rows and the settings file show what the journey
 * left behind.
 */
#include "common/settings/VXIniFile.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "common/text/VXPasswordHash.h"
#include "database/Administrator.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestDesktop.h"

#include <QTest>

namespace harbane::test {
namespace {

const QString WizardTitle = "Harbane Duvir Iv Ududi Reruza";
const QString LoginTitle = "Harbane Check-In Login";

/// A new station: its database holds the administrator and Bob, who is no check-in user yet.
class SettingUp : public TDatabaseTest
{
protected:
    SettingUp()
    {
        AddAdministrator(Data, "Sunday#2024");
        Data.InsertRow("csuser",
                       {{"user_id", "BOB"}, {"user_name", "Bob"}, {"pswd", HashPassword("Bob#2024")}, {"udf1", "0"}});
        Database.SaveAsStationDatabase();
        CreatePrivateFolder(CheckInSettingsFolder());
        // This flag sends the check-in program to the wizard, and the finished wizard must clear
        // it.
        WriteIniBool(CheckInSettingsFolder() + "rq2userpref.ini", "USERPREF", "STARTUPMODE", true);
    }

    TDesktop Desktop;
};
ON_BOTH_BACK_ENDS(SettingUp);

TEST_P(SettingUp, CheckInHandsOverToTheWizardWhoseFinishLetsAChosenUserIn)
{
    const auto divazAr = Desktop.Start(ProgramFile("DivazAr"), {"-", "KIOSK"});
    EXPECT_TRUE(divazAr->waitForFinished());
    Desktop.WaitForWindow(WizardTitle);

    // Next is the default button on each page, and Finish on the last; Enter does nothing while the page is not done.
    EXPECT_TRUE(WaitUntil([&] {
        // Looking for the login before each press keeps a stray Enter out of it.
        if (!Desktop.FindWindow(LoginTitle).isEmpty())
            return true;
        Desktop.Press("Return");
        QTest::qWait(400);
        return false;
    }));
    EXPECT_FALSE(ReadIniBool(CheckInSettingsFolder() + "rq2userpref.ini", "USERPREF", "STARTUPMODE"));

    Desktop.Type("BOB\nBob#2024\n");
    ASSERT_TRUE(WaitUntil([&] { return Desktop.FindWindow(LoginTitle).isEmpty(); }));
    Desktop.WaitForWindow("Harbane Check-In");
    // The inner join yields a row only once Bob has security settings, which he gets on the way
    // through the wizard.
    const auto bob = Data.QueryRow("select s.logincount, s.usersec0, s.usersec7 from ciusersecurity s"
                                   " join csuser u on u.rec_id = s.rec_id where u.user_id = 'BOB'");
    ASSERT_TRUE(bob);
    EXPECT_EQ(bob->FieldAsInteger("logincount"), 1);
    EXPECT_EQ(bob->FieldAsString("usersec0"), QString(50, '1'));
    EXPECT_EQ(bob->FieldAsString("usersec7"), QString(50, '1'));

    Desktop.CloseWindow("Harbane Check-In");
    EXPECT_EQ(ErrorLog(), "");
}

} // namespace
} // namespace harbane::test

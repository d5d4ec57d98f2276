/*
 * Takes the main window through logins that succeed, fail or lose the database, on both back ends.
 * A test queues its login entries and message answers in the order in which they will be needed,
 * and then calls Start or clicks a tile to set them off. Afterwards it checks the state held by
 * Loader, the enabled tiles and the user tables. Several tests go on to log out, or to switch to a
 * second database, within the same run.
 */
#include "common/settings/VXIniFile.h"
#include "common/text/VXPasswordHash.h"
#include "tests/checkin/app/session/TestMainWindow.h"

#include <QKeyEvent>
#include <QTreeWidget>

namespace harbane::checkin {
namespace {

using namespace test;
using testing::AllOf;

class Login : public TMainWindowTest
{
};
ON_BOTH_BACK_ENDS(Login);

// An unknown user and a wrong password get the same text.
const QString WrongData = "Check your username and password.";
const QString Disconnected = "The connection to the database was lost.";

TEST_P(Login, ThirdTryByAddressInCapitalsGetsInAndIsCounted)
{
    // So close to midnight, a date taken in another time zone could come out as the next day.
    SetNow("2024-03-10 23:30");
    // A count of null has to be treated as zero: in SQL null + 1 stays null, but 1 is expected.
    // The two failed tries must not be counted.
    Data.Execute("update ciusersecurity set logincount = null");
    WillLogIn("admin", "wrong");
    User.Answers(WrongData, "OK");
    WillLogIn("admin", "");
    User.Answers(WrongData, "OK");
    WillLogIn("ADMIN@Example.org");
    Start();

    EXPECT_THAT(TextOf(Window), AllOf(HasText("  Connected"), HasText("Logged On As: ")));
    EXPECT_TRUE(EnabledTiles().contains("User Security"));
    EXPECT_GT(Loader.DataDictionary.GetCount(), 0);
    EXPECT_EQ(Count("ciusersecurity where logincount = 1 and lastlogindate = '2024-03-10'"), 1);
}

TEST_P(Login, ThreeFailuresEndTheProgram)
{
    // The third failure brings the closing message in place of the usual one.
    for (const QString& message : {WrongData, WrongData, QString("The program will now exit.")}) {
        WillLogIn("nobody", Password);
        User.Answers(message, "OK");
    }
    Start();
    EXPECT_TRUE(Ended() && !LoggedIn());
}

TEST_P(Login, KeyThatIsHeldDownNeitherUsesAnAttemptNorCancels)
{
    User.AtNextWindow([](QWidget& form) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            // The last argument marks the event as an automatic repeat, as sent by a key still
            // held down from an earlier window.
            QKeyEvent repeated(QEvent::KeyPress, key, Qt::NoModifier, {}, true);
            QCoreApplication::sendEvent(&form, &repeated);
        }
        ASSERT_TRUE(form.isVisible());
        EnterLogin(form, AdministratorUserID, Password);
    });
    Start();
    EXPECT_TRUE(LoggedIn());
}

TEST_P(Login, ClosingTheFormAfterALogoutAdmitsNobody)
{
    WillLogIn();
    Start();
    Click(Window, "Logout");
    EXPECT_EQ(EnabledTiles(), QStringList{"Login"});
    // Logging out drops the connection as well as the login flag and the user's record.
    EXPECT_FALSE(Loader.Data.Connected() || Loader.SecuritySystem.bAppLogin || Loader.AppConfig.UserRecordID);

    User.AtNextWindow([](QWidget& form) { form.close(); });
    Click(Window, "Login");
    EXPECT_TRUE(Ended() && !LoggedIn());
}

TEST_P(Login, InactiveAccountIsToldSoAndKeepsNoRights)
{
    Data.Execute("update csuser set udf1 = '1'");
    WillLogIn();
    User.Answers("currently in-active", "OK");
    Start();
    // The password was right, so whatever was set for this user on the way must be cleared again.
    EXPECT_TRUE(Ended() && !Loader.SecuritySystem.bManageSecurity && Loader.AppConfig.UserID.isEmpty());
}

TEST_P(Login, AccountWithoutTheLoginRightIsToldSo)
{
    Data.Execute("update ciusersecurity set usersec0 = '01'");
    WillLogIn();
    User.Answers("does not allow login access", "OK");
    Start();
    EXPECT_TRUE(Ended() && !Loader.SecuritySystem.bManageSecurity);
}

TEST_P(Login, LegacyPasswordOpensTheForcedChangeOnlyOnceVerified)
{
    Data.Execute("update csuser set pswd = 'b2xk='");
    // Typing the stored value itself must not open the account.
    WillLogIn("admin", "b2xk=");
    User.Answers(WrongData, "OK");
    User.AtNextWindow([this](QWidget& form) {
        // The check for old passwords is replaced before the second try and accepts just "old".
        // Only then may the form for a new password appear.
        Loader.SecuritySystem.VerifyLegacyPassword = [](const QString& pass, const QString&) { return pass == "old"; };
        EnterLogin(form, "admin", "old");
    });
    User.AtNextWindow([](QWidget& form) {
        Type(form, "edEmail", "new@example.org");
        Type(form, "edp1", "Easter#2025");
        Type(form, "edp2", "Easter#2025");
        Click(form, "Save");
    });
    User.Answers("The password has been changed.", "OK");
    Start();

    EXPECT_EQ(Loader.AppConfig.UserEmail, "new@example.org");
    // The new password is verified against its stored hash, not compared as text.
    EXPECT_TRUE(LoggedIn() && PasswordMatches("Easter#2025", Data.QueryValue("select pswd from csuser").toString()));
}

TEST_P(Login, RememberedNameIsOfferedAgain)
{
    User.AtNextWindow([](QWidget& form) {
        Click(form, "switchRemember");
        TypeKeys(form, "admin\n" + Password + '\n');
    });
    Start();
    Click(Window, "Logout");
    // Just the password is typed, so the name must already be filled in and the cursor must be in
    // the password field.
    User.AtNextWindow([](QWidget& form) { TypeKeys(form, Password + '\n'); });
    Click(Window, "Login");
    EXPECT_TRUE(LoggedIn());
}

TEST_P(Login, FailedStatementClosesTheOpenWindowsPromptsOnceAndAsksForANewLogin)
{
    WillLogIn();
    Start();
    User.AtNextWindow([this](QWidget& users) {
        Find<QTreeWidget>(users, "lviewUsers").topLevelItem(0)->setSelected(true);
        // The fault ends with this handler, so the new login queued below runs without it.
        const TStatementFault fault(Loader.Data, 1);
        Click(users, "Edit User");
        EXPECT_FALSE(users.isVisible() || LoggedIn());
        WillLogIn();
    });
    User.Answers(Disconnected, "Continue");
    Click(Window, "User Security");

    // The new login may finish after the click has returned, so the test waits for it.
    EXPECT_TRUE(WaitUntil([&] { return LoggedIn(); }));
    EXPECT_THAT(ErrorLog(), HasText("EDatabaseError"));
}

TEST_P(Login, OpenLoginFormGetsItsConnectionBack)
{
    User.AtNextWindow([this](QWidget& form) {
        // The connection goes while the form is open. The first entry meets the failure, and after
        // Continue the second succeeds in the same form.
        Loader.Data.Disconnect();
        EnterLogin(form, "admin", Password);
        EnterLogin(form, "admin", Password);
    });
    User.Answers(Disconnected, "Continue");
    Start();
    EXPECT_TRUE(LoggedIn());
}

TEST_P(Login, UnreachableDatabaseLeadsToTheSettingsFormAndAGoodFileIsLoaded)
{
    // A database server is given a wrong password, a file database a wrong file name, so neither
    // can be opened.
    TTOLMDBSettings wrong = Database.Settings();
    (wrong.RDBMS ? wrong.DBPassword : wrong.DBDatabase).prepend("wrong");
    wrong.SaveDBSettings(HB8DatabaseSection);
    const TTestDatabase good(TBackEnd::SQLite);
    TVXData other;
    other.Connect(good.Settings());
    AddAdministrator(other, "Another#2024");

    const auto failsToConnect = [&] {
        // With a file database the failure also brings up a file dialog, which is closed without a
        // choice.
        User.Answers(Disconnected, "Continue");
        if (!wrong.RDBMS)
            User.AtNextWindow([](QWidget& fileDialog) { fileDialog.close(); });
    };
    // Giving up the first time leads to a message and another attempt; the second time the
    // settings form opens.
    failsToConnect();
    User.Answers("You must choose the database before you can continue.", "OK");
    failsToConnect();
    User.AtNextWindow([&](QWidget& form) {
        Click(form, "Local Database");
        Click(form, "Browse...");
        Click(form, "Test Connection");
        Click(form, "OK");
    });
    User.ChoosesFile(good.Settings().DBDatabase);
    WillLogIn("admin", "Another#2024");
    Start();

    EXPECT_TRUE(LoggedIn());
    EXPECT_GT(Loader.DataDictionary.GetCount(), 0);
}

TEST_P(Login, ConfigureDatabaseLoadsTheChosenDatabaseBeforeTheLogin)
{
    WillLogIn();
    Start();
    const TTestDatabase other(TBackEnd::SQLite);
    TVXData otherData;
    otherData.Connect(other.Settings());
    AddAdministrator(otherData, "Another#2024");
    // This title is put into the chosen database alone, so seeing it later shows that the
    // dictionary was loaded again.
    otherData.InsertRow("csudflbl", {{"label_id", "00007"}, {"descs", "Kids Club"}});

    User.AtNextWindow([](QWidget& form) {
        Click(form, "Local Database");
        Click(form, "Browse...");
        Click(form, "Test Connection");
        Click(form, "OK");
    });
    User.ChoosesFile(other.Settings().DBDatabase);
    WillLogIn("admin", "Another#2024");
    Click(Window, "Configure Database");

    EXPECT_TRUE(LoggedIn());
    EXPECT_EQ(Loader.Data.Settings().DBDatabase, other.Settings().DBDatabase);
    EXPECT_EQ(Loader.AppConfig.EventTitles[1], "Kids Club") << "the dictionary is the chosen database's";
    // The folder of SQL scripts must follow the new back end, even if the test began on the other
    // one.
    EXPECT_TRUE(Loader.AppConfig.SQLFolder.endsWith("sql/sqlite/"));
}

TEST_P(Login, CloseApplicationAtAFailedConnectionAsksNothingMore)
{
    WriteIniString(TTOLMDBSettings::FileName(), HB8DatabaseSection, "CURRENT_DB", "missing.hb8db");
    // This is the single answer queued: after it neither a settings form nor a login may appear.
    User.Answers(Disconnected, "Close Application");
    Start();
    EXPECT_TRUE(Ended());
}

} // namespace
} // namespace harbane::checkin

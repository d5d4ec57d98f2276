/*
 * Runs the database settings window and its embedded form against real test databases, with a
 * scripted user who answers the dialogs. Show() queues the user's steps and then opens the window;
 * Data holds the connection and outlives the window, so a test can check it afterwards. Answers
 * and file choices are queued before the action that opens their dialog.
 */
#include "common/ui/database/VXConnectionDialogs.h"
#include "common/ui/database/frmDatabaseInformation.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestLibraries.h"
#include "tests/support/ui/TestWindows.h"

namespace harbane::test {
namespace {

using testing::ElementsAre;

class DatabaseSettings : public testing::Test
{
protected:
    /// Opens the window, in which the user does `steps`.
    bool Show(const std::function<void(QWidget&)>& steps)
    {
        // The steps have to be queued first, because ShowDatabaseSettings returns only when the
        // window has been closed.
        User.AtNextWindow(steps);
        return ShowDatabaseSettings(nullptr, Data, Settings, Prompts);
    }

    static void ExpectConnected(const QWidget& window, bool connected)
    {
        EXPECT_THAT(TextOf(window), HasText(connected ? "Database Connected" : "Database Not Connected"));
    }

    // Local must stay declared before File, which is initialised from it. It is also destroyed
    // after Data, so the connection goes before the database does.
    TTestDatabase Local{TBackEnd::SQLite};
    const QString File = Local.Settings().DBDatabase;
    TVXData Data;
    TTOLMDBSettings Settings;
    TConnectionDialogs Prompts;
    TUser User;
};

TEST_F(DatabaseSettings, SwitchingTheKindDisconnectsAndOKIsRefusedUntilATestSucceeds)
{
    Local.SaveAsStationDatabase();
    EXPECT_TRUE(Show([&](QWidget& window) {
        ExpectConnected(window, true);
        // Choosing the kind that is already chosen must not drop the connection; only the real
        // switch below does.
        Click(window, "Local Database");
        EXPECT_TRUE(Data.Connected());

        Click(window, "Cloud Database");
        ExpectConnected(window, false);
        User.Answers("The database settings are not valid.", "OK");
        Click(window, "OK");

        Click(window, "Local Database");
        Click(window, "Test Connection");
        Click(window, "OK");
    }));
    EXPECT_EQ(Data.Settings().DBDatabase, File);
}

TEST_F(DatabaseSettings, BrowseSavesWithoutConnectingAndACancelledChoiceAsksNothingMore)
{
    // The result tells whether OK closed the window, not whether there is a connection: this run
    // gives false and still leaves Data connected.
    EXPECT_FALSE(Show([&](QWidget& window) {
        ExpectConnected(window, false);
        User.Answers("Choose the Harbane 8 Database", "Cancel");
        Click(window, "Test Connection");

        User.ChoosesFile(File);
        Click(window, "Browse...");
        // New settings are read from the saved section, which shows that Browse has written the
        // file's path and not just displayed it.
        EXPECT_EQ(TTOLMDBSettings(HB8DatabaseSection).DBDatabase, File);
        ExpectConnected(window, false);

        Click(window, "Test Connection");
        window.close();
    }));
    EXPECT_TRUE(Data.Connected());
}

TEST_F(DatabaseSettings, EmbeddedFormReportsItsStateAndShowsTheFileThatWorked)
{
    Settings.DBDatabase = TestFolder() + "gone.hb8db";
    Settings.SaveDBSettings(HB8DatabaseSection);
    TFormDBInformation form(Data, Settings, Prompts);
    QList<bool> states;
    QObject::connect(&form, &TFormDBInformation::ConnectionStateChanged, [&](bool state) { states += state; });

    User.Answers("The database could not be opened.", "OK");
    User.ChoosesFile(WriteTestFile("notes.txt", "no database"));
    User.Answers("You must choose the local Harbane database file", "OK");
    User.ChoosesFile(File);
    EXPECT_TRUE(form.LoadDatabaseSettings());

    // Three files are tried but only two states are reported: refusing notes.txt adds none of its
    // own.
    EXPECT_THAT(states, ElementsAre(false, true));
    EXPECT_EQ(form.GetDatabaseName(), File);
}

TEST_F(DatabaseSettings, FileThatIsShownIsTheOneThatTheNextTestOpens)
{
    Settings.DBDatabase = TestFolder() + "gone.hb8db";
    Settings.SaveDBSettings(HB8DatabaseSection);
    TFormDBInformation form(Data, Settings, Prompts);

    User.Answers("does not exist", "OK");
    // The name has the expected ending but the content is no database, so the failure comes from
    // opening the file.
    User.ChoosesFile(WriteTestFile("garbage.hb8db", QByteArray(200, 'x')));
    User.Answers("not a database", "OK");
    User.Answers("Choose the Harbane 8 Database", "Cancel");
    form.LoadDatabaseSettings();

    // Compared with the settings and not with a fixed path: what matters is that the form and the
    // next test agree on one file.
    EXPECT_EQ(form.GetDatabaseName(), Settings.DBDatabase);
}

TEST_F(DatabaseSettings, DatabaseChosenInCloudlinkIsConnected)
{
    UsePrivateProgramFolder();
    InstallTestLibrary("Cloudlink");
    const TTestDatabase hosted(TBackEnd::MariaDB);
    hosted.SaveAsStationDatabase();
    // With the settings file moved aside the station has no saved database, so the connection must
    // come from the choice made in Cloudlink.
    QFile::rename(TTOLMDBSettings::FileName(), TTOLMDBSettings::FileName() + ".chosen");

    EXPECT_TRUE(Show([&](QWidget& window) {
        Click(window, "Cloud Database");
        Click(window, "Choose Cloud Database...");
        EXPECT_THAT(TextOf(window), HasText("Database: " + hosted.Settings().DBDatabase));
        Click(window, "OK");
    }));
    EXPECT_TRUE(Data.RDBMS());
    EXPECT_THAT(LibraryCalls(), ElementsAre("ShowClientLogin HB8"));
    // Data belongs to the fixture and outlives the local hosted database, so it has to let go of
    // it here.
    Data.Disconnect();
}

} // namespace
} // namespace harbane::test

/*
 * Operates the setup wizard through its buttons and boxes, from the database page over the users
 * and the options to the review. Next stays disabled while a page is incomplete, and choices have
 * to outlast going back. Nothing is stored before Finish, so the tests watch two signs: the number
 * of rows in ciusersecurity, which is 1 for the administrator at the start, and the startup mode,
 * which goes off only with a completed save. The station settings must be in place before the form
 * is made.
 */
#include "common/settings/VXIniFile.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "database/Administrator.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestLibraries.h"
#include "tests/support/TestPrintServer.h"
#include "tests/support/ui/TestWindows.h"
#include "tools/setwise/ui/frmSetupWizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

namespace harbane::test {
namespace {

using setwise::TFormSetupWizard;

/// A station whose database holds the administrator, who has rights, and Bob, who has none yet.
class Wizard : public TDatabaseTest
{
protected:
    Wizard()
    {
        AddAdministrator(Data, "Sunday#2024");
        Data.InsertRow("csuser", {{"user_id", "BOB"}, {"user_name", "Bob"}, {"udf1", "0"}});
        Database.SaveAsStationDatabase();
        CreatePrivateFolder(CheckInSettingsFolder());
        WriteIniBool(Preferences(), "USERPREF", "STARTUPMODE", true);
        OpenWizard();
    }

    // Can be called again to replace the form with one that sees changed surroundings. Next
    // becoming enabled is the sign that the first page is ready, so the tests may click at once.
    void OpenWizard()
    {
        Form = std::make_unique<TFormSetupWizard>();
        Form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        EXPECT_TRUE(WaitUntil([this] { return NextEnabled(); }));
    }

    static QString Preferences() { return CheckInSettingsFolder() + "rq2userpref.ini"; }
    bool StartupMode() { return ReadIniBool(Preferences(), "USERPREF", "STARTUPMODE"); }
    bool NextEnabled() { return Find<QPushButton>(*Form, "btnNext").isEnabled(); }
    QTreeWidget& Users() { return Find<QTreeWidget>(*Form, "lvUsers"); }
    void Next() { Click(*Form, "btnNext"); }

    /// The user ids as shown, those ticked marked with "+".
    QStringList Ticks()
    {
        QStringList ticks;
        for (int row = 0; row < Users().topLevelItemCount(); ++row) {
            const QTreeWidgetItem* item = Users().topLevelItem(row);
            ticks.append((item->checkState(0) == Qt::Checked ? "+" : "") + item->text(1));
        }
        return ticks;
    }

    void TickUser(int row, bool ticked)
    {
        Users().topLevelItem(row)->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    }

    // Unticks the administrator, who is in the first row, so that Bob is the one user left to
    // save. The three steps lead over users and options to the review.
    void GoToReview()
    {
        Next();
        TickUser(0, false);
        Next();
        Next();
        ASSERT_EQ(Form->CurrentPage(), TFormSetupWizard::ReviewPage);
    }

    // Declared before Form and therefore destroyed after it.
    TUser User;
    std::unique_ptr<TFormSetupWizard> Form;
};
ON_BOTH_BACK_ENDS(Wizard);

TEST_P(Wizard, NextWaitsForATickedUserAndAnAgeAndGoingBackKeepsTheChoices)
{
    Next();
    EXPECT_THAT(Ticks(), testing::ElementsAre("+" + AdministratorUserID, "+BOB"));
    // With nobody ticked the page is incomplete. Reversing then ticks both users again, and
    // unticking the first row leaves Bob alone.
    Click(*Form, "btnUntagAll");
    EXPECT_FALSE(NextEnabled());
    Click(*Form, "btnReverse");
    EXPECT_TRUE(NextEnabled());
    TickUser(0, false);
    Next();

    Type(*Form, "edAge", "");
    EXPECT_FALSE(NextEnabled());
    // Switches the age option off. The empty field no longer matters, so Next is available again.
    Click(Find<QCheckBox>(*Form, "cbAuthAge"));
    EXPECT_TRUE(NextEnabled());
    Click(Find<QCheckBox>(*Form, "cbAuthHeads"));

    Click(*Form, "btnBack");
    // Both users were ticked when the page first appeared. If going back filled the list afresh,
    // the administrator's tick would return.
    EXPECT_THAT(Ticks(), testing::ElementsAre(AdministratorUserID, "+BOB"));
    Next();
    EXPECT_FALSE(Find<QCheckBox>(*Form, "cbAuthHeads").isChecked());
    Next();
    const QString review = Find<QTextBrowser>(*Form, "htmlReview").toPlainText();
    EXPECT_THAT(review, HasText("User ID: BOB - Bob \n"));
    EXPECT_THAT(review, testing::Not(HasText(AdministratorUserID)));
    EXPECT_THAT(review, HasText("Authorize Head of Household and Spouse: No"));
    EXPECT_THAT(review, HasText("Do not authorize individuals over a certain age."));

    Click(*Form, "btnFinish");
    EXPECT_TRUE(Form->Finished());
    // The administrator's existing row and a new one for Bob.
    EXPECT_EQ(Count("ciusersecurity"), 2);
    EXPECT_FALSE(StartupMode());
}

TEST_P(Wizard, ChosenPrintersOutlastGoingBackAndAreSaved)
{
    const TPrintServer printers;
    Next();
    Next();
    for (const char* box : {"cbUsePrinters", "cbEnablePrinter1", "cbEnablePrinter2"})
        Click(Find<QCheckBox>(*Form, box));
    Find<QComboBox>(*Form, "cbPrinter1").setCurrentText("Tickets");
    Find<QComboBox>(*Form, "cbPrinter2").setCurrentText("Badges");
    Next();

    // Two steps back lead from the review to the users, so Next enters the options page anew.
    // Filling the printer lists again must not lose the selection.
    Click(*Form, "btnBack");
    Click(*Form, "btnBack");
    Next();
    EXPECT_EQ(Find<QComboBox>(*Form, "cbPrinter1").currentText(), "Tickets");
    EXPECT_EQ(Find<QComboBox>(*Form, "cbPrinter2").currentText(), "Badges");
    Next();
    const QString review = Find<QTextBrowser>(*Form, "htmlReview").toPlainText();
    EXPECT_THAT(review, HasText("Printer 1:\nTickets"));
    EXPECT_THAT(review, HasText("Printer 2:\nBadges"));

    Click(*Form, "btnFinish");
    ASSERT_TRUE(Form->Finished());
    const TIniFile file(Preferences());
    EXPECT_EQ(file.ReadString("ZEBRA PRINTERS", "ZebraPrinter1"), "Tickets");
    EXPECT_EQ(file.ReadString("ZEBRA PRINTERS", "ZebraPrinter2"), "Badges");
    EXPECT_TRUE(file.ReadBool("ZEBRA PRINTERS", "UseZebra1", false));
}

TEST_P(Wizard, CancelAsksFirstAndClosingStoresNothing)
{
    GoToReview();
    User.Answers("Are you sure you want to close the Duvir iv ududi reruza?", "No");
    Click(*Form, "btnCancel");
    EXPECT_TRUE(Form->isVisible());

    User.Answers("Are you sure you want to close the Duvir iv ududi reruza?", "Close");
    Click(*Form, "btnCancel");
    EXPECT_FALSE(Form->isVisible());
    EXPECT_FALSE(Form->Finished());
    // Still the administrator's row alone; Bob was ticked but never saved.
    EXPECT_EQ(Count("ciusersecurity"), 1);
    EXPECT_TRUE(StartupMode());
}

TEST_P(Wizard, RefusedFinishIsShownAndLeavesTheWizardOpenWithNothingStored)
{
    // Makes the database itself refuse Bob's new row. The two back ends need different trigger
    // syntax, but both raise the same text, which the wizard has to show.
    Data.Execute(GetParam() == TBackEnd::SQLite
                     ? "create trigger refuse_rights before insert on ciusersecurity"
                       " begin select raise(abort, 'rights refused'); end"
                     : "create trigger refuse_rights before insert on ciusersecurity for each row"
                       " signal sqlstate '45000' set message_text = 'rights refused'");
    GoToReview();
    User.Answers("rights refused", "OK");
    Click(*Form, "btnFinish");

    EXPECT_TRUE(Form->isVisible());
    // The user stays on the review page with the choices intact and can try again.
    EXPECT_EQ(Form->CurrentPage(), TFormSetupWizard::ReviewPage);
    EXPECT_EQ(Count("ciusersecurity"), 1);
    EXPECT_TRUE(StartupMode());
}

TEST_P(Wizard, CloudDatabaseIsChosenFromTheSavedLoginsList)
{
    if (GetParam() == TBackEnd::MariaDB)
        GTEST_SKIP() << "The station has to start on a local file to switch to a hosted one.";
    UsePrivateProgramFolder();
    InstallTestLibrary("Cloudlink");
    // The settings form looks for the library when it is made.
    OpenWizard();
    // A second database with an administrator but without Bob, so the user list tells which of the
    // two the wizard is reading.
    const TTestDatabase hosted(TBackEnd::MariaDB);
    TVXData hostedData;
    hostedData.Connect(hosted.Settings());
    AddAdministrator(hostedData, "Sunday#2024");
    hosted.SaveAsStationDatabase();
    // Moves the saved login aside, so that no settings file lies under its usual name when the
    // remote option is clicked.
    QFile::rename(TTOLMDBSettings::FileName(), TTOLMDBSettings::FileName() + ".chosen");

    Click(*Form, "rbDBRemote");
    // Choosing the remote option is not enough; Next waits until a database has been picked
    // through the library.
    EXPECT_FALSE(NextEnabled());
    Click(*Form, "btnRQEnterSettings");
    EXPECT_THAT(LibraryCalls(), testing::ElementsAre("ShowClientDatabases HB8"));
    EXPECT_TRUE(NextEnabled());
    Next();
    // Bob exists in the local database only. His absence shows that the users were read from the
    // hosted one.
    EXPECT_THAT(Ticks(), testing::ElementsAre("+" + AdministratorUserID));
    Next();
    Next();
    EXPECT_THAT(Find<QTextBrowser>(*Form, "htmlReview").toPlainText(),
                HasText("Database: " + hosted.Settings().DBDatabase));
}

} // namespace
} // namespace harbane::test

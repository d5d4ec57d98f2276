/*
 * Drives the report manager as a user would, through its windows, against both database back ends;
 * two further tests run without the fixture. The fixture stores the station's database and
 * preferences and adds users with different rights, then AsUser opens the manager and runs a
 * test's steps inside it. Answers to dialogs are queued before the click that opens them, in the
 * order in which the windows appear. After the manager closes, the tests look at the rows in the
 * database or at what reached the storage and the service of shared reports.
 */
#include "checkin/frame/ciAppConfig.h"
#include "common/bindings/VXLibrary.h"
#include "common/net/VXStorage.h"
#include "common/settings/VXIniFile.h"
#include "common/system/VXFiles.h"
#include "common/ui/controls/VXImage.h"
#include "common/ui/theme/VXThemeStyle.h"
#include "reports/engine/ui/uPreviewControl.h"
#include "reports/manager/ui/frmBaseOptions.h"
#include "reports/manager/ui/frmPrintPreview.h"
#include "reports/manager/ui/frmReportManager.h"
#include "reports/manager/ui/uPrintholdLoader.h"
#include "reports/writer/ui/frmReportWriter.h"
#include "reports/writer/ui/frmWriterCommands.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestProcess.h"
#include "tests/support/TestReportsService.h"
#include "tests/support/TestStorageServer.h"
#include "tests/support/ui/TestWindows.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QScopeGuard>
#include <QSplitter>
#include <QTest>

namespace harbane::test {
namespace {

using namespace reports;
using namespace testing;

class ReportManager : public TDatabaseTest
{
protected:
    ReportManager()
    {
        // The manager opens its own connection, separate from Data, so it has to find the test's
        // database in the station's settings.
        Database.SaveAsStationDatabase();
        checkin::TAppConfiguration config;
        config.CheckAppConfigDirs();
        // Switched on for the fixture, since most tests press the tools that it shows; the test of
        // the option writes false over it before opening the manager.
        WriteIniBool(config.CIUserPrefINI, "CIAPPCONFIG", "EDIT_REPORT_TOOLS", true);
        // Positions 22 to 24 of the second rights text: print, copy and edit, delete.
        AddUser("ann000001", "111");
        AddUser("bob000001", "100");
        AddUser("cy000001", "111");
    }

    // The 22 zeros fill positions 0 to 21, so the first character of reportRights lands at
    // position 22. "100" therefore grants printing alone, and "11111" reaches on to position 26.
    void AddUser(const QString& userID, const QString& reportRights)
    {
        const int recID = Data.InsertRow("csuser", {{"user_id", userID}, {"user_name", userID.left(3)}});
        Data.InsertRow("ciusersecurity",
                       {{"rec_id", recID}, {"usersec0", QString("1")}, {"usersec1", QString(22, '0') + reportRights}});
    }

    /// Opens the manager as `userID` on the badges, and lets `steps` work in it.
    void AsUser(const QString& userID, const std::function<void(TFormReportManager&)>& steps)
    {
        // Queued before RunReportManager, which opens the window. A failed ASSERT inside steps
        // returns from steps only, so the reject below still closes the manager.
        User.AtNextWindow([&](QWidget& window) {
            auto& manager = dynamic_cast<TFormReportManager&>(window);
            auto& categories = Find<QListWidget>(window, "lviewReportList");
            // value(0) is null when no category has the name, and then no item becomes current.
            categories.setCurrentItem(categories.findItems("Name Badges", Qt::MatchExactly).value(0));
            steps(manager);
            manager.reject();
        });
        // The last argument is a category id; left empty, it opens the manager with the whole list
        // of categories.
        RunReportManager({}, userID, {});
    }

    /// The one event that a roster can be run for.
    void AddWorshipEvent()
    {
        Data.InsertRow("csreftbl",
                       {{"tbl_name", QString("WORSHIP")}, {"tbl_id", QString("W1")}, {"descs", QString("Early")}});
    }

    static void SelectCategory(TFormReportManager& manager, const QString& name)
    {
        auto& categories = Find<QListWidget>(manager, "lviewReportList");
        categories.setCurrentItem(categories.findItems(name, Qt::MatchExactly).value(0));
    }

    static void SelectReport(TFormReportManager& manager, const QString& name)
    {
        auto& reports = Find<QListWidget>(manager, "lvReportList");
        reports.setCurrentItem(reports.findItems(name, Qt::MatchExactly).value(0));
    }

    // An empty text means that no report is current, so a comparison with a name fails instead of
    // reading a null item.
    static QString SelectedReport(TFormReportManager& manager)
    {
        const QListWidgetItem* item = Find<QListWidget>(manager, "lvReportList").currentItem();
        return item ? item->text() : QString();
    }

    static QImage SamplePicture(TFormReportManager& manager)
    {
        return Find<TVXImage>(manager, "ReportSampleImage").Picture();
    }

    // Suits any dialog with these two fields, and finishes it with OK, so nothing more can be
    // entered in it afterwards.
    static void EnterDetails(QWidget& dialog, const QString& name, const QString& description)
    {
        Type(dialog, "reportName", name);
        Type(dialog, "reportDescription", description);
        Click(dialog, "OK");
    }

    // Triggers the action itself, without opening the menu it belongs to.
    void RenameReport(TFormReportManager& manager) { manager.findChild<QAction*>("mnuEditReportInfo")->trigger(); }

    /// Gives the design's first object that holds a text the words; false when it has none.
    static bool WriteInFirstText(TReportWriterWindow& design, const QString& words)
    {
        for (TComponent* each : design.Document().Report().Descendants())
            if (each->Kind().Find(u"Text")) {
                // Set through the document and not on the component, so that the change counts as
                // a modification of the design, which the test of the refused save relies on.
                design.Document().SetProperty({each}, "Text", words);
                return true;
            }
        return false;
    }

    TUser User;
};
ON_BOTH_BACK_ENDS(ReportManager);

// One copy passes through three users: ann makes, renames and chooses it, bob lacks the right to
// change it, cy has the right but does not own it, and ann at last deletes it. The order matters,
// as each part works on the row left by the one before.
TEST_P(ReportManager, CopyIsRenamedMadeTheDefaultAndDeletedByItsOwnerOnly)
{
    // The id is given in capitals, while the row in csuser has small letters; the query on
    // createdby further down expects the small ones.
    AsUser("ANN000001", [&](TFormReportManager& manager) {
        Find<QListWidget>(manager, "lvReportList").clearSelection();
        User.Answers("Please select a report first.", "OK");
        Click(manager, "btnCloneSystemReport");

        SelectReport(manager, "Name Tag 4x2 Style 1");
        EXPECT_FALSE(SamplePicture(manager).isNull());
        // Three windows are queued for one click: the dialog, the message that its first OK with
        // an empty name brings up while the dialog is still open, and the writer once the details
        // are accepted.
        User.AtNextWindow([&](QWidget& dialog) {
            EXPECT_TRUE(TextOf(dialog).contains("Enter the name and description for the report."));
            // The empty name keeps the dialog open, which is why EnterDetails can go on in the
            // same window.
            Type(dialog, "reportName", "");
            Click(dialog, "OK"); // neither may be empty
            EnterDetails(dialog, "Our Tag", "With the church's logo");
        });
        User.Answers("Enter the information for the new report.", "OK");
        User.AtNextWindow([&](QWidget& writer) {
            // The copy opens in the report writer, where the church makes it its own.
            EXPECT_EQ(writer.windowTitle(), "Harbane Report Writer - Our Tag");
            auto& design = dynamic_cast<TReportWriterWindow&>(writer);
            ASSERT_TRUE(WriteInFirstText(design, "Grace Chapel"));
            EXPECT_TRUE(design.Save());
            design.reject();
        });
        Click(manager, "btnCloneSystemReport");
        EXPECT_EQ(SelectedReport(manager), "Our Tag");
        EXPECT_TRUE(SamplePicture(manager).isNull()) << "a copy has no sample picture, and shows none";

        User.AtNextWindow([&](QWidget& dialog) { EnterDetails(dialog, "Harvest Tag", "For the festival"); });
        RenameReport(manager);
        // Works on the report selected at this point, the renamed copy, and it is what makes bob's
        // manager open on "Harvest Tag".
        manager.OptionForm()->SetDefaultReport();
    });
    // Renaming leaves the creator as it was; the rights checks for the other users depend on that.
    EXPECT_EQ(Count("csreportlist where reportname = 'Harvest Tag' and system = 2 and createdby = 'ann000001'"), 1);
    EXPECT_TRUE(Data.QueryValue("select reportdata from csreportlist where reportname = 'Harvest Tag'")
                    .toByteArray()
                    .contains("Grace Chapel"))
        << "the writer saved into the copy's row";

    // Bob's "100" has zeros for editing and deletion, so he is stopped by the missing right,
    // before ownership comes into it.
    AsUser("bob000001", [&](TFormReportManager& manager) {
        EXPECT_EQ(SelectedReport(manager), "Harvest Tag") << "the default of the category";
        User.Answers("does not allow this action", "OK");
        RenameReport(manager);
        User.Answers("does not allow this action", "OK");
        Click(manager, "btnDeleteReport");
    });
    // Cy's "111" passes the check of rights, so the messages here are the ones about reports of
    // other users.
    AsUser("cy000001", [&](TFormReportManager& manager) {
        User.Answers("do not allow you to edit reports created by other users", "OK");
        RenameReport(manager);
        User.Answers("do not allow you to edit reports created by other users", "OK");
        manager.findChild<QAction*>("mnuEditReportLayout")->trigger();
        User.Answers("do not allow you to delete reports created by other users", "OK");
        Click(manager, "btnDeleteReport");
    });
    // Counted after both refusals: the report still has its name and its row.
    EXPECT_EQ(Count("csreportlist where reportname = 'Harvest Tag'"), 1);

    AsUser("ann000001", [&](TFormReportManager& manager) {
        User.AtNextWindow([](QWidget& writer) {
            EXPECT_EQ(writer.windowTitle(), "Harbane Report Writer - Harvest Tag") << "her own copy opens";
            dynamic_cast<QDialog&>(writer).reject();
        });
        // The button edits the layout as its menu's first item does.
        Click(manager, "btnDesignReport");
        User.Answers("delete the selected report created by ann000001", "Delete");
        Click(manager, "btnDeleteReport");
        // With the default gone, the selection falls back to this report of the category.
        EXPECT_EQ(SelectedReport(manager), "Name Badge 4x2 Style 1");
    });
    EXPECT_EQ(Count("csreportlist where reportname = 'Harvest Tag'"), 0);
}

// Ann's rights would allow copying, editing and deleting, so the hidden buttons are the work of
// the station option alone.
TEST_P(ReportManager, ToolsThatChangeReportsFollowTheStationOption)
{
    checkin::TAppConfiguration config;
    WriteIniBool(config.CIUserPrefINI, "CIAPPCONFIG", "EDIT_REPORT_TOOLS", false);
    AsUser("ann000001", [&](TFormReportManager& manager) {
        // isVisibleTo tells whether the button would show when the manager is shown, so the check
        // does not hang on the window being on the screen.
        for (const char* tool : {"btnCloneSystemReport", "btnDesignReport", "btnDeleteReport", "btnShareReport"})
            EXPECT_FALSE(Find(manager, tool).isVisibleTo(&manager)) << tool;
        EXPECT_TRUE(Find(manager, "btnReportKey").isVisibleTo(&manager));
        // Sample pictures are for those who hold the developer token.
        EXPECT_FALSE(Find(manager, "btnDumpThumb").isVisibleTo(&manager));
    });
}

TEST_P(ReportManager, WindowsTakeTheStationsThemeAndLeaveTheHostsAlone)
{
    checkin::TAppConfiguration config;
    WriteIniInteger(config.CIUserPrefINI, "STYLE", "SKININDEX", 8);
    // Stands for a window of the program that calls the library. It has no style of its own, so
    // style() gives the application's, and a theme set on the whole application would be noticed
    // here.
    QWidget host;
    const QStyle* hostStyle = host.style();
    AsUser("ann000001", [&](TFormReportManager& manager) {
        EXPECT_EQ(manager.palette().color(QPalette::WindowText), Qt::white) << "Office 2016 Dark";
        EXPECT_NE(manager.style(), hostStyle);
        // The report-kind key is drawn in the window's colours, not in the host's dark ones.
        auto& keyPicture = Find(manager, "imgReportKeyImage1");
        const QImage shown = keyPicture.grab().toImage();
        // The background is taken from the picture's own palette, so the drawing is measured
        // against the colour it really lies on.
        EXPECT_GE(StrongestContrast(shown, shown.rect(), keyPicture.palette().color(QPalette::Window)), 4.5);
    });
    EXPECT_EQ(host.style(), hostStyle);
}

TEST(ReportList, DefaultReportsPictureStandsOutOnTheListInADarkTheme)
{
    TThemeStyle style({}, TThemeScope::OwnWindows);
    style.SetAppSkin(8); // Office 2016 Dark, whose lists are light
    QListWidget list;
    style.ApplyTo(&list);
    // The host program has the same dark theme, whose text is white.
    const QPalette hostPalette = QApplication::palette();
    // Set up before the palette is changed, so the application gets its old colours back however
    // the test ends; a dark palette left behind would spoil later tests.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(hostPalette); });
    QApplication::setPalette(list.palette());
    list.setIconSize({24, 24});
    auto* item = new QListWidgetItem(ReportKindIcon(checkin::TReportKind::Standard, true), "Room Roster", &list);
    list.resize(300, 100);
    list.show();

    const QRect row = list.visualItemRect(item);
    // As wide as the icon and no wider. With the caption inside the rectangle, the contrast of
    // "Room Roster" could pass for that of the picture.
    const QRect picture(row.left(), row.top(), 24, row.height());
    EXPECT_GE(StrongestContrast(list.viewport()->grab().toImage(), picture, list.palette().color(QPalette::Base)), 4.5)
        << "the report's own picture beside the star";
}

TEST_P(ReportManager, CategoryPanelKeepsTheWidthItWasLeftWith)
{
    AsUser("ann000001", [&](TFormReportManager& manager) {
        auto& splitter = Find<QSplitter>(manager, "splitterLeft");
        // The sizes of the panels leave out the handle: with a width of 900 and a handle of 5,
        // this asks for 300 and 595.
        splitter.setSizes({300, splitter.width() - 300 - splitter.handleWidth()});
    });
    AsUser("ann000001", [&](TFormReportManager& manager) {
        // Lets the pending layout events run, so that the sizes read next are the settled ones.
        QCoreApplication::processEvents();
        // This is a second manager window, so the 300 must have been stored when the first one
        // closed.
        EXPECT_EQ(Find<QSplitter>(manager, "splitterLeft").sizes().value(0), 300);
    });
}

TEST_P(ReportManager, ClickedReportShowsItsOwnDescriptionAndPicture)
{
    AsUser("ann000001", [&](TFormReportManager& manager) {
        auto& categories = Find<QListWidget>(manager, "lviewReportList");
        categories.setCurrentItem(categories.findItems("Rooms", Qt::MatchExactly).value(0));
        auto& reports = Find<QListWidget>(manager, "lvReportList");
        // Taken before the click, from the report that the category opens on, to compare with the
        // picture after it.
        const QImage first = SamplePicture(manager);
        QListWidgetItem* second = reports.findItems("Rooms and Events", Qt::MatchExactly).value(0);
        ASSERT_TRUE(second);
        // A real click instead of SelectReport, so the path from the mouse to the description is
        // covered. The list gets its mouse events on the viewport, and visualItemRect is given in
        // the viewport's coordinates.
        QTest::mouseClick(reports.viewport(), Qt::LeftButton, {}, reports.visualItemRect(second).center());

        EXPECT_EQ(SelectedReport(manager), "Rooms and Events");
        EXPECT_THAT(Find<QLabel>(manager, "lbReportDesc").text().toStdString(), HasSubstr("events"));
        EXPECT_FALSE(SamplePicture(manager).isNull());
        EXPECT_NE(SamplePicture(manager), first);
    });
}

TEST_P(ReportManager, KeyExplainsEveryReportPictureAndTheDefaultMark)
{
    AsUser("ann000001", [&](TFormReportManager& manager) {
        User.AtNextWindow([](QWidget& legend) {
            EXPECT_EQ(legend.windowTitle(), "Report Key Information");
            const QString text = TextOf(legend);
            for (const char* caption : {" Advanced Report", " Standard Report", " User Report", " Downloaded Report",
                                        " Default Report", "click the \"Copy Report\" button."})
                EXPECT_TRUE(text.contains(caption)) << caption;
            // One picture for each of the four kinds of report and one for the default mark.
            EXPECT_EQ(legend.findChildren<TKindPicture*>().size(), 5);
            dynamic_cast<QDialog&>(legend).reject();
        });
        Click(manager, "btnReportKey");
    });
}

TEST_P(ReportManager, LabelTemplatesPreviewInTheirCategories)
{
    AsUser("ann000001", [&](TFormReportManager& manager) {
        EXPECT_EQ(Find<QLabel>(manager, "lbCatDesc").text(), "The badges that are printed at check-in.");
        auto& categories = Find<QListWidget>(manager, "lviewReportList");
        for (const char* category : {"Name Badges", "Claim Tickets", "Drop-Off Item Tags"}) {
            categories.setCurrentItem(categories.findItems(category, Qt::MatchExactly).value(0));
            ASSERT_TRUE(Find(manager, "btnPrint").isEnabled()) << category;
            // Starts as false for each category, so a preview that does not open fails the check
            // instead of keeping the result of the category before.
            bool shown = false;
            User.AtNextWindow([&](QWidget& preview) {
                shown = TextOf(preview).contains("of 1");
                dynamic_cast<QDialog&>(preview).reject();
            });
            Click(manager, "btnPrint");
            EXPECT_TRUE(shown) << category;
        }
    });
}

TEST_P(ReportManager, RosterRefusesAnEmptyChoiceOfEvents)
{
    AddWorshipEvent();
    AsUser("ann000001", [&](TFormReportManager& manager) {
        SelectCategory(manager, "Checked In");
        SelectReport(manager, "Room Roster");
        auto& events = Find<QListWidget>(manager, "lvEventList");
        // The row added above is the sole event, so untagging leaves nothing chosen and reversing
        // chooses exactly this one.
        ASSERT_EQ(events.count(), 1);
        // The refused print leaves the manager open with its choice as it was, and the same window
        // goes on to print once the event is tagged.
        Click(manager, "eventsUntagAll");
        User.Answers("Please select at least one event!", "OK");
        Click(manager, "btnPrint");
        Click(manager, "eventsReverseTag");
        EXPECT_EQ(events.item(0)->checkState(), Qt::Checked);
        User.AtNextWindow([](QWidget& preview) {
            EXPECT_TRUE(TextOf(preview).contains("of 1"));
            dynamic_cast<QDialog&>(preview).reject();
        });
        Click(manager, "btnPrint");
    });
}

TEST_P(ReportManager, APageOfTheRosterChangedInTheWriterIsWhatItsPreviewShows)
{
    Data.InsertRow("csreftbl",
                   {{"tbl_name", QString("WORSHIP")}, {"tbl_id", QString("W1")}, {"descs", QString("Early")}});
    AsUser("ann000001", [&](TFormReportManager& manager) {
        auto& categories = Find<QListWidget>(manager, "lviewReportList");
        categories.setCurrentItem(categories.findItems("Checked In", Qt::MatchExactly).value(0));
        SelectReport(manager, "Room Roster");
        // Untagging first gives a known state, so the reversal tags the event whatever was ticked
        // when the report was selected.
        Click(manager, "eventsUntagAll");
        Click(manager, "eventsReverseTag");
        User.AtNextWindow([&](QWidget& window) {
            auto& preview = dynamic_cast<TFormPrintPreview&>(window);
            // Queued from inside the preview, because the writer is the next window to open once
            // actEdit is triggered.
            User.AtNextWindow([](QWidget& design) {
                auto& writer = dynamic_cast<TReportWriterWindow&>(design);
                // A writer opened from a preview has a settings file and restrictions of its own:
                // the page may be changed, but neither the report's data nor the number of pages
                // by adding one.
                EXPECT_TRUE(writer.Host().SettingsFile.endsWith("raradiraruz.ini"));
                EXPECT_TRUE(writer.Host().Restrictions.Has(TDesignerRestriction::DontEditReportData));
                EXPECT_TRUE(writer.Host().Restrictions.Has(TDesignerRestriction::DontCreatePage));
                EXPECT_TRUE(WriteInFirstText(writer, "Written by hand"));
                // Saving comes before closing, so the writer has no open changes to ask about, and
                // the edited page can go back to the preview.
                writer.Commands()["SaveCmd"]->trigger();
                writer.close();
            });
            preview.findChild<QAction*>("actEdit")->trigger();
            QStringList texts;
            // Reads the text items of the first page from the preview's document, not from the
            // picture on the screen, so the match is exact.
            for (const TTextItem* text : preview.Preview().Pages().Pages.at(0).All<TTextItem>())
                texts << text->Text;
            EXPECT_TRUE(texts.contains("Written by hand")) << texts.join('|').toStdString();
            preview.reject();
        });
        Click(manager, "btnPrint");
    });
}

// AsUser does not fit here, since it passes no category and then looks for "Name Badges", which is
// not in this list.
TEST_P(ReportManager, UserSecurityCategoryAloneOrNoneWhenItIsUnknown)
{
    User.AtNextWindow([&](QWidget& window) {
        auto& categories = Find<QListWidget>(window, "lviewReportList");
        ASSERT_EQ(categories.count(), 1);
        EXPECT_EQ(categories.item(0)->text(), "User Security");
        dynamic_cast<QDialog&>(window).reject();
    });
    RunReportManager({}, "ann000001", "47");

    // An unknown category ends in a message, with no manager window; that is why an answer is
    // queued and no steps.
    User.Answers("Your user security rights do not allow reporting.", "OK");
    RunReportManager({}, "ann000001", "4711");
}

// The kill statements leave out connection_id(), the test's own connection, so Data stays usable
// while the manager's connection is cut. The failure is first met by the print, and a second
// manager then has to work without any repair.
TEST_P(ReportManager, StoppedDatabaseIsToldAndTheManagerOpensAgain)
{
    if (GetParam() != TBackEnd::MariaDB)
        GTEST_SKIP() << "a local file does not go away under an open connection";
    AsUser("ann000001", [&](TFormReportManager& manager) {
        // The server ends the library's connection, as it does when it stops.
        for (const TRecord& other : Data.Query("select id from information_schema.processlist "
                                               "where db = database() and id <> connection_id()"))
            Data.Execute("kill " + other.FieldAsString("id"));
        QString told;
        User.AtNextWindow([&](QWidget& message) {
            told = TextOf(message);
            Click(message, "OK");
        });
        Click(manager, "btnPrint");
        // The text needs the title "Print Preview" first and the word after it in either case, as
        // the wording between them comes from the database library.
        EXPECT_THAT(told.toStdString(), ContainsRegex("Print Preview\n.*[Cc]onnection"));
        // The failed print must not leave the button disabled, or the user could not try again.
        EXPECT_TRUE(Find(manager, "btnPrint").isEnabled());
    });

    bool shown = false;
    AsUser("ann000001", [&](TFormReportManager& manager) {
        User.AtNextWindow([&](QWidget& preview) {
            shown = TextOf(preview).contains("of 1");
            dynamic_cast<QDialog&>(preview).reject();
        });
        Click(manager, "btnPrint");
    });
    EXPECT_TRUE(shown) << "the manager works again once the database is back";
}

// The copy's row exists before the connection is cut, so what is at stake is the design in the
// open writer. The first save is refused and keeps the document modified; the second one stores it
// from the same window.
TEST_P(ReportManager, ASaveThatTheDatabaseRefusesKeepsTheChangesAndWorksOnceItIsBack)
{
    if (GetParam() != TBackEnd::MariaDB)
        GTEST_SKIP() << "a local file does not go away under an open connection";
    AsUser("ann000001", [&](TFormReportManager& manager) {
        SelectReport(manager, "Name Tag 4x2 Style 1");
        User.AtNextWindow([&](QWidget& dialog) { EnterDetails(dialog, "Our Tag", "With the church's name"); });
        User.AtNextWindow([&](QWidget& writer) {
            auto& design = dynamic_cast<TReportWriterWindow&>(writer);
            ASSERT_TRUE(WriteInFirstText(design, "Grace Chapel"));

            // The server ends the library's connection, as it does when it stops.
            for (const TRecord& other : Data.Query("select id from information_schema.processlist "
                                                   "where db = database() and id <> connection_id()"))
                Data.Execute("kill " + other.FieldAsString("id"));
            // The answer has to be waiting before Save, which shows the message and returns false
            // after it is closed.
            User.Answers("The report could not be saved. Your changes are still open.", "OK");
            EXPECT_FALSE(design.Save());
            EXPECT_TRUE(design.Document().IsModified());

            // Nothing reconnects by hand between the two saves, so the save itself has to open the
            // lost connection again.
            EXPECT_TRUE(design.Save()) << "the database is back";
            EXPECT_FALSE(design.Document().IsModified());
            design.reject();
        });
        Click(manager, "btnCloneSystemReport");
    });
    // Checks the row as well, since a cleared modified mark alone would not prove that the design
    // was stored.
    EXPECT_TRUE(Data.QueryValue("select reportdata from csreportlist where reportname = 'Our Tag'")
                    .toByteArray()
                    .contains("Grace Chapel"));
}

TEST(ReportLibrary, FailedConnectionEndsTheCallAndTheLibraryOpensAgain)
{
    TTOLMDBSettings settings(HB8DatabaseSection);
    settings.RDBMS = true;
    // Port 1 on the local machine, where no database server is expected, makes the connection fail
    // without needing a server to stop.
    settings.DBServer = "127.0.0.1";
    settings.DBPort = 1;
    settings.DBDatabase = "nothing";
    settings.SaveDBSettings(HB8DatabaseSection);

    TUser user;
    for (const char* exportName : {"LoadCheckInReportManager", "LoadUserSecurityReport"}) {
        // Made anew in each round, so the second export runs after a failed connection and after
        // the library has been released once.
        TSuiteLibrary library("Printhold");
        auto& show = library.Bind<void(const char16_t*, const char16_t*, const char16_t*)>(exportName);
        library.Initialize();
        // One answer for each call: the export has to tell the user and then return, with no
        // manager window following.
        user.Answers("Cannot connect to the database.", "OK");
        show(nullptr, u"ann", u"47");
    }
}

// The user has "111", which ends at position 24, so rating and sharing are refused, while opening
// the shared reports fails earlier, for want of an installation to talk to.
TEST_P(ReportManager, SharedReportCommandsSayWhatStopsThem)
{
    AsUser("ann000001", [&](TFormReportManager& manager) {
        User.Answers("Shared reports are not set up for this installation.", "OK");
        Click(manager, "btnReportTemplates");
        SelectReport(manager, "Name Badge 4x2 Style 1");
        User.Answers("does not allow this action", "OK"); // rating needs its own right
        Click(manager, "btnRateReport");
        User.Answers("does not allow this action", "OK"); // and so does sharing
        Click(manager, "btnShareReport");
    });
}

/// The storage and the service of shared reports, with the program folder pointed at them.
struct TSharedLibrary
{
    TSharedLibrary()
    {
        // Comes first, so that the settings written by the two Install calls go into the private
        // folder and not the one other tests use.
        UsePrivateProgramFolder();
        Storage.Install("shared-reports");
        Service.Install();
        // The storage server of the tests takes the same value for both keys.
        Bucket.AccessKeyID = Bucket.SecretAccessKeyID = TStorageServer::AccessKey;
        // The bucket has to be there before the manager shares, since that only puts objects into
        // it.
        Bucket.CreateBucket("shared-reports");
    }

    /// The package of the report shared `nth`, fetched from the bucket into the test folder.
    QString Package(int nth)
    {
        // An nth beyond the list gives an empty id and a package called just ".hb8rpt", so callers
        // check the number of reports first.
        const QString package = TestFolder() + Service.Reports.value(nth).ReportGUID + ".hb8rpt";
        // A local variable, closed on return, so the whole package is on the disk before a tool
        // opens it by its path.
        QFile file(package);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The object's key is the bare file name, the report's id with ".hb8rpt", without the test
        // folder.
        Bucket.DownloadObject("shared-reports", QFileInfo(package).fileName(), file);
        return package;
    }

    const TStorageServer Storage;
    TReportsService Service;
    // Needs the endpoint of the running server, so Storage has to stay declared above it.
    TStorageService Bucket{Storage.Endpoint()};
};

TEST_P(ReportManager, SharedBadgeReachesTheStorageWithItsTemplateAndTheService)
{
    TSharedLibrary library;
    // Five ones fill positions 22 to 26. The three that ann has are not enough, as sharing needs a
    // right of its own.
    AddUser("dee000001", "11111");

    AsUser("dee000001", [&](TFormReportManager& manager) {
        SelectReport(manager, "Name Badge 4x2 Style 1");
        User.Answers("Are you sure you want to share the selected report", "Yes");
        User.AtNextWindow([](QWidget& details) {
            EXPECT_TRUE(TextOf(details).contains("Keywords will make finding the report for other users easier."));
            Type(details, "reportKeywords", "badge, allergies");
            Click(details, "Share");
        });
        User.Answers("The selected report has been shared successfully.", "OK");
        Click(manager, "btnShareReport");
    });

    ASSERT_EQ(library.Service.Reports.size(), 1);
    const auto& shared = library.Service.Reports[0];
    EXPECT_EQ(shared.ReportName, "Name Badge 4x2 Style 1");
    EXPECT_EQ(shared.Keywords, "badge, allergies");
    const QString package = library.Package(0);
    // unzip -Z1 prints one name per line, and the lists are compared in order, so the sequence of
    // the entries counts too.
    EXPECT_EQ(QString(ToolOutput("unzip", {"-Z1", package})).split('\n', Qt::SkipEmptyParts),
              QStringList({"HB8ReportData.ini", "hb8rpt_Name Badge 4x2 Style 1.fr3", shared.ReportGUID + ".png"}));
    checkin::TAppConfiguration config;
    EXPECT_EQ(ToolOutput("unzip", {"-p", package, "hb8rpt_Name Badge 4x2 Style 1.fr3"}),
              ReadFileBytes(config.ReportsFilePath + "NameBadge4x2Style1.fr3"));
    // The picture is stored twice, inside the package and as an object of its own beside it.
    EXPECT_TRUE(library.Bucket.CheckObject("shared-reports", shared.ReportGUID + ".png"));
    const QString picture =
        WriteTestFile("shared.png", ToolOutput("unzip", {"-p", package, shared.ReportGUID + ".png"}));
    // zbarimg ends with 4 when it finds no code in the picture, so any other result, a code read
    // or a file it cannot open, fails here.
    EXPECT_EQ(RunTool("zbarimg", {"-q", picture}).ExitCode, 4) << "no code of the church can be read from it";
}

TEST_P(ReportManager, RosterChangedInTheWriterIsSharedWithTheChange)
{
    TSharedLibrary library;
    AddUser("dee000001", "11111");
    AddWorshipEvent();

    AsUser("dee000001", [&](TFormReportManager& manager) {
        SelectCategory(manager, "Checked In");
        SelectReport(manager, "Room Roster");
        User.AtNextWindow([&](QWidget& dialog) { EnterDetails(dialog, "Our Roster", "By room, with allergies"); });
        User.AtNextWindow([&](QWidget& writer) {
            auto& design = dynamic_cast<TReportWriterWindow&>(writer);
            // The ampersand has a purpose: the template is XML and must hold it as "&amp;", so a
            // text written unescaped, or escaped twice, would be found out.
            ASSERT_TRUE(WriteInFirstText(design, "Rooms & Helpers"));
            EXPECT_TRUE(design.Save());
            design.reject();
        });
        Click(manager, "btnCloneSystemReport");
        ASSERT_EQ(SelectedReport(manager), "Our Roster");
        // The roster refuses to run without an event, so the events are tagged before the report
        // is shared.
        Click(manager, "eventsTagAll");

        User.Answers("Are you sure you want to share the selected report", "Yes");
        User.AtNextWindow([](QWidget& details) { Click(details, "OK"); });
        User.Answers("The selected report has been shared successfully.", "OK");
        Click(manager, "btnShareReport");
    });

    ASSERT_EQ(library.Service.Reports.size(), 1);
    const QString package = library.Package(0);
    // Read back from the row and not rebuilt, so the packed template is compared byte for byte
    // with what the writer saved.
    const QByteArray saved =
        Data.QueryValue("select reportdata from csreportlist where reportname = 'Our Roster'").toByteArray();
    EXPECT_TRUE(saved.contains("Rooms &amp; Helpers")) << saved.left(400).constData();
    EXPECT_EQ(ToolOutput("unzip", {"-p", package, "hb8rpt_Our Roster.fr3"}), saved);
}

} // namespace
} // namespace harbane::test

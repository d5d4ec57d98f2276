// The three windows on the sample congregation, with a real print server and the databases' own clients.

#include "checkin/checkin/checkout/ui/ciCardFlow.h"
#include "checkin/checkin/checkout/ui/frmCheckOutCardView.h"
#include "checkin/checkin/checkout/ui/frmCheckOutListView.h"
#include "checkin/checkin/checkout/ui/frmMassCheckOut.h"
#include "checkin/checkin/labels/ciBadgeTicketData.h"
#include "checkin/checkin/labels/ciReportListLoader.h"
#include "checkin/frame/grids/ciGridSettings.h"
#include "checkin/people/authorization/ciAuthorization.h"
#include "common/grid/ui/VXGrid.h"
#include "common/settings/VXIniFile.h"
#include "common/system/VXFiles.h"
#include "common/ui/controls/VXImage.h"
#include "database/Congregation.h"
#include "tests/checkin/fixture/TestStation.h"
#include "tests/support/TestPdf.h"
#include "tests/support/TestPrintServer.h"
#include "tests/support/ui/TestWindows.h"

#include <QTest>

namespace harbane::test {
namespace {

using namespace checkin;
using namespace testing;

// Lobby checks families in and Desk runs the windows under test, each station on its own
// connection to one database. The members lean on each other in the order of their declaration:
// the clock and the people come first, then room and event, the stations, and what is built on
// Desk. Form is declared after Services, so the window is destroyed before anything it was given.
class CheckOutWindows : public TDatabaseTest
{
protected:
    CheckOutWindows()
    {
        // Both stations print badges to a printer named "Badges", the name that the reprint test
        // later has the print server reject.
        for (TTestStation* station : {&Lobby, &Desk}) {
            station->Config.SQLFolder = BuildFolder() + "bin/sql/" + Data.Dialect().Name() + '/';
            station->Config.ZebraPrinter1 = "Badges";
        }
        // There is no where clause on the update, so every scheduled event gets this badge.
        Data.Execute("update cieventschedule set badgeid = (select reportid from csreportlist"
                     " where reportfile = 'NameBadge4x2Style1.fr3')");
    }

    // First names have to be unique in the sample people: the first match is taken, and an unknown
    // name gives an empty string instead of a failure.
    QString ID(const QString& firstName)
    {
        return RowTexts(Data, "select ind_id from csind where first_name = :name", {{"name", firstName}}).value(0);
    }

    // Zoë is an O'Brien too but is left out here, which leaves her free for the tests that need a
    // child brought in separately or by a neighbour.
    TSessionCodes CheckInOBriens() { return Lobby.CheckIn(ID("Seán"), {ID("Liam"), ID("Maeve")}, Class); }

    // The new window is built before the one in Form is destroyed, so two may exist for a moment.
    // The null parent leaves the unique_ptr as the only owner. A failed ASSERT in here returns
    // from Open only, and the test goes on.
    template <class TForm>
    void Open(auto&&... arguments)
    {
        Form = std::make_unique<TForm>(arguments..., nullptr);
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        QCoreApplication::processEvents();
    }

    /// Runs the steps in the list view and in the card view, and clears the logs in between.
    void InBothViews(const std::function<void()>& steps)
    {
        Open<TFormCheckOutV2>(Services);
        steps();
        // The card view repeats the same steps with the same people, so rows left by the list view
        // would spoil the counts and the log queries. Settings and authorizations are not reset,
        // so steps that change them must put them back themselves.
        for (const QString table : {"cicheckin", "cicheckinevents", "cicheckoutlog", "cicheckoutsignlog"})
            Data.Execute("delete from " + table);
        // Failures without this trace come from the run in the list view.
        SCOPED_TRACE("card view");
        Open<TFormCheckOutCardView>(Services);
        steps();
    }

    // Null unless the card view is open, which the tests use to tell the two views apart.
    TCardFlow* Flow() { return Form->findChild<TCardFlow*>(); }
    // The bulk check-out window is read through the same grid name, so Shown and Untag work on it
    // as well.
    TGridModel& Grid() { return Find<TGrid>(*Form, "gridTableCheckedIn").Model(); }
    QTreeWidget& Adults() { return Find<QTreeWidget>(*Form, "adults"); }
    QImage AdultPicture() { return Find<TVXImage>(Find(*Form, "guardianPicture"), "img").Picture(); }

    /// The first names on the screen, with "+" after those that are tagged.
    QString Shown()
    {
        QStringList names;
        const auto add = [&](const QString& name, bool tagged) {
            names += name.section(' ', 0, 0) + (tagged ? "+" : "");
        };
        if (Flow()) {
            for (const TCheckedInCard* card : Flow()->Cards())
                add(card->TextName(), card->Checked());
        } else {
            for (const int record : Grid().Records())
                add(Grid().Record(record).FieldAsString("Name"), Grid().IsTagged(record));
        }
        return names.join(' ');
    }

    // Clicking Barcode first makes this work from any search mode. A test that wants to know
    // whether the window is still ready for a scan uses TypeKeys directly.
    void Scan(const QString& keys)
    {
        Click(*Form, "Barcode");
        TypeKeys(*Form, keys + '\n');
    }

    /// Makes that row or card the current one, tags everybody and selects one of its adults.
    void HandTo(const QString& adult, int position = 0)
    {
        if (Flow())
            Click(*Flow()->Cards().at(position));
        else
            Grid().SetFocusedRecord(Grid().Records().at(position));
        // Cards arrive untagged while rows found by a search arrive tagged, so tagging everybody
        // brings both views to the same state.
        Click(*Form, "tagAll");
        // The adult is matched by the start of the text, so a first name is enough. An adult who
        // is not listed makes at(0) fail.
        Adults().setCurrentItem(Adults().findItems(adult, Qt::MatchStartsWith).at(0));
    }

    void Untag(int position)
    {
        if (Flow())
            Flow()->Cards().at(position)->SetChecked(false);
        else
            Grid().SetTagged(Grid().Records().at(position), false);
    }

    // Has to be called before the click on the check-out button, because the question comes up
    // while that click is still being handled.
    void Confirms() { User.Answers("Confirm Check Out", "Continue and Check Out"); }

    // Finds an enabled command by the end of its text in the menu that is open now. It throws when
    // there is no menu, or when the command is absent or disabled, and the reprint test counts on
    // that.
    static QAction& Command(const QString& caption)
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            throw EError("No menu is open.");
        // The menu is closed before the caller triggers the command, so that windows opened by the
        // command do not compete with a popup.
        menu->close();
        for (QAction* command : menu->actions()) {
            if (command->text().endsWith(caption) && command->isEnabled())
                return *command;
        }
        throw EError("The menu does not offer " + caption);
    }

    // Asks the database through its command line client, on a connection of its own, and so sees
    // only what has been committed. Both clients yield one line per row with "|" between the
    // columns: sqlite3 does so by itself, and the tabs of mariadb are replaced.
    QString ClientOutput(const QString& sql)
    {
        const TTOLMDBSettings& db = Database.Settings();
        if (!db.RDBMS)
            return ToolOutput("sqlite3", {db.DBDatabase, sql}).trimmed();
        // --no-defaults keeps option files on the machine from changing the output, and -N leaves
        // out the column names.
        return ToolOutput("mariadb", {"--no-defaults", "-N", "-h" + db.DBServer, "-P" + QString::number(db.DBPort),
                                      "-u" + db.DBUsername, "--password=" + db.DBPassword, db.DBDatabase, "-e", sql})
            .trimmed()
            .replace('\t', '|');
    }

    // The comma operator sets the clock before the people are added, and being the first member
    // makes this happen before the room, the event and the stations exist.
    const TSampleFamily OBriens = (SetNow("2024-03-10 09:15"), AddCongregation(Data, 11));
    const int Room = AddRoom(Data, {.RoomName = "Ark", .Capacity = 20});
    const int Class = AddEvent(Data, "Class", {Room});
    TTestStation Lobby{Database.Settings(), "Lobby"};
    TTestStation Desk{Database.Settings(), "Desk"};
    TReportLoader Catalogue{Desk.Data, Desk.Config};
    TBadgeTicketData Labels{Desk.Data, Desk.Config, Desk.ClaimTickets, Catalogue};
    THBProfileLoader Profiles;
    TCheckOutServices Services{Desk.Data, Desk.Config, Desk.Dictionary, Desk.ClaimTickets, Labels, Profiles};
    std::unique_ptr<QWidget> Form;
    TUser User;
};
ON_BOTH_BACK_ENDS(CheckOutWindows);

TEST_P(CheckOutWindows, ClaimTicketsScannedInTurnCheckTheirFamiliesOut)
{
    const TPrintServer printers;
    // Lobby has to print for this test, as the scanned codes are read from the tickets that its
    // check-ins send to the print server.
    Lobby.Services.Labels = &Labels;
    // Call this right after a check-in, since the next one puts another ticket at the end of the
    // jobs.
    const auto codeOnLastTicket = [&] { return PdfBarcodes(printers.Jobs().last().Pdf).value(0); };

    InBothViews([&] {
        Desk.ClaimTickets.UseClaim = true;
        const QString session = CheckInOBriens().SessionID;
        const QString obriens = codeOnLastTicket();
        Lobby.CheckIn(ID("Anna"), {ID("Emil")}, Class);
        const QString muellers = codeOnLastTicket();

        Scan(obriens);
        EXPECT_EQ(Shown(), Flow() ? "Liam Maeve" : "Liam+ Maeve+");
        HandTo("Renée");
        EXPECT_FALSE(AdultPicture().isNull());
        Confirms();
        Click(*Form, "checkOut");

        EXPECT_EQ(Shown(), "");
        EXPECT_EQ(Adults().topLevelItemCount(), 0);
        EXPECT_FALSE(Find(*Form, "checkOut").isEnabled());
        // The union drops duplicates, so a single line with Emil shows that both O'Brien children
        // are gone from both tables.
        EXPECT_EQ(ClientOutput("select hbpersonid from cicheckin union select hbpersonid from cicheckinevents"),
                  ID("Emil"));
        const QString logged =
            QString("%1|Desk|admin|2024-03-10 09:15:00.000|Class|%2").arg(ID("Renée"), QString::number(Room));
        // The join gives one line for each child, and both must name the same adult, station,
        // user, time, event and room.
        EXPECT_THAT(ClientOutput("select authorizedid, kioskcheckout, checkedoutby, checkedout, eventdesc, roomid"
                                 " from cicheckoutlog join cicheckoutlogevents using (hbpersonid, checkinsessionid)"
                                 " where checkinsessionid = '"
                                 + session + "'")
                        .split('\n'),
                    ElementsAre(logged, logged));

        // Barcode is not clicked again, so this passes only if the window still takes scans after
        // a check-out.
        TypeKeys(*Form, muellers + '\n');
        EXPECT_THAT(Shown(), HasText("Emil"));
    });
}

TEST_P(CheckOutWindows, EverySearchFindsTheFamilyAndForgetsTheAdultsBefore)
{
    InBothViews([&] {
        CheckInOBriens();
        for (const QString search : {"Room", "Event", "Security Code"}) {
            // The reaction is set up before the click, because the dialog opens inside it.
            User.AtNextWindow([](QWidget& dialog) {
                EXPECT_FALSE(Find(dialog, "btnOK").isEnabled());
                Find<QListWidget>(dialog, "items").setCurrentRow(0);
                Click(dialog, "OK");
            });
            Click(*Form, search);
            EXPECT_EQ(Shown(), "Liam+ Maeve+") << search.toStdString();
            // A code that finds nobody empties the screen, so the next search cannot pass on what
            // the last one left there.
            Scan("NOBODY");
        }
        // The apostrophe must reach the query as plain text, and a part of the surname in small
        // letters has to be enough.
        User.AtNextWindow([](QWidget& dialog) { Type(dialog, "text", "o'b\n"); });
        Click(*Form, "Name");
        EXPECT_EQ(Shown(), "Liam+ Maeve+");

        Scan("=K" + OBriens.KeyFob);
        HandTo("Seán", 1);
        EXPECT_THAT(TextOf(*Form), AllOf(HasText("for: Maeve O'Brien"), HasText("2 Individuals Checked In")));

        // Without its SQL files the search fails. The family shown before must then vanish with
        // its adults and picture, or somebody could be checked out from an outdated screen. The
        // folder is put back for the run in the second view.
        const QString folder = std::exchange(Desk.Config.SQLFolder, "missing/");
        User.Answers("could not be completed", "OK");
        Scan("ABC123");
        Desk.Config.SQLFolder = folder;
        EXPECT_EQ(Shown(), "");
        EXPECT_EQ(Adults().topLevelItemCount(), 0);
        EXPECT_TRUE(AdultPicture().isNull());
        EXPECT_THAT(TextOf(*Form), Not(HasText("Maeve")));
    });
}

TEST_P(CheckOutWindows, CheckInTimesSortAsTimesAndNotAsText)
{
    // As text, "01:05:00 PM" would come first.
    for (const auto& [time, adult, child] : {std::tuple("2024-03-10 13:05", "Seán", "Liam"),
                                             {"2024-03-10 09:15", "Seán", "Zoë"},
                                             {"2024-03-10 10:30", "Jürgen", "Emil"}}) {
        SetNow(time);
        Lobby.CheckIn(ID(adult), {ID(child)}, Class);
    }
    Open<TFormCheckOutV2>(Services);
    // OK with no name typed lists everybody who is checked in, ordered by name. That differs from
    // the order of check-in, which was Liam, Zoë, Emil.
    User.AtNextWindow([](QWidget& dialog) { Click(dialog, "OK"); });
    Click(*Form, "Name");
    ASSERT_EQ(Shown(), "Emil+ Liam+ Zoë+");

    Grid().SetSort(TSortKey{"gtCheckedInTime"});
    // The times are 09:15 for Zoë, 10:30 for Emil and 13:05 for Liam.
    EXPECT_EQ(Shown(), "Zoë+ Emil+ Liam+");
}

TEST_P(CheckOutWindows, NeighboursSpouseGetsHerOwnChildButNotTheFriends)
{
    InBothViews([&] {
        Scan(Lobby.CheckIn(ID("Jürgen"), {ID("Emil"), ID("Zoë")}, Class).SecurityCode);
        HandTo("Anna");
        // Emil and Zoë are both tagged, but the message names only the child Anna may not take.
        // One such child stops the whole check-out, so Emil stays too.
        User.Answers("Anna Müller is not authorized to check out: Zoë O'Brien.", "OK");
        Click(*Form, "checkOut");
        EXPECT_EQ(Shown(), "Emil+ Zoë+");

        Untag(1);
        // The permission is withdrawn while Anna is already selected. The refusal must follow
        // without a new search, so the check cannot rest on what was loaded with the screen.
        ASSERT_TRUE(SetAuthorization(Data, ID("Emil"), ID("Anna"), false));
        User.Answers("not authorized to check out: Emil Müller.", "OK");
        Click(*Form, "checkOut");
        EXPECT_EQ(Count("cicheckin"), 2);

        // Granting it again also leaves it in place for the second view, because InBothViews does
        // not reset authorizations.
        ASSERT_TRUE(SetAuthorization(Data, ID("Emil"), ID("Anna"), true));
        Confirms();
        Click(*Form, "checkOut");
        EXPECT_THAT(RowTexts(Data, "select hbpersonid from cicheckin"), ElementsAre(ID("Zoë")));
        // Zoë was untagged and is still checked in. The card view keeps her card, while the list
        // view ends up empty.
        EXPECT_EQ(Shown(), Flow() ? "Zoë" : "");
    });
}

TEST_P(CheckOutWindows, WhoeverIsStillCheckedInStaysOnTheScreen)
{
    InBothViews([&] {
        Scan(CheckInOBriens().SecurityCode);
        // The cards are checked out from the last to the first.
        HandTo("Seán", Flow() ? 0 : 1);
        User.Answers("Confirm Check Out", "Cancel Check Out");
        Click(*Form, "checkOut");
        EXPECT_EQ(Shown(), "Liam+ Maeve+");

        // The space at the end matters: without it the text would also match the delete from
        // cicheckinevents.
        const TStatementFault fault(Desk.Data, "delete from cicheckin ");
        // The fault strikes the first person to be checked out, who is Liam in the list and Maeve
        // among the cards. HandTo made the other one current, so the current person leaves and the
        // list of adults must become empty.
        const QString stays = Flow() ? "Maeve" : "Liam";
        Confirms();
        User.Answers("could not be saved for: " + stays, "OK");
        Click(*Form, "checkOut");
        EXPECT_EQ(Shown(), stays + '+');
        EXPECT_EQ(Adults().topLevelItemCount(), 0);
    });
}

TEST_P(CheckOutWindows, PadRefusesADotAndStoresASignature)
{
    Data.Execute("update cieventschedule set usesignature = 1");
    // Draws a zigzag from (20, 20) through (280, 60) and (20, 100) to (280, 140). The pixels
    // tested at the end are worked out from these points.
    const auto sign = [](QWidget& pad) {
        QWidget& paper = Find(pad, "signature");
        QTest::mousePress(&paper, Qt::LeftButton, {}, {20, 20});
        for (const QPoint point : {QPoint(280, 60), QPoint(20, 100), QPoint(280, 140)})
            QTest::mouseMove(&paper, point);
        QTest::mouseRelease(&paper, Qt::LeftButton);
    };

    InBothViews([&] {
        Scan(Lobby.CheckIn(ID("Seán"), {ID("Maeve")}, Class).SecurityCode);
        HandTo("Renée");
        Confirms();
        User.AtNextWindow([&](QWidget& pad) {
            sign(pad);
            // Clear has to drop the whole drawing. If any of it remained, the single click that
            // follows would be added to a valid signature and not be refused as a dot.
            Click(pad, "Clear");
            Click(pad, "signature");
            EXPECT_THAT(TextOf(pad), AllOf(HasText("Renée"), HasText("does not seem to be valid")));
            EXPECT_FALSE(Find(pad, "btnOK").isEnabled());
            // Leaving the pad cancels the check-out, so Maeve stays checked in and tagged for the
            // second try.
            QTest::keyClick(&pad, Qt::Key_Escape);
        });
        Click(*Form, "checkOut");
        EXPECT_EQ(Shown(), "Maeve+");
        EXPECT_EQ(Count("cicheckin"), 1);

        Confirms();
        User.AtNextWindow([&](QWidget& pad) {
            sign(pad);
            // The pad grows after the signature is drawn, and the strokes must still be stored
            // where they were made.
            pad.resize(pad.size() + QSize(40, 40));
            QCoreApplication::processEvents();
            Click(pad, "Continue");
        });
        Click(*Form, "checkOut");

        const QByteArray stored = Data.QueryValue("select signature from cicheckoutsignlog").toByteArray();
        // An outside decoder reads the stored bytes, which shows that they are a JPEG that other
        // programs can open.
        const QImage seen = QImage::fromData(ToolOutput("djpeg", {"-bmp"}, stored));
        ASSERT_FALSE(seen.isNull());
        // At x = 150 the first stroke is halfway from (20, 20) to (280, 60), at y = 40, and the
        // second is at y = 80. So (150, 40) is ink and (150, 60) is blank paper between them. JPEG
        // blurs edges, hence limits and not exact values.
        EXPECT_LT(qGray(seen.pixel(150, 40)), 80);
        EXPECT_GT(qGray(seen.pixel(150, 60)), 200);
    });
}

TEST_P(CheckOutWindows, ReprintsReachThePrinterOrSayThatTheyDidNot)
{
    TPrintServer printers;
    // Lobby is not given Labels here, so this check-in prints nothing and the first job counted is
    // a reprint.
    const QString code = CheckInOBriens().SecurityCode;
    // Looks only at the jobs added since its last call. The counter moves on before the
    // comparison, so one mismatch does not shift the next call.
    auto expectJobs = [&, seen = qsizetype(0)](const QStringList& texts) mutable {
        const QList<TSpooledJob> jobs = printers.Jobs().mid(seen);
        seen += jobs.size();
        ASSERT_EQ(jobs.size(), texts.size());
        for (qsizetype i = 0; i < jobs.size(); ++i)
            EXPECT_THAT(PdfText(jobs[i].Pdf), AllOf(HasText(texts[i]), HasText(code)));
    };

    Open<TFormCheckOutV2>(Services);
    Scan(code);
    HandTo("Seán", 1);
    // The three answers give two jobs, one job and none: Liam and Maeve, then Maeve alone, whose
    // row HandTo made the current one.
    for (const QString choice : {"Print all badges for the check in session.",
                                 "Print a single badge for the selected person.", "Cancel, do not print."}) {
        User.Answers("Print Check-In Badges and Receipts", choice);
        Click(*Form, "printBadges");
        Command("Print Check-In Badge").trigger();
    }
    Click(*Form, "printBadges");
    Command("Print Item Tags").trigger();
    Click(*Form, "claimTickets");
    Command("Print Claim Ticket").trigger();
    expectJobs({"Liam", "Maeve", "Maeve", "Diaper Bag", "CLAIM TICKET"});

    Open<TFormCheckOutCardView>(Services);
    Scan(code);
    const auto print = [&](const QString& what) {
        // The signal is emitted by hand in place of a right click on the second card, which is
        // Maeve's.
        emit Flow()->Cards().at(1)->customContextMenuRequested({});
        Command(what + " for Maeve O'Brien").trigger();
    };
    for (const QString what : {"Badge", "Claim Receipt", "Item Tags"})
        print(what);
    expectJobs({"Maeve", "CLAIM TICKET", "Diaper Bag"});

    printers.RejectJobs("Badges");
    User.Answers("Printing Failed", "OK");
    print("Badge");
    // With printing switched off the badge command can no longer be reached, and the EError comes
    // from Command.
    Desk.Config.UsePrinters = false;
    EXPECT_THROW(print("Badge"), EError);
}

TEST_P(CheckOutWindows, ProfilesMessagesAndETicketsGoToTheRightPeople)
{
    QStringList calls;
    // All three callbacks write to one list, so the final check covers the order of the calls as
    // well as their targets.
    Profiles.ShowProfile = [&](const QString& indID) { calls += indID; };
    Services.ShowSendMessage = [&](const QString& to, QWidget* owner) {
        EXPECT_EQ(owner, Form.get());
        calls += to;
    };
    Services.SendETicket = [&](const QString& to, const QString& code, const QString&) { calls += to + ' ' + code; };
    // With the first name as the only address, the recipient in the log shows whose address was
    // used.
    Data.Execute("update csind set email1 = first_name, email2 = '', email3 = ''");
    const QString code = CheckInOBriens().SecurityCode;

    Open<TFormCheckOutV2>(Services);
    Scan(code);
    HandTo("Renée", 1);
    for (const QString button : {"viewIndividual", "viewAdult", "sendMessage"})
        Click(*Form, button);
    // sendMessage, the last button clicked above, opened this menu. claimTickets then opens the
    // one from which Seán is chosen.
    Command("Renée").trigger();
    Click(*Form, "claimTickets");
    Command("Seán").trigger();

    EXPECT_THAT(calls, ElementsAre(ID("Maeve"), ID("Renée"), "Renée", "Seán " + code));
}

TEST_P(CheckOutWindows, ChosenFieldsAreSavedAndLeaveTheChosenAdultSelected)
{
    InBothViews([&] {
        Scan(CheckInOBriens().SecurityCode);
        HandTo("Renée");
        Click(*Form, "Choose Verification Fields");
        Click(*Form, Flow() ? "untagAllFields" : "tagAllFields");
        Click(*Form, Flow() ? "saveFields" : "Save Verification Fields");

        EXPECT_EQ(Adults().columnCount(), Flow() ? 2 : 10);
        EXPECT_EQ(ReadIniString(Desk.Config.CIUserPrefINI, "SELECT FIELDS", "VERIFY_SELECTED").count('~'),
                  Flow() ? 0 : 8);
        // Changing the fields changes the columns of the list, and Renée must still be selected
        // afterwards. With no selection at(0) would fail.
        EXPECT_THAT(Adults().selectedItems().at(0)->text(0), HasText("Renée"));
    });
}

TEST_P(CheckOutWindows, LastAdultsColumnFillsTheListButIsSavedAtItsOwnWidth)
{
    Open<TFormCheckOutV2>(Services);
    Scan(CheckInOBriens().SecurityCode);
    QTreeWidget& adults = Adults();
    ASSERT_EQ(adults.topLevelItemCount(), 2);
    EXPECT_EQ(adults.header()->length(), adults.viewport()->width());

    // The widths are read while the window is open, since closing it is what saves them.
    QList<int> shown;
    for (int column = 0; column < adults.columnCount(); ++column)
        shown += adults.columnWidth(column);
    Form->close();

    const QList<int> saved = LoadVerifyColumnWidths(Desk.Config);
    ASSERT_EQ(saved.size(), shown.size());
    EXPECT_EQ(saved.mid(0, saved.size() - 1), shown.mid(0, shown.size() - 1));
    // The last column was stretched to fill the list. Saving that width would lose the column's
    // own, so the stored value has to be the smaller one.
    EXPECT_LT(saved.last(), shown.last());
}

TEST_P(CheckOutWindows, DamagedPictureCostsOnlyItsOwnCardThePicture)
{
    Data.Execute("update cspicture set pict = :junk where owner_id = :id",
                 {{"junk", QByteArray(100, 'x')}, {"id", ID("Liam")}});
    Open<TFormCheckOutCardView>(Services);
    Scan(CheckInOBriens().SecurityCode);

    // Pictures arrive after the cards do. Maeve's card comes second, so waiting for hers shows
    // that Liam's damaged one did not stop the loading.
    ASSERT_TRUE(WaitUntil([&] { return !Flow()->Cards().at(1)->Picture().isNull(); }));
    EXPECT_TRUE(Flow()->Cards().at(0)->Picture().isNull());
    EXPECT_THAT(Flow()->Cards().at(0)->TextEvent(), ElementsAre("Class 09:00 AM-10:00 AM Ark"));
}

TEST_P(CheckOutWindows, BulkTakesOnlyThoseWhoWereListedAndTagged)
{
    // Signatures are required for the event, yet no pad is expected below, as bulk check-out does
    // not ask for any.
    Data.Execute("update cieventschedule set usesignature = 1");
    CheckInOBriens();
    Lobby.CheckIn(ID("Anna"), {ID("Emil")}, Class);
    Open<TFormMassCheckOut>(Desk.Data, Desk.Config);
    // Zoë is checked in after the window has made its list of Emil, Liam and Maeve. Untag(1) then
    // takes the tag off Liam.
    Lobby.CheckIn(ID("Seán"), {ID("Zoë")}, Class);
    Untag(1);

    {
        // The fault ends with this block, so the second try runs undisturbed. After the failure
        // every row and tag must be as before, ready for that try.
        const TStatementFault fault(Desk.Data, "delete from cicheckinevents");
        Confirms();
        User.Answers("Check Out Failed", "OK");
        Click(*Form, "checkOut");
        EXPECT_EQ(Shown(), "Emil+ Liam Maeve+");
    }
    Confirms();
    Click(*Form, "checkOut");
    // Emil and Maeve are gone. Liam was untagged and Zoë was not on the list, so both are still
    // checked in, and the fresh list shows them tagged.
    EXPECT_EQ(Shown(), "Liam+ Zoë+");
}

} // namespace
} // namespace harbane::test

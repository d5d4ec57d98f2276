/*
 * Drives the check-in part of a person's page as a user would, with clicks, typed keys and
 * simulated scans, and checks what reaches the database and the next check-in. Windows open
 * modally inside a click, so a test first queues what the user will do in them and only then
 * clicks. The page itself only collects most changes; the fixture's Save passes them to
 * TProfileSave and afterwards marks the page as saved. Further tests cover rights, layout, the
 * visit history with its printout, and the envelope number dialog.
 */
#include "checkin/checkin/checkout/ciCheckOut.h"
#include "checkin/frame/security/ciRights.h"
#include "checkin/people/ciCheckInRecord.h"
#include "checkin/people/ciMembershipSettings.h"
#include "checkin/people/profile/envelope/ui/frmEnvelopeNumber.h"
#include "checkin/people/profile/save/ciProfileSave.h"
#include "checkin/people/profile/settings/ui/ciCheckInDataFrame.h"
#include "checkin/people/profile/settings/ui/ciCheckInHistoryFrame.h"
#include "common/grid/ui/VXGrid.h"
#include "tests/checkin/fixture/TestStation.h"
#include "tests/support/TestDatabaseClient.h"
#include "tests/support/TestPdf.h"
#include "tests/support/TestPrintServer.h"
#include "tests/support/ui/TestWindows.h"

namespace harbane::test {
namespace {

using namespace checkin;
using testing::ElementsAre;
using testing::IsEmpty;

class CheckInSettings : public TCheckInTest
{
protected:
    // Builds a new page each time, replacing an earlier one, so a test can change Services or
    // Rights and open again. The ID is kept for Save, which stores the changes under that person.
    void Open(const QString& indID)
    {
        Page.emplace(TCheckInFrameContext{Lobby.Data, Lobby.Config, Lobby.Dictionary, Rights, Lobby.Hub, Services},
                     [] { return "Tom Lee"; });
        Page->resize(800, 900);
        Page->show();
        Page->LoadData(indID, Lees.FamilyID);
        IndID = indID;
    }

    void Save()
    {
        // If the save throws, MarkSaved is not reached. The page then still holds its changes, and
        // a second Save can store them.
        TProfileSave(Lobby.Data, Lobby.Config, Lobby.Dictionary, Settings)
            .SaveProfileChanges(IndID, {.CheckIn = Page->Changes()});
        Page->MarkSaved();
    }

    bool Enabled(const QString& name) { return Find(*Page, name).isEnabled(); }
    QString Shown(const QString& field) { return Find<QLineEdit>(*Page, field).text(); }
    // Item 0 assigns a generated pass code and item 1 asks for a typed one. The popup is closed
    // before its action is triggered, so that it is not still open when the action shows a dialog.
    void PickFromPassCodeMenu(int item)
    {
        Click(*Page, "Assign Pass Code");
        auto& menu = Find<QMenu>(*Page, "passCodeMenu");
        menu.close();
        menu.actions()[item]->trigger();
    }

    // Only queues the typing, so call it before the click that opens the dialog. The lambda copies
    // its arguments because it runs after this method has returned. Selecting everything first
    // makes the typed text replace what the field already holds.
    void UserTypes(const QString& text, const QString& button)
    {
        User.AtNextWindow([=](QWidget& dialog) {
            dialog.findChild<QLineEdit*>()->selectAll();
            TypeKeys(dialog, text);
            Click(dialog, button);
        });
    }

    // Reads one column from top to bottom, in the order in which the tree holds its rows.
    static QStringList ColumnOf(const QWidget& window, const QString& listName, int column)
    {
        QStringList texts;
        for (QTreeWidgetItemIterator item(&Find<QTreeWidget>(window, listName)); *item; ++item)
            texts.append((*item)->text(column));
        return texts;
    }

    THBSettings Settings;
    TRights Rights = TRights::From(TRightsStrings(true));
    // The person that the next search returns. The lambda below reads it at the time of the
    // search, so a test can set it while a dialog is open.
    QString Found;
    TCheckInFrameServices Services{.ScanKey = [this](const QString& text) { Lobby.Scanner.KeyPressed(text); },
                                   .SearchIndividualID = [this](QWidget*) { return Found; }};
    QString IndID;
    // Created by Open and empty until then. It is declared after Services and Rights, which it is
    // given, so that it is destroyed before them.
    std::optional<TIndividualCheckInInformation> Page;
    TUser User;
};
ON_BOTH_BACK_ENDS(CheckInSettings);

TEST_P(CheckInSettings, ScannedKeyFobIsLinkedAndThenWorksAtTheKiosk)
{
    const QString code = "123456789012345678";
    Lobby.Config.ActiveFormType = TActiveFormType::aftKiosk;
    Open(Lees.Mother);

    // Four scans in a row: a free fob, one that is in use, a code that is no key fob, and the free
    // one again. The invalid scan must disable saving, and a valid one must enable it again.
    User.AtNextWindow([&](QWidget& dialog) {
        TypeKeys(dialog, "=K" + code + "\n");
        // The padding brings the code to 18 characters, the length of the free code above.
        TypeKeys(dialog, "=K" + Lees.KeyFob.leftJustified(18));
        EXPECT_THAT(TextOf(dialog), HasText("is in use"));
        TypeKeys(dialog, "*S" + Lees.Son);
        EXPECT_FALSE(Find(dialog, "save").isEnabled());
        TypeKeys(dialog, "=K" + code + "\n");
        Click(dialog, "save");
    });
    User.Answers("is not valid", "OK");
    Click(*Page, "Link Key Fob");
    Save();

    TScanOutcome scan;
    // Connected before the scan, since the result arrives only as a signal. Tying it to the page
    // ends the connection when the page goes.
    QObject::connect(&Lobby.Hub, &TMessageHub::ScanResult, &*Page, [&](const TScanOutcome& read) { scan = read; });
    Lobby.Scanner.KeyPressed("=K" + code);
    EXPECT_EQ(scan.ReturnData, Lees.Mother);

    // The word is accepted with a capital letter too; the pass code test types it in lower case.
    UserTypes("Yes", "OK");
    Click(*Page, "Unlink Key Fob");
    EXPECT_EQ(Page->Changes().KeyFobCode, QString());
}

TEST_P(CheckInSettings, PassCodeIsFreeAndGoesOnlyAfterATypedYes)
{
    Open(Lees.Mother);
    UserTypes(Lees.PassCode, "Save");
    // The code belongs to another member of the family, so the mother is refused it and the page
    // stays unchanged.
    User.Answers('"' + Lees.PassCode + "\" is already assigned", "OK");
    PickFromPassCodeMenu(1);
    EXPECT_FALSE(Page->DataChanged());

    // Types 21 characters, of which the field keeps the first 20.
    UserTypes("123456789012345678901", "Save");
    PickFromPassCodeMenu(1);
    EXPECT_EQ(Shown("passCode"), "12345678901234567890");

    // The order matters: the first two attempts must leave the pass code in place, so that the
    // third has something to remove. Neither a bare y nor a yes followed by Cancel is enough.
    for (const auto& [typed, button, gone] :
         {std::tuple{"y", "Unassign", false}, {"yes", "Cancel", false}, {"yes", "Unassign", true}}) {
        UserTypes(typed, button);
        Click(*Page, "Unassign Pass Code");
        EXPECT_EQ(Shown("passCode").isEmpty(), gone) << typed << ' ' << button;
    }

    PickFromPassCodeMenu(0);
    // A generated code has three capital letters and three digits, as in ABC123.
    EXPECT_THAT(Shown("passCode").toStdString(), testing::MatchesRegex("[A-Z]{3}[0-9]{3}"));
    Save();
    EXPECT_EQ(FindCodeOwner(Data, TCodeKind::PassCode, Shown("passCode")), Lees.Mother);
}

TEST_P(CheckInSettings, RemovedChildrenAreWithdrawnAndNobodyIsListedTwice)
{
    // Supplies a person from outside the family, for whom the dialog asks for confirmation before
    // listing him.
    const TTestFamily rays = AddFamily(Data, 2, "Ray");
    Open(Lees.Father);

    User.AtNextWindow([&](QWidget& dialog) {
        EXPECT_THAT(TextOf(dialog), HasText("whom Tom Lee may check in and out."));
        auto& list = Find<QTreeWidget>(dialog, "authorized");
        for (const char* name : {"Ben Lee", "Zoe Lee"})
            list.findItems(name, Qt::MatchExactly).first()->setSelected(true);
        Click(dialog, "remove");
        Found = rays.Son;
        Click(dialog, "search");
        // The second search returns the same person again. Only one answer is queued below, and he
        // must appear only once in the list.
        Click(dialog, "search");
        Click(dialog, "save");
    });
    User.Answers("authorize Tom Lee to check this person in and out?", "Yes");
    Click(*Page, "authorizedManage");

    EXPECT_THAT(ColumnOf(*Page, "authorized", 0), ElementsAre("Tom Lee", "Ann Lee", "Eve Lee", "Ben Ray"));
    EXPECT_EQ(ColumnOf(*Page, "authorized", 2).last(), "Son *");
    Save();
    // Both removed children are stored as withdrawn, not merely left out, so the family link does
    // not bring them back at the next check-in.
    EXPECT_THAT(ClientRows(Database.Settings(), "select hbpersonid from ciauthorized where authorized = 0 order by 1"),
                ElementsAre(Lees.Son, Lees.Baby));
    Lobby.Identify(Lees.Father);
    EXPECT_THAT(IDsOf(Lobby.People.Individuals()),
                testing::UnorderedElementsAre(Lees.Father, Lees.Mother, Lees.Daughter, rays.Son));
}

TEST_P(CheckInSettings, NothingIsOfferedWithoutItsRight)
{
    // Empty rights. The dialog can still be opened, but removing and searching each end in a
    // refusal, for which one answer apiece is queued below.
    Rights = {};
    Open(Lees.Father);
    // Both buttons must be disabled, as either one alone would make the condition true.
    EXPECT_FALSE(Enabled("passCodeRemove") || Enabled("keyFobRemove"));

    User.AtNextWindow([&](QWidget& dialog) {
        Find<QTreeWidget>(dialog, "authorized").selectAll();
        Click(dialog, "remove");
        Click(dialog, "search");
        Click(dialog, "save");
    });
    User.Answers("does not allow", "OK");
    User.Answers("does not allow", "OK");
    Click(*Page, "authorizedManage");
    EXPECT_FALSE(Page->DataChanged());

    Page->StartNewPerson("P1", "F1");
    EXPECT_FALSE(Enabled("passCodeAssign") || Enabled("keyFobAssign"));
}

TEST_P(CheckInSettings, FingerprintsNeedAStoredPersonAndAreUnlinkedAtOnce)
{
    Open(Lees.Son);
    // The shortened text matches both Link Fingerprints and Unlink Fingerprints, so neither may
    // appear while the services for them are not set.
    EXPECT_THAT(TextOf(*Page), testing::Not(HasText("ink Fingerprints")));

    QStringList unlinked;
    Services.ShowAssignFingerprints = [](const QString&, QWidget*) { return true; };
    Services.UnlinkFingerprints = [&](const QString& indID) { unlinked.append(indID); };
    // The person now has a fingerprint but no row in ciindividuals, and unlinking must work all
    // the same.
    Data.Execute("delete from ciindividuals");
    Data.InsertRow("cifingerprints", {{"hbpersonid", Lees.Son}, {"dateadded", Sunday}});
    Open(Lees.Son);
    UserTypes("yes", "Unassign");
    Click(*Page, "Unlink Fingerprints");
    // The service has been called although Save was not: unlinking does not wait for the page to
    // be saved.
    EXPECT_THAT(unlinked, ElementsAre(Lees.Son));

    Rights.bDeleteFingerprints = false;
    // A new person has no stored record to link to, so assigning stays disabled until MarkSaved
    // says that there is one.
    Page->StartNewPerson("P1", "F1");
    EXPECT_FALSE(Enabled("fingerprintsAssign"));
    Page->MarkSaved();
    Click(*Page, "Link Fingerprints");
    EXPECT_NE(Shown("fingerprints"), "");
    // The field shows a fingerprint, but without the right to delete it the button stays disabled.
    EXPECT_FALSE(Enabled("fingerprintsRemove"));
}

TEST_P(CheckInSettings, ListsAndNoteSurviveAFailedSaveAndReachTheNextCheckIn)
{
    AddAllergy(Data, "Peanuts");
    Data.InsertRow("ciindividualevents", {{"hbpersonid", Lees.Son}, {"eventid", Nursery}, {"eventday", 0}});
    const int code = Data.InsertRow("ciactioncodes", {{"code", "X"}, {"active", 1}});
    // Takes whatever arguments it is called with and stands in for the dialog, returning the one
    // code as the user's choice.
    Services.EditActionCodeList = [&](auto&&...) { return QList<TActionCode>{{code, "X"}}; };
    Open(Lees.Son);
    // Loading fills the lists and the note, which must not count as an edit.
    EXPECT_FALSE(Page->DataChanged());

    User.AtNextWindow([](QWidget& chooser) {
        auto& available = Find<QListWidget>(chooser, "lvAvailable");
        available.setCurrentItem(available.findItems("Peanuts", Qt::MatchExactly).first());
        available.setFocus();
        TypeKeys(chooser, "\n");
        Click(chooser, "btnSave");
    });
    Click(*Page, "allergiesEdit");
    // Clicking add opens the schedule window, which the next queued step handles. Only when that
    // closes does this step go on to save.
    User.AtNextWindow([](QWidget& dialog) {
        Click(dialog, "add");
        Click(dialog, "save");
    });
    User.AtNextWindow([](QWidget& schedule) {
        auto& list = Find<QTreeWidget>(schedule, "events");
        EXPECT_EQ(list.topLevelItem(0)->checkState(0), Qt::Checked);
        list.topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        // With the only checked event cleared there is nothing to save. Checking the second one
        // makes the button usable again, and Worship takes the place of Nursery.
        EXPECT_FALSE(Find(schedule, "save").isEnabled());
        list.topLevelItem(1)->setCheckState(0, Qt::Checked);
        Click(schedule, "save");
    });
    Click(*Page, "eventsManage");
    Click(*Page, "actionCodesManage");
    Find<QPlainTextEdit>(*Page, "kioskNote").setPlainText("Zoë's inhaler");

    {
        // The fault hits one late part of the save. The lists, the note and the action code must
        // all survive on the page and be stored by the second attempt, the action code just once.
        const TStatementFault fault(Lobby.Data, "insert into ciindividualevents");
        EXPECT_THROW(Save(), ESaveFailed);
    }
    Save();

    EXPECT_FALSE(Page->DataChanged());
    EXPECT_EQ(Count("ciactioncodelookup"), 1);
    Lobby.Identify(Lees.Father);
    const TIndividual& ben = Lobby.Person(Lees.Son);
    EXPECT_EQ(ben.Options.KioskNote, "Zoë's inhaler");
    EXPECT_THAT(ben.Options.AllergyIDList, ElementsAre(testing::Field(&TItemData::Description, "Peanuts")));
    EXPECT_THAT(ben.EventIDList, ElementsAre(testing::Field(&TItemData::ID, Worship)));
}

// The second load fails after the page already showed the son. If it stayed editable, a save could
// mix two people's data, so editing is disabled and no change is reported.
TEST_P(CheckInSettings, HalfLoadedPageCanBeNeitherEditedNorSaved)
{
    Open(Lees.Son);
    const TStatementFault fault(Lobby.Data, "ciauthorized");
    EXPECT_THROW(Page->LoadData(Lees.Father, Lees.FamilyID), EDatabaseError);
    EXPECT_FALSE(Enabled("allergiesEdit"));
    EXPECT_FALSE(Page->DataChanged());
}

TEST_P(CheckInSettings, AuthorisedListLeavesItsNoteUncoveredAtEverySize)
{
    Open(Lees.Father);
    const auto& list = Find<QTreeWidget>(*Page, "authorized");
    const QLabel* note = nullptr;
    // The note is looked up by how its text begins.
    for (const QLabel* label : Page->findChildren<QLabel*>()) {
        if (label->text().startsWith("* Indicates"))
            note = label;
    }
    ASSERT_NE(note, nullptr);
    for (const QSize size : {QSize(800, 600), QSize(1400, 900), QSize(1900, 1000)}) {
        Page->resize(size);
        // A resize takes effect in the layout only when events are handled, so the positions are
        // read after that. Both are converted to coordinates of the page's widget to make them
        // comparable.
        QApplication::processEvents();
        const QRect listArea(list.mapTo(Page->widget(), QPoint()), list.size());
        const QRect noteArea(note->mapTo(Page->widget(), QPoint()), note->size());
        EXPECT_LE(listArea.bottom(), noteArea.top()) << size.width() << 'x' << size.height();
    }
}

TEST_P(CheckInSettings, HistoryShowsEachSiblingsOwnVisitsOnceNewestFirstAndPrints)
{
    // Checks the children in at 09:15 and out one by one, ten minutes apart, because the clock
    // moves on from its last value. On the 17th the daughter leaves at 09:25 and her brother at
    // 09:35, which tells their rows apart. A failed ASSERT leaves only this lambda, not the test.
    const auto visit = [&](const QString& day, const QStringList& children) {
        SetNow(day + " 09:15");
        const QString session = Lobby.CheckIn(Lees.Father, children, Nursery).SessionID;
        for (const QString& child : children) {
            SetClock(Now().addSecs(600));
            ASSERT_EQ(TCheckOut(Data, Hall.Config).CheckOutIndividual({child, session}, {Lees.Mother}).Outcome,
                      TCheckOutOutcome::Done);
        }
    };
    visit("2024-03-10", {Lees.Son});
    visit("2024-03-17", {Lees.Daughter, Lees.Son});

    TCheckInHistoryFrame history(Data);
    history.show();
    // Loads one person and turns each row into day, time and two text columns. The frame keeps the
    // person loaded last, so the printout further down shows the son with his 2 records.
    const auto visitsOf = [&](const QString& indID) {
        history.LoadData(indID);
        const TGridModel& grid = Find<TGrid>(history, "history").Model();
        QStringList lines;
        for (const int record : grid.Records()) {
            lines.append(ValueAsDateTime(grid.Value(record, 1)).toString("d hh:mm ") + grid.Text(record, 8) + ' '
                         + grid.Text(record, 9));
        }
        return lines;
    };
    EXPECT_THAT(visitsOf(Lees.Baby), IsEmpty());
    EXPECT_THAT(visitsOf(Lees.Daughter), ElementsAre("17 09:25 Sunday Room 101"));
    EXPECT_THAT(visitsOf(Lees.Son), ElementsAre("17 09:35 Sunday Room 101", "10 09:25 Sunday Room 101"));

    const TPrintServer server;
    User.AtNextWindow([&](QWidget& preview) {
        // Queued inside the preview's own step, as the print dialog opens only when print is
        // clicked.
        User.AtNextWindow([](QWidget& dialog) { Click(dialog, "ok"); });
        Click(preview, "print");
        Click(preview, "close");
    });
    Click(history, "Print");
    ASSERT_EQ(server.Jobs().size(), 1);
    const QString printed = PdfText(server.Jobs()[0].Pdf);
    EXPECT_THAT(printed, testing::AllOf(HasText("Check In History Log"), HasText("2 Records"), HasText("Room 101")));
}

TEST_P(CheckInSettings, EnvelopeDialogRefusesAUsedNumberAndOffersFreeOnes)
{
    Data.Execute("update csind set env_no = '120' where ind_id = :p", {{"p", Lees.Father}});
    // Queues the user's step and then opens the dialog, which returns once that step has closed
    // it.
    const auto choose = [&](const QString& current, const std::function<void(QWidget&)>& step) {
        User.AtNextWindow(step);
        return ChooseEnvelopeNumber(Data, current, "Tom Lee", nullptr);
    };

    // The father's 120 is the highest number, so 121 is offered first.
    EXPECT_EQ(choose("", [](QWidget& dialog) { Click(dialog, "save"); }), "121");
    EXPECT_EQ(choose("120", [](QWidget& dialog) { Click(dialog, "clear"); }), "");
    EXPECT_EQ(choose("120",
                     [&](QWidget& dialog) {
                         Click(dialog, "manual");
                         Type(dialog, "typed", "120");
                         User.Answers("120 is already assigned", "OK");
                         Click(dialog, "save");
                         Click(dialog, "choose");
                         // The list offers 121 onwards, so index 10 is 121 + 10 = 131.
                         Find<QComboBox>(dialog, "numbers").setCurrentIndex(10);
                         Click(dialog, "save");
                     }),
              "131");
    // Saving on the manual side without typing anything makes no choice. The result is nullopt, as
    // opposed to the empty string that clear returns to remove the number.
    EXPECT_EQ(choose("120",
                     [](QWidget& dialog) {
                         Click(dialog, "manual");
                         Click(dialog, "save");
                     }),
              std::nullopt);
}

} // namespace
} // namespace harbane::test

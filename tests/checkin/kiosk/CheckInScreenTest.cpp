/*
 * Plays a parent at the kiosk's check-in screen: scan a card, tick people, choose events and
 * notes, and complete. Tap presses a button and takes one handler for each dialog or message that
 * opens during it, in order of appearance; a later handler can run while an earlier one is still
 * inside its click. Lobby is the station under test, and Hall stands for a second one that changes
 * the same database. Results are checked on the screen, in the rows and in what Lobby recorded as
 * printed. Several tests make a statement fail or let the time run out, and then check what is
 * left.
 */
#include "checkin/checkin/kiosk/ciKioskWait.h"
#include "common/ui/controls/VXKioskTickButtons.h"
#include "tests/checkin/kiosk/KioskFixture.h"

namespace harbane::test {
namespace {

using namespace checkin;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Not;

// The rows of the Lees.
constexpr int Ben = 2;
constexpr int Eve = 3;

// Row numbers on the first page follow the family: father 0, mother 1, Ben 2 and Eve 3. Button
// names such as PersonButton2 end in the same number.
class CheckInScreens : public TKioskTest
{
protected:
    void OpenLees()
    {
        StartKiosk();
        Scan(Lees.Father);
    }

    const QObject& TimeOut() const { return *MainWindow.findChild<TKioskTimeOutSystem*>(); }

    /// Every text of the check-in screen and its dialogs, whether or not it can be seen.
    QString AllTexts() const
    {
        QStringList texts;
        // A widget without one of these properties returns an invalid value, which becomes an
        // empty string, so all kinds of controls can be asked alike.
        for (const QWidget* control : CheckInScreen().findChildren<QWidget*>()) {
            texts << control->property("text").toString() << control->property("plainText").toString()
                  << control->accessibleName();
        }
        return texts.join('\n');
    }
};
ON_BOTH_BACK_ENDS(CheckInScreens);

TEST_P(CheckInScreens, ChoicesOfEventAllergyAndNoteReachTheDatabase)
{
    const TItemData eggs = AddAllergy(Data, "Aaa Eggs");
    // Ben already has this allergy. The dialog below ticks eggs and unticks peanuts, so eggs alone
    // must remain in csattr.
    GiveAllergy(Data, Lees.Son, AddAllergy(Data, "Aab Peanuts"));
    OpenLees();
    EXPECT_THAT(Shown(), HasText("12 Elm Street, Dayton, OH 45402 555-0100"));

    TickForNursery(Ben);
    // The nursery event was ticked already, so the first click removes it and the second chooses
    // worship instead.
    Tap("EventButton2", {Clicks({"EventButton1", "EventButton2", "btnOK"})});
    Tap("BadgeButton2", {[](QWidget& dialog) {
            Clicks({"Aaa Eggs", "Aab Peanuts", "Notes", "btnSaveNotes"})(dialog);
            Type(dialog, "edNotes", "Naps at ten");
            Click(dialog, "btnSave");
        }});
    // Clearing everything and then cancelling must leave the saved choices untouched.
    Tap("BadgeButton2", {Clicks({"btnUntagAll", "btnCancel"})});
    EXPECT_THAT(Find<TKioskEventButton>(Top(), "EventButton2").TextEvent(), ElementsAre("Worship 09:00 AM-10:00 AM"));

    auto& complete = Find<QAbstractButton>(Top(), "btnComplete");
    // Two clicks in a row must still give one check-in and one print.
    Drive([&] { complete.click(), complete.click(); }, {});

    EXPECT_THAT(Rows("select hbpersonid, authorizedid, kioskname, kiosknote from cicheckin"),
                ElementsAre(Lees.Son + '|' + Lees.Father + "|Lobby|Naps at ten"));
    EXPECT_THAT(Rows("select eventid from cicheckinevents"), ElementsAre(QString::number(Worship)));
    EXPECT_THAT(Rows("select tbl_id from csattr"), ElementsAre(eggs.StringID));
    EXPECT_EQ(Count("ciindividuals where kiosknote = 'Naps at ten'"), 1);
    EXPECT_EQ(Lobby.Recorded.PrintedSessions, Rows("select checkinsessionid from cicheckin"));
    EXPECT_THAT(Shown(), HasText("Check in with Barcode"));
}

TEST_P(CheckInScreens, NobodyIsCheckedInWithoutAnEvent)
{
    OpenLees();
    TickForNursery(Ben);
    // btnOK opens the message while the first handler is still running; Reads answers it, and then
    // btnClear leaves the dialog without an event.
    Tap("EventButton2", {Clicks({"EventButton1", "btnOK", "btnClear"}), Reads("at least 1 event to continue")});
    Tap("btnComplete", {Reads("at least 1 event per person")});
    ASSERT_TRUE(FamilyIsShown());

    // Tapping the person again takes the tick away, so now nobody is selected and the screen
    // closes.
    Tap("PersonButton2");
    Tap("btnComplete", {Reads("No one was selected for check-in.")});
    EXPECT_FALSE(FamilyIsShown());
    EXPECT_EQ(Count("cicheckin"), 0);
}

TEST_P(CheckInScreens, SecondPageKeepsTheChoicesOfTheFirst)
{
    const TTestFamily friends = AddFamily(Data, 2, "Ray");
    // Being authorised for the two Ray children adds them to the father's list. That makes six
    // people with five on a page, so the daughter stands alone in row 0 of the second page.
    for (const QString& child : {friends.Son, friends.Daughter})
        Data.InsertRow("ciauthorized", {{"authpersonid", Lees.Father}, {"hbpersonid", child}, {"authorized", 1}});
    OpenLees();
    EXPECT_FALSE(Find(Top(), "btnPrevious").isEnabled());
    TickForNursery(1);

    Tap("Next");
    EXPECT_FALSE(Find(Top(), "btnNext").isEnabled());
    EXPECT_FALSE(Find(Top(), "PersonButton1").isVisible());
    EXPECT_FALSE(Find(Top(), "EventButton1").isVisible());
    TickForNursery(0);
    // The father is checked in elsewhere while the second page is showing, so going back must read
    // his state again and still keep the mother's tick.
    Hall.CheckIn(Lees.Mother, {Lees.Father}, Worship);
    Tap("Previous");
    EXPECT_THAT(Shown(), HasText("Tom Lee\nAlready Checked In"));
    EXPECT_FALSE(Find(Top(), "PersonButton0").isEnabled());

    Tap("btnComplete");
    EXPECT_THAT(Rows("select hbpersonid from cicheckin where kioskname = 'Lobby' order by hbpersonid"),
                ElementsAre(Lees.Mother, friends.Daughter));
}

TEST_P(CheckInScreens, NoteStopsAtItsLimitButAStoredOneIsNotCut)
{
    // 130 letters, a line break of two characters and one more letter make 133, which is over the
    // limit of 120 for typing.
    const QString stored = QString(130, 'a') + "\r\nb";
    Data.InsertRow("ciindividuals", {{"hbpersonid", Lees.Daughter}, {"kiosknote", stored}, {"savekiosknote", 1}});
    OpenLees();
    TickForNursery(Ben);
    TickForNursery(Eve);
    // Opening and saving the long note without typing must not shorten it.
    Tap("BadgeButton3", {Clicks({"Notes", "btnSave"})});
    Tap("BadgeButton2", {[](QWidget& dialog) {
            Click(dialog, "Notes");
            // The 121st character is ignored, so the saved note ends with x.
            TypeKeys(dialog, QString(120, 'x') + 'y');
            EXPECT_THAT(TextOf(dialog), HasText("120 of 120 Characters Entered"));
            Click(dialog, "btnSave");
        }});
    EXPECT_TRUE(Find<TKioskBadgeButton>(Top(), "BadgeButton2").Checked());
    EXPECT_EQ(Lobby.Person(Lees.Son).Options.KioskNote, QString(120, 'x'));
    EXPECT_EQ(Lobby.Person(Lees.Daughter).Options.KioskNote, stored);

    Tap("BadgeButton2", {Clicks({"btnClear"})});
    EXPECT_FALSE(Find<TKioskBadgeButton>(Top(), "BadgeButton2").Checked());
}

TEST_P(CheckInScreens, FailureAtAnyStatementKeepsTheScreenAndCompleteThenWorks)
{
    OpenLees();
    TickForNursery(Ben);
    TickForNursery(Eve);
    int failures = 0;
    while (FamilyIsShown()) {
        // Nothing may be left over from the round before, neither rows nor prints.
        ASSERT_EQ(Count("cicheckin") + Count("csattend") + Lobby.Recorded.PrintedSessions.size(), 0);
        // Round one fails at the first statement, round two at the second, and so on. When the
        // number exceeds the statements used, nothing fails, the check-in succeeds and the loop
        // ends.
        const TStatementFault fault(Lobby.Data, ++failures);
        bool told = false;
        // The click below does not return while the message is open. The timer fires in the
        // message's event loop, notes its text and presses OK.
        QTimer user;
        user.callOnTimeout([&] {
            told = Shown().contains("Nobody was checked in. Please try again");
            Click(Top(), "OK");
        });
        user.start(0);
        Click(Top(), "btnComplete");
        ASSERT_EQ(told, fault.Struck());
        ASSERT_EQ(FamilyIsShown(), fault.Struck());
    }
    // Guards against a loop that ended early and tested next to nothing.
    EXPECT_GT(failures, 10);
    EXPECT_EQ(Count("cicheckin"), 2);
    EXPECT_EQ(LostConnections, 0);
}

TEST_P(CheckInScreens, LostConnectionIsReportedAfterTheMessageAndClosesTheMode)
{
    OpenLees();
    TickForNursery(Ben);
    const TStatementFault fault(Lobby.Data, "csattend", TDatabaseFailure::ConnectionLost);
    Tap("btnComplete", {[&](QWidget& message) {
            // The message is still open here; the loss may be reported only after the parent has
            // closed it.
            EXPECT_EQ(LostConnections, 0);
            Reads("Check-In Failed")(message);
        }});
    EXPECT_EQ(LostConnections, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Lobby.People.IndividualCount(), 0);
}

TEST_P(CheckInScreens, ParentLearnsOfAFasterStationAndGetsTheCodeWhenThePrinterFails)
{
    OpenLees();
    TickForNursery(Ben);
    TickForNursery(Eve);
    // Ben is checked in at the other station after this screen was loaded, so Lobby finds out on
    // completing and checks in Eve alone.
    Hall.CheckIn(Lees.Mother, {Lees.Son}, Nursery);
    Lobby.Recorded.Printer = [] { return false; };

    Tap("btnComplete", {Reads("Ben Lee is already checked in."), [&](QWidget& message) {
                            // The code is created by the check-in itself, so it is looked up while
                            // the message is showing.
                            const QStringList codes =
                                Rows("select securitycode from cicheckin where kioskname = 'Lobby'");
                            Reads("Your security code is " + codes.value(0) + '.')(message);
                        }});
    EXPECT_FALSE(FamilyIsShown());
}

TEST_P(CheckInScreens, PageThatCannotBeShownClosesTheScreenButADamagedPictureDoesNot)
{
    Data.InsertRow("cspicture", {{"owner_id", Lees.Father}, {"pict", QByteArray(100, 'x')}});
    StartKiosk();
    {
        // Loading the page fails while this fault lasts. The scan after the block meets the same
        // damaged picture without the fault and must open the screen.
        const TStatementFault fault(Lobby.Data, "select checkinsessionid");
        Tap("Check in with Barcode");
        Drive([&] { TypeKeys(Top(), "*I" + Lees.Father); }, {Reads("Check-In Failed")});
    }
    EXPECT_FALSE(Lobby.Config.CheckInSessionInProgress);
    Scan(Lees.Father);
    EXPECT_TRUE(FamilyIsShown());
}

TEST_P(CheckInScreens, FamilyThatWalksAwayInsideAMessageLeavesNothingForTheNext)
{
    const TTestFamily rays = AddFamily(Data, 2, "Ray");
    // With this setting the screen waits 30 seconds, as SkipTimer confirms below.
    Lobby.Config.KIOSK_TIME_OUT_DURATION_INDEX = 2;
    OpenLees();
    Tap("PersonButton2");
    Tap("BadgeButton2", {[](QWidget& dialog) {
            Click(dialog, "Notes");
            TypeKeys(dialog, "Custody");
            Click(dialog, "btnSave");
        }});
    // A scan during an open family must not bring up the next one.
    TypeKeys(Top(), "*I" + rays.Father + '\n');
    EXPECT_THAT(Shown(), Not(HasText("Ray")));

    Tap("EventButton2", {Clicks({"btnOK"}), [&](QWidget& message) {
                             EXPECT_EQ(SkipTimer(TimeOut()), 30s);
                             Click(Top(), "Continue");
                             // After "Continue" the earlier message is on top again, and the full
                             // 30 seconds start over.
                             ASSERT_EQ(&Top(), &message);
                             EXPECT_EQ(SkipTimer(TimeOut()), 30s);
                             // Nobody answers the second warning: it counts from 10 to 1, and the
                             // last second closes the message, the dialog and the screen together.
                             for (int left = 10; left > 0; --left) {
                                 EXPECT_THAT(Shown(), HasText(QString("time out in\n%1.").arg(left)));
                                 EXPECT_EQ(SkipTimer(TimeOut()), 1s);
                             }
                         }});

    EXPECT_THAT(Shown(), HasText("Check in with Barcode"));
    // AllTexts includes hidden controls, so a name or note that is merely out of sight would be
    // found as well.
    for (const QString trace : {"Lee", "Elm Street", "Custody"})
        EXPECT_THAT(AllTexts(), Not(HasText(trace)));
    EXPECT_EQ(Count("cicheckin"), 0);

    Scan(rays.Father);
    EXPECT_THAT(Shown(), HasText("Tom Ray"));
    SkipTimer(TimeOut());
    Click(Top(), "Stop");
    EXPECT_THAT(Shown(), HasText("Check in with Barcode"));
}

TEST_P(CheckInScreens, TouchInADialogPutsTheTimeOutOff)
{
    OpenLees();
    Tap("PersonButton2");
    Tap("BadgeButton2", {[&](QWidget& dialog) {
            const QTimer& timer = *TimeOut().findChild<QTimer*>();
            // Really waits, so that the remaining time falls clearly below its start; the touch
            // must then raise it again.
            QThread::msleep(1500);
            const int before = timer.remainingTime();
            Click(dialog, "Notes");
            EXPECT_GT(timer.remainingTime(), before);
            Clicks({"btnCancel"})(dialog);
        }});
}

} // namespace
} // namespace harbane::test

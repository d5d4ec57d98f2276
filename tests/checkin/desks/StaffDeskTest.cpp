/*
 * Drives the staffed desk, where a member of staff finds an adult by name, phone, barcode, key fob
 * or fingerprint and starts a check-in for the family. Each way in ends in a modal screen on top
 * of the desk, and the tests close it to learn whose it was. The fixture stands in for the profile
 * window and the add-visitor form by recording the call or by creating a family. Rights and
 * settings are changed while the desk is open, and later steps depend on them.
 */
#include "checkin/checkin/desks/ui/frmStaffCheckIn.h"
#include "checkin/checkin/kiosk/ui/frmIndividualEvents.h"
#include "checkin/checkin/schedule/ciOccupants.h"
#include "checkin/people/search/ciProfileLoader.h"
#include "tests/checkin/desks/DeskFixture.h"

namespace harbane::test {
namespace {

using namespace checkin;
using testing::ElementsAre;

class StaffDesk : public TDeskTest
{
protected:
    StaffDesk()
    {
        Profiles.ShowProfile = [this](const QString& indID) { ProfilesShown += indID; };
        // Replaces the visitor form: it stores a new family and reports the father as if his
        // barcode had been scanned, which opens the check-in screen for him.
        const auto addVisitor = [this](QWidget*) {
            const TTestFamily visitors = AddFamily(Data, 2, "Novak");
            emit Lobby.Hub.ScanResult({TActiveFormType::aftCheckInStaff, TScanKind::PersonBarcode, visitors.Father});
        };
        const TStaffDeskServices services{
            Lobby.Engine, Lobby.Scanner, {Lobby.Data, Lobby.Dictionary, Lobby.Config, Wait}, Rights, Profiles,
            addVisitor,   "Test reader"};
        // The factory refers to services, a local of this constructor, and so may run only while
        // the constructor does.
        Modes.StartStaffCheckIn([&](QWidget* owner) { return std::make_unique<TFormStaffCheckIn>(services, owner); });
    }

    void Search(const QString& text) { Type(Desk(), "edSearchText", text + '\n'); }
    QString Results() const { return Find<QLabel>(Desk(), "lbSearchResults").text(); }
    TGrid& Grid() const { return Find<TGrid>(Desk(), "Grid"); }

    /// Cancels the check-in screen, and tells whose it was; empty when it was not open.
    QString CloseFamily()
    {
        // The adult is read before the screen is closed, since ending the check-in may clear it in
        // the engine.
        const QString adult = Lobby.Engine.AuthorizedIndividual();
        QWidget* screen = QApplication::activeModalWidget();
        if (!screen)
            return {};
        dynamic_cast<QDialog&>(*screen).done(mrCancel);
        return adult;
    }

    THBProfileLoader Profiles;
    QStringList ProfilesShown;
};
ON_BOTH_BACK_ENDS(StaffDesk);

TEST_P(StaffDesk, EventsDialogHasRoomForTheTimesOfAnEvent)
{
    TFormIndividualEvents events(Lobby.Config, Lobby.Events, &Desk());
    events.Load({});
    events.show();
    const auto& event = Find<QWidget>(events, "EventButton1");
    EXPECT_THAT(event.property("text").toString(), HasText("\n"));
    // The times stand on a second line of the button's text, so a height fit for one line would
    // cut them off.
    EXPECT_GE(event.height(), event.minimumSizeHint().height());
}

TEST_P(StaffDesk, AdultIsFoundInEveryWay)
{
    Data.Execute("update csind set c_phone = '(937) 555-4321' where ind_id = :tom", {{"tom", Lees.Father}});
    // The name search also takes part of "last, first", an envelope number or an e-mail address,
    // and the phone search is content with the last four digits.
    const std::pair<QString, QString> typed[] = {
        {"btnName", "lee, t"}, {"btnName", Lees.EnvelopeNumber}, {"btnName", "tom@example.org"}, {"btnPhone", "4321"}};
    for (const auto& [type, text] : typed) {
        Click(Desk(), type);
        Search(text);
        EXPECT_EQ(Results(), " Search Results - Records Found: 1");
        Click(Desk(), "Start Check In");
        EXPECT_EQ(CloseFamily(), Lees.Father) << text.toStdString();
        // Starting a check-in empties the results, so the next adult cannot be confused with this
        // one.
        EXPECT_EQ(Grid().Model().RecordCount(), 0);
    }

    Click(Desk(), "Barcode");
    Scan(Lees.Mother);
    EXPECT_EQ(CloseFamily(), Lees.Mother);
    TypeKeys(Desk(), "=K" + Lees.KeyFob);
    EXPECT_EQ(CloseFamily(), Lees.Father);

    // Sets whose finger the test reader reports. After the reset it matches nobody, and then no
    // check-in screen may open.
    Lobby.Recorded.FingerOf = Lees.Mother;
    Click(Desk(), "Fingerprint");
    EXPECT_EQ(CloseFamily(), Lees.Mother);
    Lobby.Recorded.FingerOf.reset();
    User.Answers("The scanned fingerprint was not matched.", "OK");
    Click(Desk(), "Fingerprint");
    EXPECT_EQ(CloseFamily(), "");
}

TEST_P(StaffDesk, VisitorIsCheckedInWithLabelsAndIsThenInTheRoom)
{
    Rights.bAddVisitor = false;
    User.Answers("add visitor features", "OK");
    Click(Desk(), "Add Visitor");
    // The one family is the Lees, so the refused click has added nobody.
    EXPECT_EQ(Count("csfamily"), 1);

    Rights.bAddVisitor = Lobby.Config.UsePrinters = true;
    Click(Desk(), "Add Visitor");
    ASSERT_EQ(Lobby.People.IndividualCount(), 5);
    // Everyone is given the nursery, but only Zoe is ticked, so exactly one person may be checked
    // in and printed.
    for (TIndividual& person : Lobby.People.Individuals())
        Lobby.Choose(person.IndID, {Nursery}).Checked = person.NameFirst == "Zoe";
    Click(*QApplication::activeModalWidget(), "btnComplete");

    EXPECT_EQ(Lobby.Recorded.PrintedSessions, Rows("select checkinsessionid from cicheckin"));
    // LoadOccupants needs the SQL files that match the database in use.
    Lobby.Config.SQLFolder = Lobby.Config.CIAppPath + "sql/" + Data.Dialect().Name() + '/';
    EXPECT_THAT(LoadOccupants(Data, Lobby.Config, NurseryRoom),
                ElementsAre(testing::Field(&TOccupant::Name, HasText("Zoe"))));
    // The keyboard is back in the search box, ready for the next family without a click.
    EXPECT_EQ(Desk().focusWidget(), &Find(Desk(), "edSearchText"));
    Search("Novak");
    EXPECT_EQ(Results(), " Search Results - Records Found: 5");
}

TEST_P(StaffDesk, SwitchNarrowsTheSearchAndTheSelectionWrapsAround)
{
    Click(Desk(), "swAuthorizedOnly");
    Search("Lee");
    // An empty search lists everybody the switch lets through, which is the two parents and not
    // the children.
    Search("");
    EXPECT_EQ(Results(), " Search Results - Records Found: 2");

    // With two results every step lands on the other one. Two steps forward in a row must
    // therefore pass the end of the list once and return to the father.
    for (const QString step : {"btnPrevious", "btnNext", "btnNext"}) {
        Click(Desk(), step);
        Click(Desk(), "View Profile");
    }
    EXPECT_THAT(ProfilesShown, ElementsAre(Lees.Father, Lees.Mother, Lees.Father));

    // The switch is still on, and Ben is not authorized. With no result there is nobody to start
    // with.
    Search("Ben");
    EXPECT_EQ(Results(), " Search Results - No Records Found: ");
    User.Answers("You must select an individual", "OK");
    Click(Desk(), "Start Check In");
}

TEST_P(StaffDesk, RefusalsArePromptsThatGoByThemselves)
{
    Click(Desk(), "Barcode");
    TypeKeys(Desk(), "=K000000000000000000\n");
    EXPECT_THAT(TextOf(Desk()), HasText("was not found in the system."));
    // A blank key fob gets another answer than an unknown one, and neither opens a check-in
    // screen.
    TypeKeys(Desk(), "=K" + QString(18, ' ') + "\n");
    EXPECT_EQ(Prompt(), "This individual is not authorized to use the check-in system.");

    // With the station's own texts empty, the built-in message has to appear.
    Lobby.Config.UnAuthMsgTitle = Lobby.Config.UnAuthMsgBody = Lobby.Config.UnAuthMsgExtra = "";
    Scan(Lees.Son);
    EXPECT_EQ(Prompt(), "You are not authorized to check anyone in. Please see a staff member.");
    EXPECT_EQ(CloseFamily(), "");

    const QWidget& start = Find(Desk(), "btnStartCheckIn");
    EXPECT_FALSE(start.isEnabled());
    // The start button is locked while the prompt is up and must come back without anyone touching
    // the desk.
    EXPECT_TRUE(WaitUntil([&] { return start.isEnabled() && Find(Desk(), "panelPrompt").isHidden(); }));
}

TEST_P(StaffDesk, FailedSearchOrStartIsShownAndCanBeTriedAgain)
{
    // Leaves a result on the screen, which the failing search for Tom must remove. Otherwise a
    // start would go ahead with Ann.
    Search("Ann");
    {
        const TStatementFault fault(Lobby.Data, "csind");
        User.Answers("The search could not be completed.", "OK");
        Search("Tom");
        EXPECT_EQ(Grid().Model().RecordCount(), 0);
        EXPECT_EQ(Results(), "");
    }
    Search("Tom");
    {
        // The failed start keeps Tom in the results, so a double click on his row can try again
        // without a new search.
        const TStatementFault fault(Lobby.Data, 2);
        User.Answers("The check-in could not be started.", "OK");
        Click(Desk(), "Start Check In");
    }
    emit Grid().RecordDoubleClicked(0);
    EXPECT_EQ(CloseFamily(), Lees.Father);
}

TEST_P(StaffDesk, ClosingAsksButALogoutDoesNot)
{
    User.Answers("Are you sure you want to close the staffed check-in screen?", "No");
    Desk().close();
    EXPECT_FALSE(ModeEnded());

    Click(Desk(), "Barcode");
    Scan(Lees.Father);
    // No answer is prepared for a question, and the family's screen is still open on top. The
    // logout has to close both without asking.
    emit Lobby.Hub.Logout();
    EXPECT_TRUE(ModeEnded());
    EXPECT_EQ(CloseFamily(), "");
}

} // namespace
} // namespace harbane::test

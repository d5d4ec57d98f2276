/*
 * Works through the windows for rooms, events, the room view and teacher helpers, then checks the
 * rows they leave behind. The windows run on Loader, which has its own connection and rights,
 * while the fixture's Data and Lobby prepare people and check-ins and look at the result. Each
 * test queues its window steps and message answers on User and then calls one Show function, which
 * returns once the window is closed. Steps run in the order the windows open, so a dialog opened
 * from a list window has its step after that of the list.
 */
#include "checkin/app/ui/ciLoader.h"
#include "checkin/checkin/schedule/ui/ciScheduleControls.h"
#include "checkin/checkin/schedule/ui/frmManageEvents.h"
#include "checkin/checkin/schedule/ui/frmManageRooms.h"
#include "checkin/checkin/schedule/ui/frmRoomView.h"
#include "checkin/checkin/schedule/ui/frmTeacherHelperManagement.h"
#include "tests/checkin/fixture/TestStation.h"
#include "tests/support/ui/TestWindows.h"

#include <QComboBox>
#include <QMenu>

namespace harbane::checkin {
namespace {

using namespace test;
using testing::ElementsAre;

const QString NotSaved = "The change could not be saved.";
// Only a part of the message, which is enough for an answer to be matched to its box.
const QString NoRight = "does not allow";

class Schedule : public TCheckInTest
{
protected:
    Schedule()
    {
        Data.InsertRow("csuser", {{"rec_id", 7}, {"email_id", "pat@example.org"}});
        Data.InsertRow("csreftbl", {{"tbl_name", "WORSHIP"}, {"tbl_id", "morning"}, {"descs", "Morning Worship"}});
        // The loader connects with the settings of the test database, and this has to come before
        // the initialisation that works on the connected data. Tests then switch off single rights
        // on its security system.
        Loader.Data.Connect(Database.Settings());
        Loader.InitializeAfterConnect();
        Loader.SecuritySystem.SetSecuritySystem(TRightsStrings(true));
    }

    /// Does `work` in the window that opens next, and closes it.
    void InWindow(std::function<void(QWidget&)> work)
    {
        // The work is copied into the step, which runs after this function has returned. Closing
        // the window afterwards lets the Show call or the click that opened it return.
        User.AtNextWindow([work](QWidget& window) {
            work(window);
            window.close();
        });
    }

    // Gives one string per tree item, child items included, with the columns joined by '|'. An
    // empty column stays visible as two bars in a row, as in "Room 101|101||20|1".
    static QStringList Lines(const QWidget& window, const QString& name)
    {
        QStringList lines;
        for (QTreeWidgetItemIterator line(&Find<QTreeWidget>(window, name)); *line; ++line) {
            QStringList texts;
            for (int column = 0; column < (*line)->columnCount(); ++column)
                texts += (*line)->text(column);
            lines += texts.join('|');
        }
        return lines;
    }

    static void Tick(const QWidget& window, const QString& list, int row)
    {
        Find<QTreeWidget>(window, list).topLevelItem(row)->setCheckState(0, Qt::Checked);
    }

    TLoader Loader;
    // Built from parts of Loader, so it has to be declared after it.
    const TScheduleServices Services{
        Loader.Data,  Loader.AppConfig,    Loader.SecuritySystem,     Loader.EventInformation,
        Loader.Rooms, Loader.ReportLoader, Loader.ClaimTicketSettings};
    TUser User;
};
ON_BOTH_BACK_ENDS(Schedule);

TEST_P(Schedule, RoomAndItsAlertStaffAreStoredTogetherOrNotAtAll)
{
    InWindow([](QWidget& rooms) {
        Click(rooms, "Add Room");
        // The click returns when the room window has closed, so by now the list has to show the
        // room saved there.
        EXPECT_TRUE(Lines(rooms, "rooms").contains("Zoë's Loft|||12|0|True"));
    });
    User.AtNextWindow([this](QWidget& room) {
        Type(room, "name", "Zoë's Loft");
        Type(room, "capacity", "12");
        Click(room, "alert");
        // The alert is on but no staff member is ticked, so this save is refused as incomplete.
        Click(room, "Save");

        Tick(room, "staff", 0);
        // Makes the staff insert fail. The room count must still be 1 afterwards, so the room is
        // not kept without its staff. The fault is still in scope for the last save, which
        // succeeds, so it stops one statement and not the ones after it.
        const TStatementFault fault(Loader.Data, "into ciroomalertstaff");
        Click(room, "Save");
        EXPECT_EQ(Count("cirooms"), 1);
        Click(room, "Save");
    });
    User.Answers("The room information is incomplete.", "OK");
    User.Answers(NotSaved, "OK");
    ShowRoomManagement(Services, nullptr);

    EXPECT_EQ(Count("cirooms"), 2);
    EXPECT_EQ(Count("ciroomalertstaff"), 1);
}

TEST_P(Schedule, RoomIsDeletedOnlyWithTheRightAndWhileItIsEmpty)
{
    Lobby.CheckIn(Lees.Father, {Lees.Baby}, Nursery);
    InWindow([this](QWidget& rooms) {
        // Confirmed, but refused because the baby is still checked in to the room.
        Click(rooms, "Delete Room");
        Data.Execute("delete from cicheckinevents");
        Loader.SecuritySystem.bDeleteRooms = false;
        // Without the right, the refusal comes at once and no confirmation is asked, which is why
        // a single answer is queued for this click.
        Click(rooms, "Delete Room");
        EXPECT_EQ(Count("cirooms"), 1);

        Loader.SecuritySystem.bDeleteRooms = true;
        Click(rooms, "Delete Room");
        // The last room is gone, so there is nothing left to edit and the click itself throws.
        EXPECT_THROW(Click(rooms, "Edit Room"), EError);
    });
    User.Answers("Are you sure", "Yes, delete the room");
    User.Answers("People are checked in to this room.", "OK");
    User.Answers(NoRight, "OK");
    User.Answers("Are you sure", "Yes, delete the room");
    ShowRoomManagement(Services, nullptr);

    // The links from events to the room have to go together with it, so both counts are 0.
    EXPECT_EQ(Count("cirooms") + Count("cieventrooms"), 0);
}

TEST_P(Schedule, EventOnTwoDaysWarnsOfItsOverlapAndIsOfferedAfterwards)
{
    const int annex = AddRoom(Data, {.RoomName = "Annex"});
    InWindow([](QWidget& events) {
        Find<QComboBox>(events, "eventType").setCurrentIndex(0);
        Click(events, "Add");
        EXPECT_EQ(Lines(events, "occurrences").size(), 2);
    });
    User.AtNextWindow([this](QWidget& setup) {
        Type(setup, "description", "Choir");
        Click(setup, "Sunday");
        Click(setup, "Wednesday");
        // No room has been chosen yet. Save is refused as incomplete, and so is the save that
        // Cancel offers, which leaves the window open for the rest of the step.
        Click(setup, "Save");
        Click(setup, "Cancel");

        Click(setup, "Choose Rooms");
        QWidget& chooser = Find(setup, "chooser");
        Tick(chooser, "lvRooms", 0);
        Tick(chooser, "lvRooms", 1);
        Click(chooser, "OK");
        // Sunday is the only one of the two chosen days on which the Nursery takes place, so one
        // conflict is listed.
        EXPECT_THAT(Lines(setup, "conflicts"), ElementsAre("Nursery|Sunday|09:00 AM|10:00 AM|Room 101|101"));

        auto& rooms = Find<QTreeWidget>(setup, "eventRooms");
        rooms.setCurrentItem(rooms.findItems("Annex", Qt::MatchExactly, 1).at(0));
        // The order in which the two rooms arrive isn't relied on. If the annex is already second
        // it is moved up first, so Down has real work to do and ends with the annex last in either
        // case.
        if (SelectedRow(rooms) == 1)
            Click(setup, "Up");
        Click(setup, "Down");
        Find<QComboBox>(setup, "badge").setCurrentIndex(1);

        // Lets the first day's insert through and fails the second. The count of 0 shows that the
        // first day was undone too. The next save makes inserts 3 and 4, which no longer match, so
        // it goes through.
        int inserts = 0;
        Loader.Data.SetStatementMonitor([&](const QString& sql) {
            if (sql.contains("into cieventschedule") && ++inserts == 2)
                throw EDatabaseError(TDatabaseFailure::Busy, "The second day fails.");
        });
        Click(setup, "Save");
        EXPECT_EQ(Count("cieventschedule where eventdesc = 'Choir'"), 0);
        Click(setup, "Save");
        // The monitor refers to a local counter, so it is removed before the step ends.
        Loader.Data.SetStatementMonitor({});
    });
    User.Answers("The event schedule is not complete.", "OK");
    User.Answers("Do you want to save", "Yes");
    User.Answers("The event schedule is not complete.", "OK");
    User.Answers(NotSaved, "OK");
    ShowManageEvents(Services, nullptr);

    // Days count from 0 for Sunday, so Wednesday is 3. The end is held in minutes after midnight:
    // 600 / 60 = 10, or 10:00 AM.
    EXPECT_THAT(Rows("select eventday, starttime, endmin, hbeventtype, usebadge, badgepercount from cieventschedule "
                     "where eventdesc = 'Choir' order by eventday"),
                ElementsAre("0|09:00 AM|600|WS|1|1", "3|09:00 AM|600|WS|1|1"));
    Lobby.StartCheckIn();
    const TEventInfo& choir = Lobby.Events.Events().first();
    EXPECT_EQ(choir.Description, "Choir");
    // Room order is kept, so the annex that was moved down comes last here.
    EXPECT_EQ(Lobby.Rooms.LoadRoomsByEvent(choir.EventID).last().RoomID, annex);
}

TEST_P(Schedule, OccurrenceIsEditedInPlaceAndNotDeletedWhileSomebodyAttends)
{
    // The list shows the events of one type, so the Nursery is given the type that the fixture
    // added.
    Data.Execute("update cieventschedule set hbeventid = 'morning' where rec_id = :event", {{"event", Nursery}});
    Lobby.CheckIn(Lees.Father, {Lees.Baby}, Nursery);
    InWindow([this](QWidget& events) {
        Find<QComboBox>(events, "eventType").setCurrentIndex(0);
        // Edit opens the setup window and moves the event to Monday. Delete is confirmed and then
        // refused, because the baby is still checked in.
        for (const char* button : {"Edit", "Delete"}) {
            SelectRow(Find<QTreeWidget>(events, "occurrences"), 0);
            Click(events, button);
        }
        Loader.SecuritySystem.bEditEvents = false;
        Click(events, "Edit");
    });
    User.AtNextWindow([](QWidget& setup) {
        EXPECT_THAT(TextOf(setup), HasText("Event Conflicts not Found"));
        // Nothing has been changed yet, so Save can't be used and the click throws.
        EXPECT_THROW(Click(setup, "Save"), EError);
        Click(setup, "Monday");
        Click(setup, "Save");
    });
    User.Answers("Are you sure", "Yes");
    User.Answers("People are checked in to this event.", "OK");
    User.Answers(NoRight, "OK");
    ShowManageEvents(Services, nullptr);

    // One row with day 1, Monday: the edit changed the existing occurrence instead of adding
    // another, and the attempt to delete it left it there.
    EXPECT_THAT(Rows("select eventday from cieventschedule where eventdesc = 'Nursery'"), ElementsAre("1"));
}

TEST_P(Schedule, BadgeChosenAloneIsAChangeThatCancelOffersToSave)
{
    // A badge count of 2 differs from the 1 that a new event gets, so a save that reset it would
    // be noticed.
    Data.Execute("update cieventschedule set hbeventid = 'morning', badgepercount = 2 where rec_id = :event",
                 {{"event", Nursery}});
    InWindow([](QWidget& events) {
        Find<QComboBox>(events, "eventType").setCurrentIndex(0);
        SelectRow(Find<QTreeWidget>(events, "occurrences"), 0);
        Click(events, "Edit");
    });
    User.AtNextWindow([](QWidget& setup) {
        // The badge is the only thing touched before the window is closed, so the question about
        // saving has to come from that change alone.
        Find<QComboBox>(setup, "badge").setCurrentIndex(1);
        setup.close();
    });
    User.Answers("Do you want to save", "Yes");
    ShowManageEvents(Services, nullptr);

    EXPECT_THAT(Rows("select usebadge, badgepercount from cieventschedule where rec_id = :event", {{"event", Nursery}}),
                ElementsAre("1|2"));
    EXPECT_NE(Data.QueryValue("select badgeid from cieventschedule where rec_id = :event", {{"event", Nursery}}), 0);
}

TEST_P(Schedule, RoomsViewShowsChildrenUntilTheyLeaveAndOffersTheAdultsAddresses)
{
    Data.Execute("update csind set email3 = 'work@example.org' where ind_id = :id", {{"id", Lees.Father}});
    // The code is generated at check-in, so it is kept here for comparison with the child's line
    // in the view.
    const QString code = Lobby.CheckIn(Lees.Father, {Lees.Baby}, Nursery).SecurityCode;
    InWindow([&](QWidget& view) {
        EXPECT_THAT(Lines(view, "lvRooms"), ElementsAre("Room 101|101||20|1"));
        EXPECT_THAT(Lines(view, "lvIndividuals"),
                    ElementsAre("Zoe Lee|Tom Lee|" + code + "|03/10/2024 09:15:00 AM|Nursery"));

        Click(view, "Send Message to Authorized Individual");
        auto& menu = Find<QMenu>(view, "pmenuEmails");
        // The father has two addresses, and the last of the three entries writes to both of them,
        // as the message window's step checks.
        ASSERT_EQ(menu.actions().size(), 3);
        // Hidden before the entry is triggered, so the menu isn't still up when the message window
        // opens.
        menu.hide();
        menu.actions().last()->trigger();

        // The check-ins are removed behind the view's back, so Refresh has to read them again, and
        // a room without children drops out of the list.
        Data.Execute("delete from cicheckinevents");
        Click(view, "Refresh");
        EXPECT_TRUE(Lines(view, "lvRooms").isEmpty() && Lines(view, "lvIndividuals").isEmpty());
    });
    InWindow([](QWidget& message) { EXPECT_THAT(TextOf(message), HasText("To: tom@example.org; work@example.org")); });
    ShowRoomView(Loader.Data, Loader.AppConfig, Loader.DataDictionary, Loader.MessageSystem, nullptr);
}

TEST_P(Schedule, HelperIsRemovedOnlyWithTheRightAndAFailureIsShown)
{
    ASSERT_TRUE(SetTeacherHelper(Data, Lees.Mother));
    InWindow([this](QWidget& helpers) {
        // One fault covers the three passes. The first is refused for lack of the right and never
        // reaches the update, the second has the right and meets the fault, and the third
        // succeeds. The record count stays at 1 until then.
        const TStatementFault fault(Loader.Data, "update ciindividuals");
        for (const bool right : {false, true, true}) {
            EXPECT_THAT(TextOf(helpers), HasText("Records: 1"));
            Loader.SecuritySystem.bDeleteHelper = right;
            Click(helpers, "Remove Helper");
        }
        EXPECT_THAT(TextOf(helpers), HasText("Records: 0"));
    });
    User.Answers(NoRight, "OK");
    User.Answers(NotSaved, "OK");
    ShowTeacherHelperManagement(Loader.GridSources(), Loader.SecuritySystem, nullptr);
}

} // namespace
} // namespace harbane::checkin

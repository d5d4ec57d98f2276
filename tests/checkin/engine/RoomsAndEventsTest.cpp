/*
 * Checks how rooms are filled and alerts queued, when rooms and events may be deleted, and how
 * event schedules are saved, listed and compared. CheckRoomCapacity picks a room from the places
 * already taken in cicheckinevents, so a test must store each place before asking for the next.
 * Faults on chosen statements show that changes over several tables are undone together. The event
 * tests share the room fixture and run as a suite of their own.
 */
#include "checkin/checkin/rooms/ciRoomAlerts.h"
#include "checkin/people/lists/ciCheckedInLists.h"
#include "checkin/people/lists/ciScheduleLists.h"
#include "common/text/VXEncoding.h"
#include "tests/checkin/fixture/TestStation.h"

namespace harbane::test {
namespace {

using namespace checkin;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class Rooms : public TCheckInTest
{
protected:
    /// Takes one place, and tells "room/alerts queued".
    QString TakePlace(int eventID)
    {
        // The choice itself takes no place; the row inserted next does, and it is what the
        // following call counts.
        const TRoomChoice choice = Lobby.Rooms.CheckRoomCapacity(0, eventID);
        Data.InsertRow("cicheckinevents", {{"eventid", eventID}, {"roomid", choice.RoomID}});
        return Rows("select roomname from cirooms where rec_id = :id", {{"id", choice.RoomID}}).value(0) + '/'
               + QString::number(choice.AlertsQueued);
    }
};
ON_BOTH_BACK_ENDS(Rooms);

TEST_P(Rooms, FillInOrderAndTheLastIsOverfilled)
{
    // Created in reverse, so that an order by ID would put B before A.
    const int last = AddRoom(Data, {.RoomName = "B", .Capacity = 1, .Threshold = 1, .Alert = true});
    const int first = AddRoom(Data, {.RoomName = "A", .Capacity = 2, .Threshold = 2, .Alert = true});
    const int closed = AddRoom(Data, {.RoomName = "Closed"});
    constexpr int deleted = 999;
    // The ID 999 belongs to no room. It stands first and last to show that a missing room is
    // neither chosen nor treated as the last one to overfill.
    const int event = AddEvent(Data, "Toddlers", {deleted, first, closed, last, deleted});

    QStringList places;
    for (int child = 0; child < 5; ++child)
        places << TakePlace(event);
    // A takes two children and its second reaches the threshold. B then takes the other three
    // although its capacity is 1. The alerts are one of type 0 and one of type 1, and the fifth
    // child queues no further one.
    EXPECT_THAT(places, ElementsAre("A/0", "A/1", "B/0", "B/1", "B/0"));
    EXPECT_THAT(Rows("select alerttype from cialerts order by rec_id"), ElementsAre("0", "1"));

    // A week later alerts may be queued again, so one more child in the overfull room raises two
    // at once.
    SetNow("2024-03-17 09:00");
    EXPECT_EQ(TakePlace(event), "B/2");
    EXPECT_EQ(Lobby.Rooms.CheckRoomCapacity(0, Worship).RoomID, TRoomChoice::NoRoom);
    // Worship is held on the day asked for but has no room, while this event does not take place
    // on day 3. The two results must stay apart.
    EXPECT_EQ(Lobby.Rooms.CheckRoomCapacity(3, event).RoomID, TRoomChoice::NotScheduled);
    // The closed room is listed in its place even though it was never given a child; the missing
    // one is left out.
    EXPECT_THAT(Lobby.Rooms.LoadRoomsByEvent(event),
                ElementsAre(Field(&TRoom::RoomID, first), Field(&TRoom::RoomID, closed), Field(&TRoom::RoomID, last)));
}

TEST_P(Rooms, AlertCarriesWhatItsMailNeedsAndIsNotTakenForAnother)
{
    // The quotes in the name must be escaped to keep the JSON valid. The blank address below is
    // saved with the staff but left out of Emails.
    const int room = AddRoom(Data, {.RoomName = "The \"Ark\"", .Identifier = "B2", .Capacity = 9, .Threshold = 7});
    QList<int> staff;
    for (const QString address : {"ann@example.org", "", "tom@example.org"})
        staff << Data.InsertRow("csuser", {{"email_id", address}});
    ASSERT_TRUE(SaveRoomAlertStaff(Data, room, staff));
    EXPECT_EQ(LoadRoomAlertStaff(Data, room), staff);

    EXPECT_EQ(BuildRoomAlertData(Data, room),
              QString(R"({"RoomID":"%1","RoomName":"The \"Ark\"","Identifier":"B2","Threshold":"7","Capacity":"9",)"
                      R"("Emails":["ann@example.org","tom@example.org"]})")
                  .arg(room));
    // Nobody is to be mailed for this room, so the values are empty and Emails is absent.
    EXPECT_EQ(BuildRoomAlertData(Data, NurseryRoom),
              R"({"RoomID":"","RoomName":"","Identifier":"","Threshold":"","Capacity":""})");

    // The numbers 1 and 12 run together to the same digits as 11 and 2, so with the date both
    // alerts get one alertid. Each insert must still succeed and not be taken for a repeat.
    EXPECT_TRUE(InsertRoomAlert(Data, 1, 12, TRoomAlertType::Threshold));
    EXPECT_TRUE(InsertRoomAlert(Data, 11, 2, TRoomAlertType::Threshold));
    EXPECT_THAT(Rows("select distinct alertid, processed from cialerts"), ElementsAre(MD5Hex("11220240310") + "|0"));
}

TEST_P(Rooms, NeitherRoomNorEventIsDeletedFromUnderAChild)
{
    const QString code = Lobby.CheckIn(Lees.Father, {Lees.Son, Lees.Baby}, Nursery).SecurityCode;
    // Two children share the room, the event and the code, yet each list names them once.
    EXPECT_THAT(LoadCheckedInRoomList(Data), ElementsAre(TItemData{NurseryRoom, {}, "Room 101"}));
    EXPECT_THAT(LoadCheckedInEventList(Data), ElementsAre(TItemData{Nursery, {}, "Nursery 09:00 AM - 10:00 AM"}));
    EXPECT_THAT(LoadCheckedInSecurityCodeList(Data), ElementsAre(code));
    EXPECT_EQ(DeleteRoom(Data, NurseryRoom), TDeleteRoomResult::Occupied);
    EXPECT_EQ(DeleteEventSchedule(Data, Nursery), TDeleteItemResult::InUse);

    Data.Execute("delete from cicheckinevents");
    {
        // The fault hits the removal of the room itself. The link in cieventrooms must still be
        // there afterwards, so the whole deletion is undone.
        const TStatementFault fault(Data, "delete from cirooms");
        EXPECT_EQ(DeleteRoom(Data, NurseryRoom), TDeleteRoomResult::Failed);
        EXPECT_EQ(Count("cieventrooms"), 1);
    }
    EXPECT_EQ(DeleteRoom(Data, NurseryRoom), TDeleteRoomResult::Deleted);
    EXPECT_EQ(Count("cieventrooms"), 0);
    // Saving under the ID of a deleted room reports failure instead of creating the room again.
    EXPECT_EQ(SaveRoom(Data, {.RoomID = NurseryRoom}), std::nullopt);

    // The son's remembered event outlives its room and goes when the event is deleted.
    EXPECT_THAT(LoadPersonDefaultEvents(Data, Lees.Son), ElementsAre(Field(&TScheduleLine::Description, "Nursery")));
    EXPECT_EQ(DeleteEventSchedule(Data, Nursery), TDeleteItemResult::Deleted);
    EXPECT_THAT(LoadPersonDefaultEvents(Data, Lees.Son), IsEmpty());
    EXPECT_THAT(LoadAllEventSchedules(Data), ElementsAre(Field(&TScheduleLine::EventID, Worship)));
}

using Events = Rooms;
ON_BOTH_BACK_ENDS(Events);

TEST_P(Events, SavedScheduleComesBackWholeOrNotAtAll)
{
    const int chapel = AddRoom(Data, {.RoomName = "Chapel"});
    // The minutes repeat the times as text: 06:30 PM is 18*60+30 = 1110 and 08:00 PM is 20*60 =
    // 1200.
    const TEventInfo choir{Nursery, "C1", "Choir",    "CA",       3,    0,    2,    false, true,
                           true,    {},   "06:30 PM", "08:00 PM", 1110, 1200, true, 4,     true};
    {
        // The event is changed but its rooms cannot be stored, so the old description must come
        // back.
        const TStatementFault fault(Lobby.Data, "insert into cieventrooms");
        EXPECT_THROW(Lobby.Events.SaveEventSchedule(choir, {chapel}), EDatabaseError);
    }
    EXPECT_EQ(Lobby.Events.LoadEventInformation(Nursery).value().Description, "Nursery");

    EXPECT_EQ(Lobby.Events.SaveEventSchedule(choir, {chapel, NurseryRoom}), Nursery);
    EXPECT_EQ(Lobby.Events.LoadEventInformation(Nursery), choir);
    // The order of the IDs passed in becomes eventorder, counted from 1.
    EXPECT_THAT(
        Rows("select roomname, eventorder from cieventrooms e join cirooms r on r.rec_id = e.roomid order by 2"),
        ElementsAre("Chapel|1", "Room 101|2"));
    EXPECT_THAT(LoadEventSchedulesByHBEventID(Data, "C1"), ElementsAre(Field(&TScheduleLine::StartTime, "06:30 PM")));
}

TEST_P(Events, StationListsTodaysButNoMobileOnes)
{
    // Three ways to differ: a mobile event and one on day 6 are left out, while an unreadable
    // start time keeps its event in the list, ahead of the others and with its name trimmed.
    Data.Execute("update cieventschedule set mobileevent = 1 where rec_id = :id", {{"id", AddEvent(Data, "Online")}});
    Data.Execute("update cieventschedule set eventday = 6 where rec_id = :id", {{"id", AddEvent(Data, "Picnic")}});
    Data.Execute("update cieventschedule set starttime = 'dawn' where rec_id = :id",
                 {{"id", AddEvent(Data, " Early ")}});

    Lobby.Events.CreateEventsListByDay();
    EXPECT_THAT(Lobby.Events.Events(),
                ElementsAre(Field(&TEventInfo::Description, "Early"), Field(&TEventInfo::EventID, Nursery),
                            Field(&TEventInfo::EventID, Worship)));
}

TEST_P(Events, BadgeFileMustLieInTheReportsFolder)
{
    Lobby.Config.ReportsFilePath = TestFolder() + "reports/";
    WriteTestFile("reports/Own.fr3", {});
    // This file exists, so "../Outside.fr3" is refused for where it lies and not because it is
    // missing.
    WriteTestFile("Outside.fr3", {});
    const QString standard = "NameBadge4x2Style1.fr3";

    for (const auto& [stored, used] : {std::pair<QString, QString>{"Own.fr3", "Own.fr3"},
                                       {"Gone.fr3", standard},
                                       {"../Outside.fr3", standard},
                                       {"", standard}}) {
        Data.Execute("update cieventschedule set badgeid = :id",
                     {{"id", Data.InsertRow("csreportlist", {{"reportfile", stored}})}});
        // The list is built again in each round so that it picks up the newly stored badge file.
        Lobby.Events.CreateEventsListByDay();
        EXPECT_EQ(Lobby.Events.GetEventBadgeFileName(Nursery), used);
    }
    EXPECT_EQ(TEventInfo{.BadgeFile = "Own.fr3"}.BadgeImage(), "Own.jpg");
}

TEST_P(Events, AnyOverlapInTheSameRoomAndDayConflicts)
{
    // The nursery has its room from minute 540 to minute 600 on day 0.
    const struct
    {
        // Touching counts as overlap: a start at minute 600 conflicts with the nursery's end at
        // 600, a start at 601 does not. The last case is the nursery itself, which never conflicts
        // with its own times.
        int EventID, Start, End, Day, Room, Conflicts;
    } cases[] = {{0, 510, 555, 0, NurseryRoom, 1}, {0, 600, 660, 0, NurseryRoom, 1},
                 {0, 480, 660, 0, NurseryRoom, 1}, {0, 550, 560, 0, NurseryRoom, 1},
                 {0, 601, 660, 0, NurseryRoom, 0}, {0, 540, 600, 1, NurseryRoom, 0},
                 {0, 540, 600, 0, 999, 0},         {Nursery, 540, 600, 0, NurseryRoom, 0}};

    for (const auto& [eventID, start, end, day, room, conflicts] : cases)
        EXPECT_EQ(Lobby.Events.CheckEventConflicts(eventID, start, end, {day, 5}, {room}).size(), conflicts)
            << start << '-' << end;
}

TEST_P(Events, StaffingIsLoggedForTheStationsStaffedEventsOnly)
{
    const int choir = AddEvent(Data, "Choir");
    // Worship is left out of the update and the choir is switched off below, so Nursery alone is
    // both staffed and active.
    Data.Execute("update cieventschedule set staffcount = 3 where rec_id <> :id", {{"id", Worship}});
    Lobby.StartCheckIn();
    Lobby.Events.SetEventActive(Nursery, true);
    Lobby.Events.SetEventActive(choir, false);

    Lobby.Events.SaveStaffingVerificationLog();
    EXPECT_THAT(Rows("select userid, eventdesc, staffcount from cistafflog"), ElementsAre("1|Nursery|3"));
}

} // namespace
} // namespace harbane::test

/*
 * Loads and stores rooms, picks the room for an arrival and keeps the list of staff to be alerted.
 * Choosing a room counts the rows of cicheckinevents afresh and may insert alerts, so it writes as
 * well as reads. The functions that save or delete do their work inside TryWrite and turn its
 * success flag into an id, an enum or a bool.
 */
#include "checkin/checkin/rooms/ciRoomSystem.h"

#include "checkin/checkin/rooms/ciRoomAlerts.h"
#include "checkin/people/ciSaveRow.h"
#include "checkin/people/ciTryWrite.h"
#include "checkin/people/lists/ciRows.h"

namespace harbane::checkin {
namespace {

// Reads every column of TRoom, so a query that uses this must select them all. CheckRoomCapacity
// selects fewer and reads its rows itself.
TRoom ReadRoom(const TRecord& row)
{
    return {.RoomID = row.FieldAsInteger("rec_id"),
            .RoomName = row.FieldAsString("roomname"),
            .Identifier = row.FieldAsString("identifier"),
            .Description = row.FieldAsString("description"),
            .Capacity = row.FieldAsInteger("capacity"),
            .Threshold = row.FieldAsInteger("threshold"),
            .Alert = row.FieldAsBoolean("alert")};
}

} // namespace

QList<TRoom> TRooms::LoadRooms() const
{
    return ReadRows(FData.Query("select * from cirooms order by rec_id"), ReadRoom);
}

QList<TRoom> TRooms::LoadRoomsByEvent(int eventID) const
{
    // The inner join leaves out entries of cieventrooms whose room no longer exists;
    // CheckRoomCapacity has to skip these itself.
    return ReadRows(FData.Query("select r.* from cieventrooms e join cirooms r on r.rec_id = e.roomid"
                                " where e.eventid = :event order by e.eventorder",
                                {{"event", eventID}}),
                    ReadRoom);
}

TRoomChoice TRooms::CheckRoomCapacity(int eventDay, int eventID)
{
    // The left joins keep a row, with a null rec_id, for an event that has no rooms. An empty
    // result therefore means that the event is not on that day, and the two cases stay apart.
    const THBQuery rooms = FData.Query(
        "select r.rec_id, r.capacity, r.threshold, r.alert,"
        " (select count(*) from cicheckinevents c where c.eventid = s.rec_id and c.roomid = r.rec_id) as present"
        " from cieventschedule s left join cieventrooms e on e.eventid = s.rec_id"
        " left join cirooms r on r.rec_id = e.roomid"
        " where s.rec_id = :event and s.eventday = :day order by e.eventorder",
        {{"event", eventID}, {"day", eventDay}});
    if (rooms.IsEmpty())
        return {TRoomChoice::NotScheduled};

    TRoomChoice choice;
    for (const TRecord& room : rooms) {
        if (room.IsNull("rec_id")) // the event has no rooms, or this one was deleted
            continue;

        // Must be read before RoomID is set below. A deleted room at the front is skipped without
        // using up the first place, so the next one still gets the threshold check.
        const bool isFirstRoom = choice.RoomID == TRoomChoice::NoRoom;
        // Counts the arriving person: with 9 present and a threshold of 10, this arrival raises
        // the alert.
        const int headCount = room.FieldAsInteger("present") + 1;
        // Set before the capacity is tested, so that when every room is full the last one remains
        // the choice. The lambda below also reads it by reference.
        choice.RoomID = room.FieldAsInteger("rec_id");
        const auto raise = [&](TRoomAlertType type) {
            if (room.FieldAsBoolean("alert") && InsertRoomAlert(FData, eventID, choice.RoomID, type))
                ++choice.AlertsQueued;
        };

        if (isFirstRoom && headCount >= room.FieldAsInteger("threshold"))
            raise(TRoomAlertType::Threshold);
        // With a capacity of 10, the tenth person (9 present) stays here. The eleventh raises the
        // Capacity alert and the loop tries the next room.
        if (headCount <= room.FieldAsInteger("capacity"))
            break;
        raise(TRoomAlertType::Capacity);
    }
    return choice;
}

std::optional<int> SaveRoom(TVXData& data, const TRoom& room)
{
    int roomID = 0;
    const bool stored = TryWrite(data, [&] {
        roomID = SaveRow(data, "cirooms", room.RoomID,
                         {{"roomname", room.RoomName},
                          {"identifier", room.Identifier},
                          {"description", room.Description},
                          {"capacity", room.Capacity},
                          {"threshold", room.Threshold},
                          {"alert", room.Alert}});
    });
    // The id counts only if the whole write succeeded; otherwise it is withheld, even if SaveRow
    // had already set it.
    return stored ? std::optional(roomID) : std::nullopt;
}

TDeleteRoomResult DeleteRoom(TVXData& data, int roomID)
{
    const TParams room{{"room", roomID}};
    bool occupied = false;
    const bool succeeded = TryWrite(data, [&] {
        // Checked within the same write as the deletions. Returning early deletes nothing but
        // still counts as success for TryWrite, hence the separate flag.
        occupied = data.Exists("select 1 from cicheckinevents where roomid = :room limit 1", room);
        if (occupied)
            return;
        // The rows that refer to the room go first, so that none is left pointing to a missing
        // room.
        data.Execute("delete from cieventrooms where roomid = :room", room);
        data.Execute("delete from ciroomalertstaff where roomid = :room", room);
        data.Execute("delete from cirooms where rec_id = :room", room);
    });
    // Tested before the flag, which is still false if the check itself failed and would then read
    // as Deleted.
    if (!succeeded)
        return TDeleteRoomResult::Failed;
    return occupied ? TDeleteRoomResult::Occupied : TDeleteRoomResult::Deleted;
}

QList<int> LoadRoomAlertStaff(TVXData& data, int roomID)
{
    return ReadRows(
        data.Query("select staffid from ciroomalertstaff where roomid = :room order by rec_id", {{"room", roomID}}),
        [](const TRecord& row) { return row.FieldAsInteger("staffid"); });
}

bool SaveRoomAlertStaff(TVXData& data, int roomID, const QList<int>& staffIDs)
{
    return TryWrite(data, [&] {
        // Replaces the whole list, so an empty one leaves the room without alert staff.
        data.Execute("delete from ciroomalertstaff where roomid = :room", {{"room", roomID}});
        for (const int staffID : staffIDs)
            data.InsertRow("ciroomalertstaff", {{"roomid", roomID}, {"staffid", staffID}});
    });
}

} // namespace harbane::checkin

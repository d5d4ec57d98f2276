/*
 * Reads and writes the stored schedule directly, past the list of today's events that the rest of
 * TEventInformation works on. An event is one row in cieventschedule and one row in cieventrooms
 * for each of its rooms. Saving replaces both parts together, and the conflict check joins them to
 * find events that want the same room at the same time.
 */
#include "checkin/checkin/events/ciEventSystem.h"

#include "checkin/people/ciSaveRow.h"
#include "checkin/people/lists/ciRows.h"
#include "common/text/VXDates.h"

namespace harbane::checkin {
namespace {

// The counterpart of ReadEventInfo(): a new stored field has to be added to both. The id is passed
// to SaveRow() separately, and BadgeFile is left out because it is read from the report catalogue
// through badgeid.
TParams ScheduleColumns(const TEventInfo& event)
{
    return {{"hbeventid", event.HBEventID},
            {"hbeventtype", event.EventType},
            {"eventday", event.Day},
            {"eventdesc", event.Description},
            {"starttime", FormatTimeAmPm(event.StartTime)},
            {"endtime", FormatTimeAmPm(event.EndTime)},
            {"startmin", event.StartMin},
            {"endmin", event.EndMin},
            {"usebadge", event.PrintBadge},
            {"badgeid", event.BadgeID},
            {"badgepercount", event.BadgeCount},
            {"useclaim", event.PrintClaimTicket},
            {"usesignature", event.UseSignature},
            {"usestaff", event.UseStaff},
            {"staffcount", event.StaffCount},
            {"mobileevent", event.MobileEvent}};
}

TEventConflict ReadConflict(const TRecord& row)
{
    return {.Description = row.FieldAsString("eventdesc"),
            .Day = row.FieldAsInteger("eventday"),
            .StartTime = row.FieldAsString("starttime"),
            .EndTime = row.FieldAsString("endtime"),
            .RoomName = row.FieldAsString("roomname"),
            .RoomIdentifier = row.FieldAsString("identifier"),
            .RoomDescription = row.FieldAsString("description")};
}

} // namespace

std::optional<TEventInfo> TEventInformation::LoadEventInformation(int eventID) const
{
    // Finds events of any weekday and mobile ones as well, which GetEventData() does not.
    const auto row = FData.QueryRow(SelectEvents + " where s.rec_id = :event", {{"event", eventID}});
    return row ? std::optional(ReadEventInfo(*row)) : std::nullopt;
}

int TEventInformation::SaveEventSchedule(const TEventInfo& event, const QList<int>& roomIDs)
{
    // Event and rooms are committed together; an exception on the way leaves before Commit().
    TWriteTransaction transaction(FData);
    const int eventID = SaveRow(FData, "cieventschedule", event.EventID, ScheduleColumns(event));

    // The rooms are written anew, so a room that was taken off the list disappears and the order
    // starts at 1 again. The list {7, 3} stores room 7 with order 1 and room 3 with order 2; an
    // empty list leaves the event without rooms.
    FData.Execute("delete from cieventrooms where eventid = :event", {{"event", eventID}});
    for (int order = 1; const int roomID : roomIDs)
        FData.InsertRow("cieventrooms", {{"eventid", eventID}, {"roomid", roomID}, {"eventorder", order++}});

    transaction.Commit();
    return eventID;
}

QList<TEventConflict> TEventInformation::CheckEventConflicts(int eventID, int startMin, int endMin,
                                                             const QList<int>& days, const QList<int>& roomIDs) const
{
    if (days.isEmpty() || roomIDs.isEmpty())
        return {};

    // Both ends count: a plan for 540 to 600 conflicts with an event that starts at 600. The third
    // time condition finds events that lie wholly inside the plan, such as 550 to 560. An event is
    // not compared with itself, and one that shares two of the rooms is returned twice, once for
    // each room.
    return ReadRows(
        FData.Query("select s.eventdesc, s.eventday, s.starttime, s.endtime, r.roomname, r.identifier, r.description"
                    " from cieventschedule s join cieventrooms e on e.eventid = s.rec_id"
                    " left join cirooms r on r.rec_id = e.roomid"
                    " where s.rec_id <> :event and s.eventday in (:days) and e.roomid in (:rooms)"
                    " and (:start between s.startmin and s.endmin or :end between s.startmin and s.endmin"
                    " or s.startmin between :start and :end)"
                    " order by s.eventday, s.startmin, s.rec_id, e.eventorder",
                    {{"event", eventID},
                     {"days", QVariantList(days.begin(), days.end())},
                     {"rooms", QVariantList(roomIDs.begin(), roomIDs.end())},
                     {"start", startMin},
                     {"end", endMin}}),
        ReadConflict);
}

} // namespace harbane::checkin

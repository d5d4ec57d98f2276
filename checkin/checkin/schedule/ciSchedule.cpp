/*
 * Holds the rules for editing events and rooms: the default times, the tests for completeness and
 * the saving. An occurrence keeps each time twice, as text and as minutes since midnight; SetTimes
 * writes both, and the getters prefer the text. Both save functions commit as their last step, so
 * an exception on the way stores nothing.
 */
#include "checkin/checkin/schedule/ciSchedule.h"

#include "common/data/VXData.h"
#include "common/system/VXClock.h"
#include "common/text/VXDates.h"

namespace harbane::checkin {
namespace {

int MinutesOf(QTime time)
{
    return time.hour() * 60 + time.minute();
}

QString TextOf(QTime time)
{
    // The date is a filler, as the format shows only the time.
    return SafeFormatDateTime("hh:nn ampm", QDateTime(QDate(2000, 1, 1), time));
}

QTime TimeOf(const QString& text, int minutes)
{
    // An underscore is read as a colon, so "9_30" is taken as "9:30". Text that gives no valid
    // time falls back on the minutes: 570 becomes 09:30.
    const QTime time = SafeStrToDateTime(QString(text).replace('_', ':')).time();
    return time.isValid() ? time : QTime(0, 0).addSecs(60 * minutes);
}

} // namespace

TOccurrence TOccurrence::New(const QString& hbEventID, const QString& description, int eventType)
{
    // `eventType` is an index into this list and must be from 0 to 3; reordering the entries would
    // change the meaning of the numbers.
    static const QStringList types{"WS", "SS", "CA", "SG"};
    TOccurrence occurrence{
        .Event = {.HBEventID = hbEventID, .Description = description, .EventType = types[eventType]}};
    const int hour = Now().time().hour();
    // At 14:25 this gives 14:00 to 15:00. From 23:00 on, the next hour would be 24, which is no
    // valid QTime, so the event ends at 23:59.
    occurrence.SetTimes({hour, 0}, hour < 23 ? QTime(hour + 1, 0) : QTime(23, 59));
    return occurrence;
}

bool TOccurrence::IsComplete() const
{
    return !Days.isEmpty() && !Rooms.isEmpty() && !Event.Description.trimmed().isEmpty();
}

QList<int> TOccurrence::RoomIDs() const
{
    QList<int> ids;
    for (const TRoom& room : Rooms)
        ids += room.RoomID;
    return ids;
}

QTime TOccurrence::StartTime() const
{
    return TimeOf(Event.StartTime, Event.StartMin);
}

QTime TOccurrence::EndTime() const
{
    return TimeOf(Event.EndTime, Event.EndMin);
}

void TOccurrence::SetTimes(QTime start, QTime end)
{
    Event.StartTime = TextOf(start);
    Event.EndTime = TextOf(end);
    Event.StartMin = MinutesOf(start);
    Event.EndMin = MinutesOf(end);
}

void SaveOccurrence(TVXData& data, TEventInformation& events, const TOccurrence& occurrence)
{
    TWriteTransaction transaction(data);
    // A copy, so that setting the day leaves the caller's occurrence as it was.
    TEventInfo event = occurrence.Event;
    for (const int day : occurrence.Days) {
        event.Day = day;
        events.SaveEventSchedule(event, occurrence.RoomIDs());
    }
    transaction.Commit();
}

void SaveRoomProfile(TVXData& data, const TRoom& room, const QList<int>& alertStaff)
{
    TWriteTransaction transaction(data);
    // The room is stored first because a new one has no id until then, and the staff rows need it.
    // With alerts off the staff list is not touched, so the stored one remains.
    const auto roomID = SaveRoom(data, room);
    if (!roomID || (room.Alert && !SaveRoomAlertStaff(data, *roomID, alertStaff)))
        throw EError(QObject::tr("The database has refused the room."));
    transaction.Commit();
}

bool IsRoomProfileComplete(const TRoom& room, const QList<int>& alertStaff)
{
    // An empty staff list is acceptable only while the room's alerts are off.
    return !room.RoomName.trimmed().isEmpty() && !(room.Alert && alertStaff.isEmpty());
}

TRecordQuery AllHelpers()
{
    // As the subselect only tests membership, several matching rows in ciindividuals do not repeat
    // a person.
    return {.Condition = "ind_id in (select hbpersonid from ciindividuals where helper = 1)"};
}

} // namespace harbane::checkin

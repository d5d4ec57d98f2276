/*
 * Lists scheduled events for the windows and deletes them. The schedule loaders run different
 * queries but share ReadScheduleLine, which finds its values by column name and passes the times
 * through EventTimeText. LoadEventTypeItems reads a reference list instead. DeleteEventSchedule
 * removes an event with the rows that point to it, unless someone is checked in to it.
 */
#include "checkin/people/lists/ciScheduleLists.h"

#include "checkin/people/lists/ciRows.h"
#include "common/data/VXData.h"
#include "common/text/VXDates.h"
#include "common/text/VXStrings.h"

namespace harbane::checkin {
namespace {

TScheduleLine ReadScheduleLine(const TRecord& row)
{
    return {.EventID = row.FieldAsInteger("rec_id"),
            .Day = row.FieldAsInteger("eventday"),
            .Description = Trim(row.FieldAsString("eventdesc")),
            .StartTime = EventTimeText(row.FieldAsString("starttime")),
            .EndTime = EventTimeText(row.FieldAsString("endtime")),
            .UseBadge = row.FieldAsBoolean("usebadge"),
            .UseClaim = row.FieldAsBoolean("useclaim"),
            .MobileEvent = row.FieldAsBoolean("mobileevent")};
}

} // namespace

QString EventTimeText(const QString& stored)
{
    // Caught for each text by itself, so that the exception does not end ReadRows halfway through
    // the rows.
    try {
        return FormatTimeAmPm(stored);
    } catch (const EConvertError&) {
        return stored;
    }
}

QList<TScheduleLine> LoadAllEventSchedules(TVXData& data)
{
    return ReadRows(data.Query("select * from cieventschedule order by eventdesc, eventday"), ReadScheduleLine);
}

QList<TScheduleLine> LoadEventSchedulesByHBEventID(TVXData& data, const QString& hbEventID)
{
    return ReadRows(
        data.Query("select * from cieventschedule where hbeventid = :event order by eventday", {{"event", hbEventID}}),
        ReadScheduleLine);
}

QList<TScheduleLine> LoadPersonDefaultEvents(TVXData& data, const QString& indID)
{
    // The alias rec_id and the day from the person's own row let ReadScheduleLine serve this query
    // too. With the left join an event missing from cieventschedule still gives a line, whose
    // other columns are null.
    return ReadRows(data.Query("select d.eventid as rec_id, d.eventday, s.eventdesc, s.starttime, s.endtime,"
                               " s.usebadge, s.useclaim, s.mobileevent"
                               " from ciindividualevents d left join cieventschedule s on s.rec_id = d.eventid"
                               " where d.hbpersonid = :person order by d.rec_id",
                               {{"person", indID}}),
                    ReadScheduleLine);
}

QList<TRefTableEntry> LoadEventTypeItems(TVXData& data, int eventType)
{
    // The position is the type: 2 gives CHACTIVITY. value() answers -1 or 4 with an empty string
    // instead of failing, and that becomes an empty list.
    const QString list = QStringList{"WORSHIP", "SUNDAYSCHL", "CHACTIVITY", "SGROUP"}.value(eventType);
    return list.isEmpty() ? QList<TRefTableEntry>() : LoadRefTableListBox(data, list);
}

TDeleteItemResult DeleteEventSchedule(TVXData& data, int eventID)
{
    const TParams event{{"event", eventID}};

    TWriteTransaction transaction(data);
    if (data.Exists("select 1 from cicheckinevents where eventid = :event limit 1", event))
        return TDeleteItemResult::InUse;

    // Rows that refer to the event go before the event itself, and Commit follows all three
    // deletions, so that no rooms or habits are left pointing to a missing event.
    data.Execute("delete from cieventrooms where eventid = :event", event);
    data.Execute("delete from ciindividualevents where eventid = :event", event);
    data.Execute("delete from cieventschedule where rec_id = :event", event);
    transaction.Commit();
    return TDeleteItemResult::Deleted;
}

} // namespace harbane::checkin

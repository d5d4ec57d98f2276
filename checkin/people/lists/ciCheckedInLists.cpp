/*
 * Asks the check-in tables afresh on every call, so a list shows the moment of its call. Nothing
 * is kept here. The loaders hand their rows to ReadRows, which makes one item of each in query
 * order, so sorting and leaving out duplicates are up to the SQL.
 */
#include "checkin/people/lists/ciCheckedInLists.h"

#include "checkin/people/lists/ciRows.h"
#include "common/data/VXData.h"

namespace harbane::checkin {

bool IsPersonCheckedIn(TVXData& data, const QString& indID)
{
    return data.Exists("select 1 from cicheckin where hbpersonid = :person", {{"person", indID}});
}

TItemDataList LoadCheckedInRoomList(TVXData& data)
{
    // The left join keeps a room in use whose row is gone from cirooms; it then has an id but no
    // name.
    const THBQuery rows = data.Query("select distinct e.roomid, r.roomname"
                                     " from cicheckinevents e left join cirooms r on r.rec_id = e.roomid"
                                     " where e.roomid <> 0 order by r.roomname");
    return ReadRows(rows, [](const TRecord& row) {
        return TItemData{.ID = row.FieldAsInteger("roomid"), .Description = row.FieldAsString("roomname")};
    });
}

TItemDataList LoadCheckedInEventList(TVXData& data)
{
    // A subquery, not a join, lists an event once however many are checked in to it. Sorting by
    // the text of the times would put 01:00 PM before 09:00 AM, hence startmin.
    const THBQuery rows = data.Query("select rec_id, eventdesc, starttime, endtime from cieventschedule"
                                     " where rec_id in (select eventid from cicheckinevents)"
                                     " order by eventdesc, startmin");
    return ReadRows(rows, [](const TRecord& row) {
        return TItemData{.ID = row.FieldAsInteger("rec_id"),
                         .Description = row.FieldAsString("eventdesc") + ' ' + row.FieldAsString("starttime") + " - "
                                        + row.FieldAsString("endtime")};
    });
}

QStringList LoadCheckedInSecurityCodeList(TVXData& data)
{
    return ReadRows(data.Query("select distinct securitycode from cicheckin order by securitycode"),
                    [](const TRecord& row) { return row.FieldAsString("securitycode"); });
}

} // namespace harbane::checkin

/*
 * Finds a pass code that is not in use, and reads the events of a person's visits for display.
 */
#include "checkin/people/profile/settings/ciCheckInSettings.h"

#include "checkin/people/ciCheckInRecord.h"

namespace harbane::checkin {

QString DrawFreePassCode(TVXData& data, const std::function<QString()>& draw)
{
    QString code = draw();
    // There is no limit on the draws, so `draw` must be able to come up with a free code in the
    // end.
    while (PassCodeExists(data, code))
        code = draw();
    return code;
}

// Both joins are left joins: an event without a room or a log row still gives a row, with nulls in
// those columns.
THBQuery LoadCheckInHistory(TVXData& data, const QString& indID)
{
    // Brothers and sisters share a session, but each has a log row and times of their own.
    return data.Query("select v.checkedin, v.checkedout, v.kioskname, v.kioskcheckout, v.kiosknote, e.eventdesc,"
                      " e.starttime, e.endtime, e.eventday, r.roomname, r.description"
                      " from cicheckoutlogevents e"
                      " left join cirooms r on r.rec_id = e.roomid"
                      " left join cicheckoutlog v"
                      " on v.checkinsessionid = e.checkinsessionid and v.hbpersonid = e.hbpersonid"
                      " where e.hbpersonid = :person order by v.checkedin desc, e.rec_id",
                      {{"person", indID}});
}

} // namespace harbane::checkin

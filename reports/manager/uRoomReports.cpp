/*
 * Runs the query behind the rooms report. Left joins keep a room that has no events, and the sort
 * puts the events of a room name together.
 */
#include "reports/manager/uRoomReports.h"

namespace harbane::reports {

THBQuery RoomsData(TVXData& data, int optionID)
{
    if (optionID == 1)
        return data.Query("select r.*, er.*, es.* from cirooms r "
                          "left join cieventrooms er on r.rec_id = er.roomid "
                          "left join cieventschedule es on er.eventid = es.rec_id "
                          "order by r.roomname, es.eventdesc, es.eventday");
    return data.Query("select * from cirooms order by roomname");
}

} // namespace harbane::reports

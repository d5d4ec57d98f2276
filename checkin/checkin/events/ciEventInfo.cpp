/*
 * Maps rows of the event schedule, joined with the report catalogue, to TEventInfo, and derives
 * the name of a badge's preview picture from its template file.
 */
#include "checkin/checkin/events/ciEventInfo.h"

#include "checkin/people/lists/ciScheduleLists.h"
#include "common/data/VXVirtualTable.h"
#include "common/text/VXStrings.h"

#include <QFileInfo>

namespace harbane::checkin {

QString TEventInfo::BadgeImage() const
{
    if (BadgeFile.isEmpty())
        return {};
    // Swaps the last extension: "Badge.fr3" loses three characters and becomes "Badge.jpg". A name
    // without one gets the dot first, so "Badge" gives "Badge.jpg" too.
    const QString extension = QFileInfo(BadgeFile).suffix();
    return (extension.isEmpty() ? BadgeFile + '.' : BadgeFile.chopped(extension.size())) + "jpg";
}

// The left join keeps an event whose badge is not in the catalogue; its reportfile is then null.
// There is no "where" here, so that callers can add their own.
const QString SelectEvents = QStringLiteral(
    "select s.*, r.reportfile from cieventschedule s left join csreportlist r on r.reportid = s.badgeid");

// Reads columns by name, so a statement other than SelectEvents must also supply reportfile, which
// is not a column of the schedule.
TEventInfo ReadEventInfo(const TRecord& row)
{
    return {.EventID = row.FieldAsInteger("rec_id"),
            .HBEventID = Trim(row.FieldAsString("hbeventid")),
            .Description = Trim(row.FieldAsString("eventdesc")),
            .EventType = Trim(row.FieldAsString("hbeventtype")),
            .Day = row.FieldAsInteger("eventday"),
            .BadgeID = row.FieldAsInteger("badgeid"),
            .BadgeCount = row.FieldAsInteger("badgepercount"),
            .PrintBadge = row.FieldAsBoolean("usebadge"),
            .PrintClaimTicket = row.FieldAsBoolean("useclaim"),
            .UseSignature = row.FieldAsBoolean("usesignature"),
            .BadgeFile = row.FieldAsString("reportfile"),
            .StartTime = EventTimeText(row.FieldAsString("starttime")),
            .EndTime = EventTimeText(row.FieldAsString("endtime")),
            .StartMin = row.FieldAsInteger("startmin"),
            .EndMin = row.FieldAsInteger("endmin"),
            .UseStaff = row.FieldAsBoolean("usestaff"),
            .StaffCount = row.FieldAsInteger("staffcount"),
            .MobileEvent = row.FieldAsBoolean("mobileevent")};
}

} // namespace harbane::checkin

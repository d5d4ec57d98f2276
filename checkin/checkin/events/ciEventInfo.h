#pragma once

#include <QString>

namespace harbane {
class TRecord;
}

namespace harbane::checkin {

/// One event on one weekday: what is held on Sunday and on Wednesday is two of these.
struct TEventInfo
{
    int EventID = 0;   ///< 0 until it is stored
    QString HBEventID; ///< its code in the membership records, under which attendance is counted
    QString Description;
    QString EventType; ///< "WS", "SS", "CA" or "SG"
    int Day = 0;       ///< 0 is Sunday
    int BadgeID = 0;   ///< the badge template in the report catalogue
    int BadgeCount = 0;
    bool PrintBadge = false;
    bool PrintClaimTicket = false;
    bool UseSignature = false; ///< check-out asks for one
    QString BadgeFile;
    QString StartTime; ///< "09:30 AM"
    QString EndTime;
    int StartMin = 0; ///< minutes after midnight
    int EndMin = 0;
    bool UseStaff = false;
    int StaffCount = 0;
    bool MobileEvent = false; ///< no station lists it

    bool IsStaffed() const { return StaffCount > 0; }
    /// The file that shows what the badge looks like; empty without a template file.
    QString BadgeImage() const;

    bool operator==(const TEventInfo&) const = default;
};

/// The start of a statement whose rows ReadEventInfo reads; a condition on `s`, the schedule, may follow.
extern const QString SelectEvents;
TEventInfo ReadEventInfo(const TRecord& row);

} // namespace harbane::checkin

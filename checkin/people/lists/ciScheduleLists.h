#pragma once

#include "checkin/people/lists/ciReferenceLists.h"

#include <QList>
#include <QString>

namespace harbane::checkin {

/// One event on one weekday, as the windows list it.
struct TScheduleLine
{
    int EventID = 0;
    int Day = 0; ///< 0 is Sunday
    QString Description;
    QString StartTime;
    QString EndTime;
    bool UseBadge = false;
    bool UseClaim = false;
    bool MobileEvent = false;
};

/// "09:30 AM". A stored text that is no time is shown as it is: one bad row must not hide the whole schedule.
QString EventTimeText(const QString& stored);

/// By description, then by day.
QList<TScheduleLine> LoadAllEventSchedules(TVXData& data);
/// The days on which one of the membership records' events is held.
QList<TScheduleLine> LoadEventSchedulesByHBEventID(TVXData& data, const QString& hbEventID);
/// The events that a person usually attends. One that has been deleted has its id and day only.
QList<TScheduleLine> LoadPersonDefaultEvents(TVXData& data, const QString& indID);

/// The membership records' worship services (0), Sunday school classes (1), activities (2) or small groups (3).
QList<TRefTableEntry> LoadEventTypeItems(TVXData& data, int eventType);

/// Takes the event's rooms and everybody's habit of attending it along. In use while someone is checked in to it.
TDeleteItemResult DeleteEventSchedule(TVXData& data, int eventID);

} // namespace harbane::checkin

#pragma once

#include "checkin/checkin/events/ciEventSystem.h"
#include "checkin/checkin/rooms/ciRoomSystem.h"
#include "checkin/frame/grids/ciRecordQuery.h"

#include <QTime>

namespace harbane::checkin {

/// What "Event Setup" edits: an event with its rooms, on one day or, while it is new, on several.
struct TOccurrence
{
    /// From the current hour to the next. `eventType` counts as in LoadEventTypeItems.
    static TOccurrence New(const QString& hbEventID, const QString& description, int eventType);

    bool IsNew() const { return Event.EventID == 0; }
    bool IsComplete() const;
    QList<int> RoomIDs() const;

    QTime StartTime() const;
    QTime EndTime() const;
    void SetTimes(QTime start, QTime end);

    TEventInfo Event;
    QList<int> Days;
    /// In the order in which they are filled.
    QList<TRoom> Rooms;
};

/// Stores a row for each day, all or none. Throws when they could not be stored.
void SaveOccurrence(TVXData& data, TEventInformation& events, const TOccurrence& occurrence);

/// Stores the room and, while its alerts are on, whom they go to: both or neither. Throws when they could not be
/// stored.
void SaveRoomProfile(TVXData& data, const TRoom& room, const QList<int>& alertStaff);

bool IsRoomProfileComplete(const TRoom& room, const QList<int>& alertStaff);

/// The people who are marked as teachers or helpers.
TRecordQuery AllHelpers();

} // namespace harbane::checkin

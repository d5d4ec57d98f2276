#pragma once

#include "checkin/checkin/events/ciEventInfo.h"
#include "checkin/people/ciIndividualSystem.h"

#include <QList>

#include <optional>

namespace harbane::checkin {

/// A stored event that has a room at a time for which another is planned there.
struct TEventConflict
{
    QString Description;
    int Day = 0;
    QString StartTime;
    QString EndTime;
    QString RoomName;
    QString RoomIdentifier;
    QString RoomDescription;
};

/// Today's events, those of them that this station serves, and the schedule that they come from.
class TEventInformation : public TStationEvents
{
public:
    TEventInformation(TVXData& data, const TAppConfiguration& config) : FData(data), FConfig(config) {}

    // Today's events, by description. A pointer is null when there is no such event, and holds until the next load.

    void CreateEventsListByDay();
    const QList<TEventInfo>& Events() const { return FEventList; }
    int EventCount() const { return int(FEventList.size()); }
    const TEventInfo* GetEventData(int eventID) const;
    const TEventInfo* GetEventDataByIndex(int index) const;
    QString GetEventDescription(int eventID) const;
    /// The standard badge, unless the event's own file is in the reports folder.
    QString GetEventBadgeFileName(int eventID) const;

    // The station's events, in the order in which they were activated.

    void SetEventActive(int eventID, bool active);
    void ClearActiveEvents() { FActiveEventList.clear(); }
    bool EventActive(int eventID) const { return FActiveEventList.contains(eventID); }
    int ActiveCount() const { return int(FActiveEventList.size()); }
    const TEventInfo* GetActiveEventDataByIndex(int index) const;
    QList<TEventInfo> ActiveEvents() const;
    /// The event as it stands in a person's list: "Nursery 09:00 AM-10:00 AM".
    std::optional<TItemData> ActiveEventItem(int eventID) const override;

    bool CheckStaffedEvents() const;
    /// Records that the user who is logged in has vouched for the staffing of the station's events.
    void SaveStaffingVerificationLog();

    // The schedule

    std::optional<TEventInfo> LoadEventInformation(int eventID) const;
    /// Stores the event with its rooms, in the order in which they are to be filled, and returns its id.
    /// After a failure, which is thrown, nothing has changed.
    int SaveEventSchedule(const TEventInfo& event, const QList<int>& roomIDs);
    /// The other events that touch the planned minutes in one of the rooms on one of the days.
    QList<TEventConflict> CheckEventConflicts(int eventID, int startMin, int endMin, const QList<int>& days,
                                              const QList<int>& roomIDs) const;

private:
    TVXData& FData;
    const TAppConfiguration& FConfig;
    QList<TEventInfo> FEventList;
    QList<int> FActiveEventList;
};

} // namespace harbane::checkin

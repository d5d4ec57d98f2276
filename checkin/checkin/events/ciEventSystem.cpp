/*
 * Holds two lists: FEventList has today's events in full, FActiveEventList just the ids of those
 * that the station serves. Everything about an active event is looked up in the first list by its
 * id, so the events must be loaded before they are activated. An active id that the loaded list
 * lacks yields null or is skipped.
 */
#include "checkin/checkin/events/ciEventSystem.h"

#include "checkin/frame/ciAppConfig.h"
#include "checkin/people/lists/ciRows.h"
#include "common/system/VXClock.h"

#include <QDir>

namespace harbane::checkin {
namespace {

bool IsFileInside(const QDir& folder, const QString& fileName)
{
    // The path is cleaned before the comparison, so that "../x.fr3" is seen to leave the folder.
    // The added slash keeps a neighbour such as "reports2" from passing as "reports".
    const QString path = QDir::cleanPath(folder.absoluteFilePath(fileName));
    return path.startsWith(folder.absolutePath() + '/') && QFileInfo(path).isFile();
}

} // namespace

void TEventInformation::CreateEventsListByDay()
{
    // Replaces the whole list but leaves the active ids alone; a caller who starts afresh has to
    // clear those as well.
    FEventList = ReadRows(FData.Query(SelectEvents
                                          + " where s.eventday = :day and s.mobileevent = 0"
                                            " order by s.eventdesc, s.startmin, s.rec_id",
                                      {{"day", EventDay(Today())}}),
                          ReadEventInfo);
}

const TEventInfo* TEventInformation::GetEventData(int eventID) const
{
    const auto found = std::ranges::find(FEventList, eventID, &TEventInfo::EventID);
    return found != FEventList.end() ? &*found : nullptr;
}

const TEventInfo* TEventInformation::GetEventDataByIndex(int index) const
{
    return index >= 0 && index < EventCount() ? &FEventList[index] : nullptr;
}

QString TEventInformation::GetEventDescription(int eventID) const
{
    const TEventInfo* event = GetEventData(eventID);
    return event ? event->Description : QString();
}

QString TEventInformation::GetEventBadgeFileName(int eventID) const
{
    const TEventInfo* event = GetEventData(eventID);
    return event && IsFileInside(FConfig.ReportsFilePath, event->BadgeFile) ? event->BadgeFile
                                                                            : "NameBadge4x2Style1.fr3";
}

void TEventInformation::SetEventActive(int eventID, bool active)
{
    // An id is in the list at most once, so removing one is enough. Activating an event again does
    // not change its place.
    if (!active)
        FActiveEventList.removeOne(eventID);
    else if (!EventActive(eventID))
        FActiveEventList.append(eventID);
}

const TEventInfo* TEventInformation::GetActiveEventDataByIndex(int index) const
{
    return index >= 0 && index < ActiveCount() ? GetEventData(FActiveEventList[index]) : nullptr;
}

QList<TEventInfo> TEventInformation::ActiveEvents() const
{
    // Returns copies, which outlast the next load. There can be fewer of them than ActiveCount()
    // says, as ids without a loaded event are passed over.
    QList<TEventInfo> events;
    for (const int eventID : FActiveEventList) {
        if (const TEventInfo* event = GetEventData(eventID))
            events.append(*event);
    }
    return events;
}

std::optional<TItemData> TEventInformation::ActiveEventItem(int eventID) const
{
    const TEventInfo* event = GetEventData(eventID);
    // An event that is loaded but not active has no item, just like an unknown one.
    if (!event || !EventActive(eventID))
        return std::nullopt;
    return TItemData{.ID = eventID, .Description = event->Description + ' ' + event->StartTime + '-' + event->EndTime};
}

bool TEventInformation::CheckStaffedEvents() const
{
    return std::ranges::any_of(ActiveEvents(), &TEventInfo::IsStaffed);
}

void TEventInformation::SaveStaffingVerificationLog()
{
    if (!CheckStaffedEvents())
        return;

    // One row for each staffed event, and either all of them or none. Description and staff count
    // are copied into the log, so a later change to the schedule does not alter what was vouched
    // for.
    TWriteTransaction transaction(FData);
    for (const TEventInfo& event : ActiveEvents()) {
        if (!event.IsStaffed())
            continue;
        FData.InsertRow("cistafflog", {{"userid", FConfig.UserRecordID},
                                       {"eventid", event.EventID},
                                       {"eventdesc", event.Description},
                                       {"staffcount", event.StaffCount},
                                       {"logdate", Now()}});
    }
    transaction.Commit();
}

} // namespace harbane::checkin

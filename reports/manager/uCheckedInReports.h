#pragma once

#include "reports/engine/data/uReportDataSet.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace harbane {
class TVXData;
}

namespace harbane::checkin {
class TAppConfiguration;
}

namespace harbane::reports {

/// An event of the reference lists, as the event list of the option forms offers it.
struct TEventChoice
{
    QString EventID; ///< the reference id, which the schedule's hbeventid holds
    QString Description;
    QString Code; ///< "SS", "CA", "WS" or "SG"
};

/// The events of a category of the option forms' box: 0 all, 1 Sunday school, 2 activities, 3 worship,
/// 4 small groups. Another index counts as 0.
std::vector<TEventChoice> LoadEventCategoryList(TVXData& data, int category);

struct TRoomChoice
{
    int RoomID = 0;
    QString RoomName;
};

/// The rooms that have a name, by name.
std::vector<TRoomChoice> LoadRoomList(TVXData& data);

/// Which check-ins a report shows. Nothing stands for every room or every event, also those that are gone.
struct TVisitFilter
{
    /// The rooms whose children are left out. Those of the other rooms stay, and so do those of no room or of a room
    /// that is gone, which nobody can untick.
    std::vector<int> UntickedRoomIDs;
    std::optional<QStringList> EventIDs;
};

/// "CheckedInData", one row for each open check-in and event, with "ProfileData", "AuthorizedProfileData" (the adult
/// who checked the person in) and "AttributeData" (allergies) of just those people. Option 0 sorts by event, room and
/// name; another option keeps the order of the database. Throws EError.
TDataSetList CheckedInDataSets(TVXData& data, const checkin::TAppConfiguration& config, int optionID,
                               const TVisitFilter& filter);

/// "CheckOutData", one row for each visit and event that was checked out within `range`, with the "ProfileData"
/// and "AuthorizedProfileData" (the adult recorded at the check-out) of just those people. Option 1 sorts by event,
/// any other by name. Throws EError.
TDataSetList CheckOutDataSets(TVXData& data, const checkin::TAppConfiguration& config, int optionID,
                              const TVisitFilter& filter, const QDateTime& start, const QDateTime& end);

} // namespace harbane::reports

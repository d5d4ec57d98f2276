#pragma once

#include "checkin/people/ciIndividual.h"

#include <span>

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

class TStationEvents;

/// Null when nobody has that id. Like the database, it pays no heed to case.
TIndividual* FindIndividual(std::span<TIndividual> people, const QString& indID);

/// Sets CheckedIn of those who have an open check-in now.
void MarkCheckedIn(TVXData& data, std::span<TIndividual> people);

/// Fills in what Check-In knows of people who have just been read from the membership records: their badge options,
/// today's tick and events, and whether they are checked in.
void LoadIndividualDetails(TVXData& data, const TStationEvents& events, std::span<TIndividual> people);

} // namespace harbane::checkin

#pragma once

#include "checkin/people/ciCheckInRecord.h"
#include "common/data/VXData.h"

#include <functional>

namespace harbane::checkin {

inline constexpr int MaxPassCodeLength = 20;

/// Draws until it has one that nobody holds.
QString DrawFreePassCode(TVXData& data, const std::function<QString()>& draw = RandomPassCode);

/// One row for each event of a person's finished visits, the newest visit first.
THBQuery LoadCheckInHistory(TVXData& data, const QString& indID);

} // namespace harbane::checkin

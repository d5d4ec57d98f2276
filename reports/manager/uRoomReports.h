#pragma once

#include "common/data/VXData.h"

namespace harbane::reports {

inline const QString RoomsDataSetName = QStringLiteral("RoomsData");

/// The rooms; with option 1 each room once for each of its events, and once with empty event fields when it has none.
/// Another option counts as 0.
THBQuery RoomsData(TVXData& data, int optionID);

} // namespace harbane::reports

#pragma once

#include "common/grid/ui/VXGrid.h"
#include "common/ui/forms/VXFormSize.h"

namespace harbane::checkin {

struct TAppPaths;

// For any of Check-In's grids, whether TGridData loads it or not.

/// Acts on the selected rows when there are several, and else on all that are listed.
void TagGridRows(TGrid& grid, TTagMode mode);

/// Loads or saves the widths of the shown columns, by position. A file that cannot be written is logged.
void GridColumnWidthSettings(TGrid& grid, const TAppPaths& paths, const QString& name, TSettingsAction action);

} // namespace harbane::checkin

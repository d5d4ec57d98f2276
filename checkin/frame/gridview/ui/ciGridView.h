#pragma once

#include "common/grid/ui/VXGrid.h"
#include "common/ui/forms/VXFormSize.h"

namespace harbane::checkin {

enum class TPersonRow { Active, Inactive, Deceased };

/// The theme's look for a list, for TGrid::SetLook. `fontSize` 0 keeps the size that the user chose, and `kindOf` tells
/// which records stand out.
TGridLook ThemeGridLook(int fontSize = 0, std::function<TPersonRow(int record)> kindOf = {});

/// Keeps the grid's layout under `name` in rq2gridsettings.ini. Load it once the grid has its columns. A file that
/// cannot be written is only logged.
void GridLayoutSettings(TGrid& grid, const QString& name, TSettingsAction action);

} // namespace harbane::checkin

#pragma once

#include "common/grid/VXGridModel.h"

class QWidget;

namespace harbane {

/// Drops down the values of a column, from which the user picks those that pass its filter. It does not wait.
/// `below` is in screen coordinates.
void ShowFilterList(TGridModel& grid, int column, const QRect& below, QWidget* owner);

} // namespace harbane

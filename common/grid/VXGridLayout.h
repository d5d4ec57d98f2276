#pragma once

#include "common/grid/VXGridModel.h"

namespace harbane {

// A grid's layout in one section of an INI file: the order, widths and visibility of its columns, its sorting, its
// grouping and its columns' filters.

/// Replaces the section. Throws EFileError.
void SaveGridLayout(const TGridModel& grid, const QString& fileName, const QString& section);

/// Ignores what is damaged and what names a column that the grid does not have. Columns that the layout does not know
/// keep their places.
void LoadGridLayout(TGridModel& grid, const QString& fileName, const QString& section);

} // namespace harbane

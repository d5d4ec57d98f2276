#pragma once

#include "common/grid/VXGridModel.h"

namespace harbane {

enum class TGridFormat { Spreadsheet = 1, Csv, Html, Xml };

/// For a file dialog, in the order of the formats: "XML File (*.xml)".
QStringList GridFormatFilters();

/// The name with `extension` (".csv") in place of its own. A dot within a name, as in "St. Mary", begins none.
QString WithExtension(const QString& fileName, const QString& extension);
/// The file that ExportGridToFile writes when it is given this name.
QString GridFileName(const QString& fileName, TGridFormat format);

/// Writes the captions and every record that passes the filters, in shown order and as shown. The columns that the
/// grid is grouped by come first, then the shown ones. The file is replaced in one step; throws EError.
void ExportGridToFile(const TGridModel& grid, TGridFormat format, const QString& fileName);

} // namespace harbane

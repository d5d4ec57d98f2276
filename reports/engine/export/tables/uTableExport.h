#pragma once

#include "reports/engine/export/uExport.h"

namespace harbane::reports {

// The texts of all pages as one table, whose rows and columns follow their positions. Each text comes whole, even
// where the page had to cut it short. A barcode gives its text; pictures, shapes and charts give nothing.

QByteArray WriteXlsx(const TPageSelection& pages, const TExportOptions& options);
/// UTF-8 with a byte order mark, by which spreadsheets know it.
QByteArray WriteCsv(const TPageSelection& pages, const TExportOptions& options);
/// UTF-8, with columns lined up by blanks and a form feed between pages.
QByteArray WritePlainText(const TPageSelection& pages, const TExportOptions& options);

} // namespace harbane::reports

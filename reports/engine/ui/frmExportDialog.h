#pragma once

#include "reports/engine/export/uExport.h"

class QWidget;

namespace harbane::reports {

/// Asks for the file name and the pages, starting from `options`, and exports. Failures are shown there.
/// Returns the files written, none when the user gave up. `currentPage` is the one in the preview, if any.
QStringList ExportWithDialog(const TPreparedPages& pages, TExportFormat format, const TExportOptions& options,
                             QWidget* owner, int currentPage = 0);

} // namespace harbane::reports

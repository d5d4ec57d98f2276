#pragma once

#include "reports/engine/print/uReportPrinter.h"

class QWidget;

namespace harbane::reports {

/// Asks for printer, copies and pages, starting from `options`, and prints. Failures are shown there.
/// True when the job was queued. `currentPage` is the one in the preview, if any.
bool PrintWithDialog(const TPreparedPages& pages, QWidget* owner, int currentPage = 0,
                     const TPrintOptions& options = {});

} // namespace harbane::reports

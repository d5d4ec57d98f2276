#pragma once

#include "reports/engine/export/uExport.h"

#include <QPageSize>

namespace harbane::reports {

/// With its document information, and encrypted when there is a password. Nothing of it touches the disk.
QByteArray WritePdf(const TPageSelection& pages, const TExportOptions& options);

/// The bare pages, for a device of that resolution. Further copies carry their own numbers.
QByteArray PaintPdf(const TPageSelection& pages, int dotsPerInch, int copies = 1, bool copiesStartOnOddPages = false);

QPageSize PageSizeOf(const TPaper& paper);

} // namespace harbane::reports

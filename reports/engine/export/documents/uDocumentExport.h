#pragma once

#include "reports/engine/export/uExport.h"

namespace harbane::reports {

// Editable text in its place: each page stays a page, and each item becomes a box on it.

QByteArray WriteDocx(const TPageSelection& pages, const TExportOptions& options);
QByteArray WriteRtfDocument(const TPageSelection& pages, const TExportOptions& options);
/// One file that needs no other.
QByteArray WriteHtml(const TPageSelection& pages, const TExportOptions& options);

} // namespace harbane::reports

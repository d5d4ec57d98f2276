/*
 * Declares the picture writers, with the signature that the export filters expect.
 */
#pragma once

#include "reports/engine/export/uExport.h"

namespace harbane::reports {

// These three hold one page.
QByteArray WriteBmp(const TPageSelection& pages, const TExportOptions& options);
QByteArray WriteJpeg(const TPageSelection& pages, const TExportOptions& options);
QByteArray WritePng(const TPageSelection& pages, const TExportOptions& options);

// Puts the selected pages into one file, in their order.
QByteArray WriteTiff(const TPageSelection& pages, const TExportOptions& options);

} // namespace harbane::reports

#pragma once

#include "reports/engine/pages/uPageSelection.h"

#include <QStringList>

#include <span>

namespace harbane::reports {

enum class TExportFormat { Pdf, Docx, Rtf, Html, Xlsx, Csv, Text, Bmp, Jpeg, Png, Tiff };

struct TDocumentInfo
{
    QString Title;
    QString Author;
    QString Subject;
    QString Keywords;
    QString Creator;
    QString Producer;
};

struct TExportOptions
{
    QString FileName; ///< used exactly as given, whatever its extension
    TPageRange Pages;
    TDocumentInfo Info;
    QString Password;     ///< PDF: needed to open the file, unless empty
    int DotsPerInch = 96; ///< picture formats
    TLimits Limits;
    TPageProgress Progress;
};

/// Makes the bytes of one file from the pages, of which there is at least one. Throws EError.
using TExportWriter = QByteArray (*)(const TPageSelection& pages, const TExportOptions& options);

struct TExportFilter
{
    TExportFormat Format;
    QString Description;
    QString Extension; ///< with its dot
    TExportWriter Write;
    bool FilePerPage = false;
};

std::span<const TExportFilter> ExportFilters();
const TExportFilter& ExportFilter(TExportFormat format);

/// The files that Export would write. Where each page is a file and there are several, they carry their pages'
/// numbers: "List.2.png".
QStringList ExportFileNames(const TPreparedPages& pages, TExportFormat format, const TExportOptions& options);

/// Exports silently and returns the files written. Throws EError with the reason, or ECancelled; then no half-written
/// file is left, and earlier files are as they were.
QStringList Export(const TPreparedPages& pages, TExportFormat format, const TExportOptions& options);

} // namespace harbane::reports

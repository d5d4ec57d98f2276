/*
 * Chooses the writer for a format and puts the bytes it makes on disk. Export finds the filter in
 * one table, asks ExportFileNames which files there will be, and writes either a single file or,
 * through WriteFilePerPage, one for each page. In the second case the pages are first written to a
 * staging folder and then renamed to their final names.
 */
#include "reports/engine/export/uExport.h"

#include "common/system/VXFiles.h"
#include "reports/engine/export/documents/uDocumentExport.h"
#include "reports/engine/export/tables/uTableExport.h"
#include "reports/engine/export/uImageExport.h"
#include "reports/engine/export/uPdfExport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <filesystem>

namespace harbane::reports {
namespace {

QString NumberedFileName(const QString& fileName, int page)
{
    // For page 2 of "List.png" the suffix takes 4 of 8 characters with its dot, so ".2" goes in at
    // 4 and gives "List.2.png". Without a suffix the number goes to the end.
    const QString suffix = QFileInfo(fileName).suffix();
    const qsizetype end = fileName.size() - (suffix.isEmpty() ? 0 : suffix.size() + 1);
    return QString(fileName).insert(end, u'.' + QString::number(page));
}

[[noreturn]] void ThrowWriteError(const QString& fileName, const QString& reason)
{
    throw EFileError(QObject::tr("Cannot write %1: %2").arg(fileName, reason));
}

/// No file takes its place before all are complete.
void WriteFilePerPage(const TPreparedPages& pages, const TExportFilter& filter, const TExportOptions& options,
                      const QStringList& fileNames)
{
    // Looks at the targets before any page is rendered. A name that does not exist yet passes; a
    // folder or a read-only file does not.
    for (const QString& fileName : fileNames)
        if (const QFileInfo file(fileName); file.exists() && (!file.isFile() || !file.isWritable()))
            ThrowWriteError(fileName, QObject::tr("It cannot be replaced."));
    // Lies beside the targets, because a rename works only within one file system.
    const QTemporaryDir staging(QFileInfo(options.FileName).dir().filePath(".export-XXXXXX"));
    if (!staging.isValid())
        ThrowWriteError(options.FileName, staging.errorString());
    // Files are staged under their position in the selection, which is also their position in
    // fileNames.
    const auto staged = [&](qsizetype index) { return staging.filePath(QString::number(index)); };

    const TPageSelection selection(pages, options.Pages, options.Progress);
    int done = 0;
    selection.ForEach([&](const TPreparedPage&) {
        // The writer gets a selection of this page alone. For pages 3 to 5, done is 1 at the
        // second page and PageNumber gives 4. Progress is reported by the outer selection.
        const TPageSelection page(pages, TPageRange::Single(selection.PageNumber(done)));
        WriteFileAtomically(staged(done++), filter.Write(page, options), TFileAccess::Ordinary);
    });
    for (qsizetype i = 0; i < fileNames.size(); ++i) {
        std::error_code error;
        // Replaces a file that already has the name.
        std::filesystem::rename(staged(i).toStdU16String(), fileNames[i].toStdU16String(), error);
        if (error)
            ThrowWriteError(fileNames[i], QString::fromStdString(error.message()));
    }
}

} // namespace

std::span<const TExportFilter> ExportFilters()
{
    using enum TExportFormat;
    // The last value marks the formats whose files hold a single page. TIFF leaves it unset, since
    // one file takes all pages.
    static const TExportFilter filters[] = {
        {Pdf, QObject::tr("PDF"), ".pdf", WritePdf},
        {Docx, QObject::tr("Microsoft Word Document"), ".docx", WriteDocx},
        {Rtf, QObject::tr("Rich Text Format"), ".rtf", WriteRtfDocument},
        {Html, QObject::tr("HTML File"), ".html", WriteHtml},
        {Xlsx, QObject::tr("Microsoft Excel Document"), ".xlsx", WriteXlsx},
        {Csv, QObject::tr("Comma Delimited Text"), ".csv", WriteCsv},
        {Text, QObject::tr("Text File"), ".txt", WritePlainText},
        {Bmp, QObject::tr("Windows Bitmap"), ".bmp", WriteBmp, true},
        {Jpeg, QObject::tr("JPEG Image File"), ".jpg", WriteJpeg, true},
        {Png, QObject::tr("PNG Image File"), ".png", WritePng, true},
        {Tiff, QObject::tr("Tiff Image"), ".tif", WriteTiff},
    };
    return filters;
}

const TExportFilter& ExportFilter(TExportFormat format)
{
    // The result is used without a test for "not found", so a new TExportFormat needs its row in
    // the table.
    return *std::ranges::find(ExportFilters(), format, &TExportFilter::Format);
}

QStringList ExportFileNames(const TPreparedPages& pages, TExportFormat format, const TExportOptions& options)
{
    const TPageSelection selection(pages, options.Pages);
    // A single page keeps the name as given, without a number.
    if (!ExportFilter(format).FilePerPage || selection.Count() == 1)
        return {options.FileName};
    QStringList names;
    for (int i = 0; i < selection.Count(); ++i)
        names.append(NumberedFileName(options.FileName, selection.PageNumber(i)));
    return names;
}

QStringList Export(const TPreparedPages& pages, TExportFormat format, const TExportOptions& options)
{
    // Catches a path that ends in a slash as well as an empty one.
    if (QFileInfo(options.FileName).fileName().isEmpty())
        throw EFileError(QObject::tr("The export has no file name."));
    const TExportFilter& filter = ExportFilter(format);
    QStringList fileNames = ExportFileNames(pages, format, options);
    // With one name, the writer gets the whole selection together with the progress callback.
    if (fileNames.size() > 1)
        WriteFilePerPage(pages, filter, options, fileNames);
    else
        WriteFileAtomically(options.FileName, filter.Write({pages, options.Pages, options.Progress}, options),
                            TFileAccess::Ordinary);
    return fileNames;
}

} // namespace harbane::reports

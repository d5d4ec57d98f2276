/*
 * Builds, reads and imports shared reports, each a zip archive with a settings file, a report
 * template and a picture. BuildReportPackage writes one in memory. DownloadUserReport fetches one
 * to disk, loads it and passes the bytes to ImportReportPackage, which reads them through
 * ReadReportPackage, checks the contents, inserts the database row and only then stores the
 * picture. A malformed archive raises EPackageError, which the import turns into
 * TImportResult::Invalid. Names and settings are kept in the ANSI code page, so text is reduced to
 * it before writing.
 */
#include "reports/manager/sharing/uReportPackage.h"

#include "common/data/VXData.h"
#include "common/net/VXStorage.h"
#include "common/settings/VXIniFile.h"
#include "common/system/VXClock.h"
#include "common/system/VXCodePage.h"
#include "common/system/VXErrorSystem.h"
#include "common/system/VXFiles.h"
#include "reports/engine/prepare/uReportScript.h"
#include "reports/engine/template/uReportTemplate.h"
#include "reports/manager/sharing/uReportsAPI.h"
#include "reports/manager/uReportCatalogue.h"
#include "reports/manager/uReportSystem.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <zip.h>

#include <memory>

namespace harbane::reports {
namespace {

QString NotAPackage()
{
    return QObject::tr("The downloaded file is not a valid report package.");
}

// Entries lie flat in the archive, so either kind of slash disqualifies a name, and so does an
// empty one.
bool NamesNoFolder(const QString& name)
{
    return !name.isEmpty() && !name.contains('/') && !name.contains('\\');
}

struct TArchiveCloser
{
    // Discarding closes the archive without writing anything, which suits one that was only read.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using TArchive = std::unique_ptr<zip_t, TArchiveCloser>;

/// An archive in memory; the buffer must outlive it.
TArchive OpenArchive(const QByteArray& bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the bytes with the caller; libzip only points to them.
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    // An opened archive owns its source; after a failed opening the source is still ours to free.
    if (!archive && source)
        zip_source_free(source);
    zip_error_fini(&error);
    if (!archive)
        throw EPackageError(NotAPackage());
    return TArchive(archive);
}

/// Reads an entry by what it really holds, not by the size that the archive declares for it, and counts the bytes
/// against what is left of the limit.
QByteArray ReadEntry(zip_t* archive, zip_int64_t index, qint64& allowance)
{
    struct TFileCloser
    {
        void operator()(zip_file_t* file) const { zip_fclose(file); }
    };
    const std::unique_ptr<zip_file_t, TFileCloser> file(zip_fopen_index(archive, zip_uint64_t(index), 0));
    if (!file)
        throw EPackageError(NotAPackage());
    QByteArray content;
    char buffer[64 * 1024];
    for (;;) {
        const zip_int64_t read = zip_fread(file.get(), buffer, sizeof buffer);
        if (read < 0)
            throw EPackageError(NotAPackage());
        if (read == 0)
            return content;
        // The allowance is the caller's and shrinks across entries: with 100 bytes left, an entry
        // of 60 leaves 40 for the next. It is checked before the block is appended, so `content`
        // never grows beyond the limit.
        allowance -= read;
        if (allowance < 0)
            throw EPackageError(NotAPackage());
        content.append(buffer, qsizetype(read));
    }
}

void AddEntry(zip_t* archive, const QString& name, const QByteArray& content)
{
    // libzip copies nothing: the bytes must live until the archive is written, which BuildReportPackage ensures.
    zip_source_t* source = zip_source_buffer(archive, content.constData(), zip_uint64_t(content.size()), 0);
    // On success the archive takes over the source. On failure it does not, hence the freeing
    // below.
    const zip_int64_t index =
        source ? zip_file_add(archive, ToAnsi(name).constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_CP437) : -1;
    if (index < 0) {
        if (source)
            zip_source_free(source);
        throw EError(QObject::tr("The report package could not be built: %1").arg(zip_strerror(archive)));
    }
    zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 0);
}

QByteArray SettingsOf(const TReportPackage& package)
{
    TIniFile settings = TIniFile::FromBytes({});
    settings.WriteInteger("PACKAGE_VERSION", "REPORT_VERSION", TReportPackage::Version);
    settings.WriteInteger("REPORT_DATA", "sortorder", package.SortOrder);
    settings.WriteInteger("REPORT_DATA", "category", package.Category);
    settings.WriteInteger("REPORT_DATA", "optionid", package.OptionID);
    settings.WriteString("REPORT_DATA", "fieldlist", package.FieldList);
    settings.WriteInteger("REPORT_DATA", "system", package.System);
    settings.WriteString("REPORT_DATA", "reportname", package.ReportName);
    settings.WriteString("REPORT_DATA", "reportguid", package.ReportGUID);
    settings.WriteString("REPORT_DATA", "reportdesc", package.ReportDesc);
    settings.WriteString("REPORT_DATA", "reportfile", package.ReportFile);
    settings.WriteString("REPORT_DATA", "reportimage", package.ReportImage);
    // Line ends as the settings files of Windows have them.
    return settings.ToBytes().replace("\r\n", "\n").replace("\n", "\r\n");
}

/// A value on one line, in the package's code page.
QString AnsiLine(QString text)
{
    // The pair goes first, so that a Windows line end becomes one space and not two.
    text.replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ');
    // Characters that the code page lacks are dropped, so a name made only of them comes out
    // empty.
    text.removeIf([](QChar c) { return !FitsAnsi(QStringView(&c, 1)); });
    return text;
}

bool IsCheckInCategory(const TReportCatalogue& catalogue, int categoryID)
{
    return std::ranges::any_of(catalogue.LoadReportCategories({}),
                               [&](const TReportCategory& category) { return category.CategoryID == categoryID; });
}

// Only compiles the script, so a broken template is found before it gets into the database. The
// reason goes to the log, and the caller just gets false.
bool CompilesWithoutRunning(const QByteArray& reportTemplate)
{
    try {
        CompileScript(TReportTemplate::FromBytes(reportTemplate));
        return true;
    } catch (const EError& error) {
        LogException(error);
        return false;
    }
}

void StorePicture(const TReportCatalogue& catalogue, const TReportPackage& package)
{
    // A missing picture, or one that does not decode as PNG, is skipped without an error.
    if (package.Picture.isEmpty() || QImage::fromData(package.Picture, "PNG").isNull())
        return;
    const QString path = catalogue.Reports().PathOf(package.ReportGUID + ".png");
    try {
        // Thrown to share the handler below: the report is already in the database by now, so a
        // picture that cannot be stored is logged and does not undo the import.
        if (path.isEmpty())
            throw EFileError(QObject::tr("The reports folder has no place for %1.png.").arg(package.ReportGUID));
        WriteFileAtomically(path, package.Picture, TFileAccess::Ordinary);
    } catch (const EError& error) {
        LogException(error);
    }
}

} // namespace

QString SharedReportName(const QString& name)
{
    // AnsiLine comes first, so that the file name is made from the characters that the package can
    // hold.
    return StrippedFileName(AnsiLine(name));
}

// `reportTemplate`, `picture` and the local `settings` are read only when zip_close writes the
// archive, so all three must stay unchanged until then.
QByteArray BuildReportPackage(const checkin::TReportInfo& report, const QByteArray& reportTemplate,
                              const QByteArray& picture, const QString& shareGuid, const QString& name,
                              const QString& description)
{
    // The shared name also becomes part of the template's entry name, so it must be usable as a
    // file name and not be empty.
    const QString shared = SharedReportName(name);
    if (shared.isEmpty())
        throw EPackageError(QObject::tr("The report needs a name to be shared."));
    TReportPackage package{.SortOrder = report.SortOrder,
                           .Category = report.CategoryID,
                           .OptionID = report.Option,
                           .FieldList = AnsiLine(report.FieldList),
                           .ReportName = shared,
                           .ReportGUID = shareGuid,
                           .ReportDesc = AnsiLine(description),
                           .ReportFile = "hb8rpt_" + shared + ".fr3",
                           .ReportImage = shareGuid + ".png"};
    const QByteArray settings = SettingsOf(package);

    zip_error_t error;
    zip_error_init(&error);
    // An empty source that libzip enlarges as it writes, so the archive never touches the disk.
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        if (buffer)
            zip_source_free(buffer);
        throw EError(QObject::tr("The report package could not be built."));
    }
    // The archive gives up its reference when it is closed or discarded. This second one keeps the
    // finished bytes readable afterwards, and `kept` releases it on every way out.
    zip_source_keep(buffer);
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> kept(buffer, &zip_source_free);
    try {
        AddEntry(archive, TReportPackage::SettingsEntry, settings);
        AddEntry(archive, package.ReportFile, reportTemplate);
        AddEntry(archive, package.ReportImage, picture);
    } catch (...) {
        // The archive is a plain pointer here, so it has to be given up by hand before the error
        // goes on.
        zip_discard(archive);
        throw;
    }
    // A failed zip_close leaves the archive open. The reason is copied first, because discarding
    // frees the text it points to.
    if (zip_close(archive) < 0) {
        const QString reason = zip_strerror(archive);
        zip_discard(archive);
        throw EError(QObject::tr("The report package could not be built: %1").arg(reason));
    }

    zip_stat_t stat;
    // The size is known only now that the archive has been written, and the source must be opened
    // again to be read.
    if (zip_source_stat(buffer, &stat) < 0 || zip_source_open(buffer) < 0)
        throw EError(QObject::tr("The report package could not be built."));
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_source_read(buffer, bytes.data(), stat.size);
    zip_source_close(buffer);
    // A short read or an error, which is -1, would leave part of the uninitialised array unfilled.
    if (read != zip_int64_t(stat.size))
        throw EError(QObject::tr("The report package could not be built."));
    return bytes;
}

// Throws EPackageError for anything malformed. Only the structure is checked here; whether GUID,
// category and template are acceptable is up to ImportReportPackage.
TReportPackage ReadReportPackage(const QByteArray& archiveBytes)
{
    // Checked before libzip sees the bytes; the unpacked size gets its own limit below.
    if (archiveBytes.size() > TReportPackage::SizeLimit)
        throw EPackageError(NotAPackage());
    const TArchive archive = OpenArchive(archiveBytes);

    // The names as they are stored, in the package's code page. libzip would look a name up among its UTF-8 forms,
    // which for a letter beyond ASCII are not those bytes.
    QHash<QByteArray, zip_int64_t> indexes;
    const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t index = 0; index < entries; ++index) {
        const char* name = zip_get_name(archive.get(), zip_uint64_t(index), ZIP_FL_ENC_RAW);
        if (!name || !NamesNoFolder(FromAnsi(name)))
            throw EPackageError(NotAPackage());
        // When a name occurs twice, the first entry counts.
        if (!indexes.contains(name))
            indexes.insert(name, index);
    }
    // Gives -1 for an empty or unknown name, so callers test for a negative index.
    const auto indexOf = [&](const QString& name) { return name.isEmpty() ? -1 : indexes.value(ToAnsi(name), -1); };

    // One limit for settings, template and picture together, not for each.
    qint64 allowance = TReportPackage::SizeLimit;
    const zip_int64_t settingsIndex = indexOf(TReportPackage::SettingsEntry);
    if (settingsIndex < 0)
        throw EPackageError(NotAPackage());
    const TIniFile settings = TIniFile::FromBytes(ReadEntry(archive.get(), settingsIndex, allowance));

    TReportPackage package{.SortOrder = settings.ReadInteger("REPORT_DATA", "sortorder"),
                           .Category = settings.ReadInteger("REPORT_DATA", "category"),
                           .OptionID = settings.ReadInteger("REPORT_DATA", "optionid"),
                           .FieldList = settings.ReadString("REPORT_DATA", "fieldlist"),
                           .System = settings.ReadInteger("REPORT_DATA", "system"),
                           .ReportName = settings.ReadString("REPORT_DATA", "reportname"),
                           .ReportGUID = settings.ReadString("REPORT_DATA", "reportguid"),
                           .ReportDesc = settings.ReadString("REPORT_DATA", "reportdesc"),
                           .ReportFile = settings.ReadString("REPORT_DATA", "reportfile"),
                           .ReportImage = settings.ReadString("REPORT_DATA", "reportimage")};
    // The settings name the entries to read, so these names follow the same rule as the entries. A
    // template is required, while a picture may be left out.
    if (!NamesNoFolder(package.ReportFile) || (!package.ReportImage.isEmpty() && !NamesNoFolder(package.ReportImage)))
        throw EPackageError(NotAPackage());

    const zip_int64_t templateIndex = indexOf(package.ReportFile);
    if (templateIndex < 0)
        throw EPackageError(NotAPackage());
    package.Template = ReadEntry(archive.get(), templateIndex, allowance);
    // A picture that is named but absent is no error; Picture stays empty and StorePicture then
    // does nothing.
    if (const zip_int64_t pictureIndex = indexOf(package.ReportImage); pictureIndex >= 0)
        package.Picture = ReadEntry(archive.get(), pictureIndex, allowance);
    return package;
}

bool WebReportExists(TVXData& data, const QString& guid)
{
    // Older databases compare the column by letter case, and a GUID may come in either.
    return data.QueryValue("select count(*) as cnt from csreportlist where upper(reportguid) = :preportguid",
                           {{"preportguid", guid.toUpper()}})
               .toInt()
           > 0;
}

// Expected failures come back as an outcome with a title and text for the user. Errors from the
// database are not caught here and reach the caller.
TDownloadOutcome DownloadUserReport(TReportCatalogue& catalogue, TVXData& data, const QString& reportGuid,
                                    const QString& folder, const QString& userID)
{
    const TDownloadOutcome notDownloaded{TImportResult::Invalid, QObject::tr("Report Not Downloaded"),
                                         QObject::tr("The report could not be downloaded. Please try again later.")};
    // The GUID becomes part of a file name and of the request, so its form is checked before
    // either is made.
    if (!IsGuidText(reportGuid))
        return notDownloaded;
    const QString file = QDir(folder).filePath(reportGuid + ".hb8rpt");
    if (!QDir().mkpath(folder) || !DownloadSharedReportFile(reportGuid + ".hb8rpt", file))
        return notDownloaded;

    // Stays empty when the file cannot be read. The import then finds no settings entry and
    // answers Invalid, so this case needs no branch of its own.
    QByteArray archive;
    try {
        archive = ReadFileBytes(file);
    } catch (const EFileError& error) {
        LogException(error);
    }
    // The bytes are in memory, so the file goes whatever the import says.
    QFile::remove(file);
    switch (ImportReportPackage(catalogue, data, archive, reportGuid, userID)) {
    case TImportResult::Imported:
        return {TImportResult::Imported, QObject::tr("Report Downloaded"),
                QObject::tr("The report was downloaded successfully.")};
    case TImportResult::Exists:
        return {TImportResult::Exists, QObject::tr("Report Exists"),
                QObject::tr("The report you are trying to download already exists in your report manager.")};
    case TImportResult::Invalid:
        break;
    }
    return {TImportResult::Invalid, QObject::tr("Report Not Downloaded"), NotAPackage()};
}

// The row is written only after every check has passed. A report already present is answered as
// Exists before its category and template are looked at.
TImportResult ImportReportPackage(TReportCatalogue& catalogue, TVXData& data, const QByteArray& archive,
                                  const QString& expectedGuid, const QString& userID)
{
    TReportPackage package;
    try {
        package = ReadReportPackage(archive);
    } catch (const EPackageError& error) {
        LogException(error);
        return TImportResult::Invalid;
    }
    // The package must be the one that was asked for. Letter case does not count, as in
    // WebReportExists.
    if (!IsGuidText(package.ReportGUID) || package.ReportGUID.compare(expectedGuid, Qt::CaseInsensitive) != 0)
        return TImportResult::Invalid;
    if (WebReportExists(data, package.ReportGUID))
        return TImportResult::Exists;
    // Ordered by cost: the template is compiled only when name and category are in order.
    if (package.ReportName.trimmed().isEmpty() || !IsCheckInCategory(catalogue, package.Category)
        || !CompilesWithoutRunning(package.Template))
        return TImportResult::Invalid;

    {
        TWriteTransaction transaction(data);
        // The row is marked as Downloaded whatever `system` value the package carries, and the
        // creator is the user who imports it.
        data.InsertRow("csreportlist", {{"categoryid", package.Category},
                                        {"sortorder", package.SortOrder},
                                        {"reportname", package.ReportName},
                                        {"reportguid", package.ReportGUID},
                                        {"reportdesc", package.ReportDesc},
                                        {"optionid", package.OptionID},
                                        {"fieldlist", package.FieldList},
                                        {"system", int(checkin::TReportKind::Downloaded)},
                                        {"reportfile", package.ReportFile},
                                        {"reportdata", package.Template},
                                        {"createdby", userID},
                                        {"datecreated", Now()}});
        transaction.Commit();
    }
    // After the commit, so that the catalogue can take in the new row.
    catalogue.Initialize();
    StorePicture(catalogue, package);
    return TImportResult::Imported;
}

} // namespace harbane::reports

#pragma once

#include "checkin/checkin/labels/ciReportListLoader.h"
#include "common/system/VXErrors.h"

#include <QByteArray>
#include <QString>

namespace harbane::reports {

class TReportCatalogue;

/// A package that may not be imported: no zip, too large, or not what its settings promise.
class EPackageError : public EError
{
public:
    using EError::EError;
};

/// What a package holds: its settings, the template and the picture, all in memory.
struct TReportPackage
{
    static constexpr auto SettingsEntry = "HB8ReportData.ini";
    static constexpr int Version = 10000;
    /// What a package may hold in all, whatever its archive claims.
    static constexpr qint64 SizeLimit = 50 * 1024 * 1024;

    int SortOrder = 0;
    int Category = 0;
    int OptionID = 0;
    QString FieldList;
    int System = int(checkin::TReportKind::Downloaded);
    QString ReportName;
    QString ReportGUID;
    QString ReportDesc;
    QString ReportFile;
    QString ReportImage;
    QByteArray Template;
    QByteArray Picture;
};

/// The name under which a report is shared: line breaks become blanks, and what a file name or the package's code
/// page cannot hold is dropped. Empty when nothing is left.
QString SharedReportName(const QString& name);

/// The package of a catalogue report, as the zip archive's bytes: its three entries, deflated. Throws EPackageError
/// when the name has nothing left to share.
QByteArray BuildReportPackage(const checkin::TReportInfo& report, const QByteArray& reportTemplate,
                              const QByteArray& picture, const QString& shareGuid, const QString& name,
                              const QString& description);

/// Reads the archive without extracting anything. Throws EPackageError, with the message that the user is shown,
/// for no zip, more than SizeLimit, no settings, or a name of an entry, template or picture that holds a slash or a
/// backslash.
TReportPackage ReadReportPackage(const QByteArray& archive);

/// How an import ended.
enum class TImportResult { Imported, Exists, Invalid };

/// Inserts a downloaded package as a report of kind 3 made by `userID`, after checking it against the request for
/// `expectedGuid`: it must have a name, that GUID, a check-in category of this database, and a template that loads
/// and compiles. Its picture goes into the reports folder as the GUID with ".png", when it is a PNG; a picture that
/// cannot be stored is logged and the import still succeeds. Database errors are thrown.
TImportResult ImportReportPackage(TReportCatalogue& catalogue, TVXData& data, const QByteArray& archive,
                                  const QString& expectedGuid, const QString& userID);

/// Whether the database has a report with the GUID.
bool WebReportExists(TVXData& data, const QString& guid);

/// How fetching a shared report ended, with what the user is told.
struct TDownloadOutcome
{
    TImportResult Result = TImportResult::Invalid;
    QString Title;
    QString Instruction;
};

/// Fetches the package of the shared report from the storage of installation.ini into `folder`, imports it, and
/// removes the file again. A failed transfer leaves no file and says so.
TDownloadOutcome DownloadUserReport(TReportCatalogue& catalogue, TVXData& data, const QString& reportGuid,
                                    const QString& folder, const QString& userID);

} // namespace harbane::reports

#pragma once

#include <QDateTime>
#include <QImage>

#include <vector>

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

struct TAppPaths;

/// The values are those of the column "system".
enum class TReportKind { Locked = 0, Standard = 1, User = 2, Downloaded = 3 };

/// One report of the catalogue.
struct TReportInfo
{
    bool IsInFile() const { return System == TReportKind::Locked || System == TReportKind::Standard; }
    bool IsInDatabase() const { return System == TReportKind::User || System == TReportKind::Downloaded; }

    int ReportID = 0;
    int SortOrder = 0;
    int CategoryID = 0;
    QString ReportName;
    QString ReportDescription;
    QString FieldList;
    TReportKind System = TReportKind::Locked;
    int Option = 0;
    QString ReportFile; ///< the template's name in the reports folder, if IsInFile
    QString ReportGUID;
    QDateTime ReportCreatedDate;
    QString ReportCreatedBy;
    QByteArray ReportData; ///< the template, if IsInDatabase
};

/// Check-In's view of the report catalogue, which the report library maintains.
class TReportLoader
{
public:
    TReportLoader(TVXData& data, const TAppPaths& paths) : FData(data), FPaths(paths) {}

    /// Reads the catalogue again, and so ends the life of what GetReportInfo has returned. A failure changes nothing.
    void Initialize();

    /// By kind, then by name.
    const std::vector<TReportInfo>& Reports() const { return FReportList; }
    /// Null when there is no such report.
    const TReportInfo* GetReportInfo(int reportID) const;
    /// What stands in where a station has chosen no template; 0 when the category is empty.
    int FirstReportOf(int categoryID) const;

    /// The path of a file in the reports folder. Empty for a name that could lead anywhere else.
    QString PathOf(const QString& fileName) const;
    bool IsInstalled(const QString& fileName) const;
    /// The name of the installed picture that is named like the file: the .png, else the .jpg, else empty.
    QString PreviewFileOf(const QString& fileName) const;

    /// A null image when there is none.
    QImage LoadReportPreview(const QString& reportName) const;
    QImage LoadReportPreview(int reportID) const;

private:
    TVXData& FData;
    const TAppPaths& FPaths;
    std::vector<TReportInfo> FReportList;
};

} // namespace harbane::checkin

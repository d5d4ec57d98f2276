/*
 * Keeps the check-in part of the report catalogue in memory, and finds reports, template files and
 * preview pictures by it. Initialize fills the list from the database, and until it has run the
 * lookups by number or category find nothing. File names become paths only in PathOf; a name it
 * refuses gives an empty path, which the other methods treat like a file that is not there.
 */
#include "checkin/checkin/labels/ciReportListLoader.h"

#include "checkin/frame/ciAppConfig.h"
#include "common/data/VXData.h"

#include <QFileInfo>
#include <QImageReader>

namespace harbane::checkin {
namespace {

TReportInfo ReportOf(const TRecord& row)
{
    TReportInfo report{
        .ReportID = row.FieldAsInteger("reportid"),
        .SortOrder = row.FieldAsInteger("sortorder"),
        .CategoryID = row.FieldAsInteger("categoryid"),
        .ReportName = row.FieldAsString("reportname"),
        .ReportDescription = row.FieldAsString("reportdesc"),
        .FieldList = row.FieldAsString("fieldlist"),
        .System = TReportKind(row.FieldAsInteger("system")),
        .Option = row.FieldAsInteger("optionid"),
        .ReportGUID = row.FieldAsString("reportguid"),
        .ReportCreatedDate = row.FieldAsDateTime("datecreated"),
        .ReportCreatedBy = row.FieldAsString("createdby"),
    };
    // Kinds 0 and 1 name a file, kinds 2 and 3 carry the template in the row. Another number in
    // the column leaves both empty, and printing such a report then fails with the message about a
    // missing template.
    if (report.IsInFile())
        report.ReportFile = row.FieldAsString("reportfile");
    else if (report.IsInDatabase())
        report.ReportData = row.FieldAsBlob("reportdata");
    return report;
}

QString SortKeyOf(const TReportInfo& report)
{
    // The kind is a single digit in front, so it outweighs the name: a standard report "Zebra"
    // becomes "1zebra" and comes before the user's "Apple", which becomes "2apple".
    return QString::number(int(report.System)) + report.ReportName.toCaseFolded();
}

} // namespace

void TReportLoader::Initialize()
{
    const THBQuery rows = FData.Query(R"(
        select l.reportid, l.sortorder, l.categoryid, l.reportname, l.reportdesc, l.fieldlist, l.system, l.optionid,
               l.reportfile, l.reportguid, l.datecreated, l.createdby, l.reportdata
        from csreportcategory c inner join csreportlist l on l.categoryid = c.categoryid
        where c.module = 's'
        order by l.reportid)");

    std::vector<TReportInfo> reports;
    std::ranges::transform(rows, std::back_inserter(reports), ReportOf);
    // The sort is stable and the rows arrive by reportid, so reports of equal kind and name stay
    // in the order of their numbers.
    std::ranges::stable_sort(reports, {}, SortKeyOf);
    // Assigned last, so an exception while reading leaves the former list, and the pointers into
    // it, intact.
    FReportList = std::move(reports);
}

const TReportInfo* TReportLoader::GetReportInfo(int reportID) const
{
    const auto report = std::ranges::find(FReportList, reportID, &TReportInfo::ReportID);
    return report == FReportList.end() ? nullptr : &*report;
}

int TReportLoader::FirstReportOf(int categoryID) const
{
    // First means first by kind and name, the order of the list; neither SortOrder nor the lowest
    // number counts.
    const auto report = std::ranges::find(FReportList, categoryID, &TReportInfo::CategoryID);
    return report == FReportList.end() ? 0 : report->ReportID;
}

QString TReportLoader::PathOf(const QString& fileName) const
{
    // A name with a separator is refused: "../a.png" gives an empty path. The accepted name is
    // appended as it is, so ReportsFilePath has to end with a separator.
    const bool plainName =
        !fileName.isEmpty() && fileName != ".." && !fileName.contains('/') && !fileName.contains('\\');
    return plainName ? FPaths.ReportsFilePath + fileName : QString();
}

bool TReportLoader::IsInstalled(const QString& fileName) const
{
    return QFileInfo(PathOf(fileName)).isFile();
}

QString TReportLoader::PreviewFileOf(const QString& fileName) const
{
    // Only the last extension goes: "Badge.v2.png" gives "Badge.v2". Without a dot, lastIndexOf
    // returns -1 and left keeps the whole name.
    const QString stem = fileName.left(fileName.lastIndexOf('.'));
    for (const char* extension : {".png", ".jpg"}) {
        if (!stem.isEmpty() && IsInstalled(stem + extension))
            return stem + extension;
    }
    return {};
}

QImage TReportLoader::LoadReportPreview(const QString& reportName) const
{
    const QString picture = PreviewFileOf(reportName);
    if (picture.isEmpty())
        return {};

    QImageReader reader(PathOf(picture));
    reader.setDecideFormatFromContent(true); // the report manager stores JPEG under either extension
    return reader.read();
}

QImage TReportLoader::LoadReportPreview(int reportID) const
{
    const TReportInfo* report = GetReportInfo(reportID);
    if (!report)
        return {};
    // PreviewFileOf cuts the last extension off, so one is added here. Without it, a report named
    // "Badge 2.5" would be looked up as "Badge 2".
    return LoadReportPreview((report->ReportGUID.isEmpty() ? report->ReportName : report->ReportGUID) + ".png");
}

} // namespace harbane::checkin

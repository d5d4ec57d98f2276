/*
 * Keeps the report categories and the reports in memory and writes changes to csreportlist.
 * Initialize fills both lists and has to run before they are read; the methods that insert, update
 * or delete a row call it again afterwards, so the lists follow the database. The user's default
 * reports live apart from this, in an INI file that is read at each request. Templates come either
 * from the report's row or from a file, and ReadTemplate hides that difference from its callers.
 */
#include "reports/manager/uReportCatalogue.h"

#include "checkin/frame/ciAppConfig.h"
#include "common/data/VXData.h"
#include "common/settings/VXIniFile.h"
#include "common/system/VXClock.h"
#include "common/system/VXErrors.h"
#include "common/text/VXStrings.h"

#include <QFile>

namespace harbane::reports {
namespace {

const QString CheckInModule = "s";
const QString DefaultsSection = "DEFAULT_CAT_REPORT";

TReportCategory CategoryOf(const TRecord& row)
{
    return {
        .CategoryID = row.FieldAsInteger("categoryid"),
        .FormID = row.FieldAsInteger("formid"),
        .Module = row.FieldAsString("module"),
        .CategoryName = row.FieldAsString("categoryname").left(100),
        .CategoryDesc = row.FieldAsString("categorydesc").left(255),
        .ShowLabelStart = row.FieldAsBoolean("showlabelstart"),
        .UseGroups = row.FieldAsBoolean("usegroups"),
        .Shareable = row.FieldAsBoolean("shareable"),
    };
}

} // namespace

TReportCatalogue::TReportCatalogue(TVXData& data, const checkin::TAppPaths& paths, QString userPrefINI)
    : FData(data), FReports(data, paths), FUserPrefINI(std::move(userPrefINI))
{
}

void TReportCatalogue::Initialize()
{
    const THBQuery rows = FData.Query("select categoryid, module, formid, categoryname, categorydesc, showlabelstart, "
                                      "usegroups, shareable from csreportcategory order by categoryname");
    std::vector<TReportCategory> categories;
    std::ranges::transform(rows, std::back_inserter(categories), CategoryOf);
    // The new categories are stored only after the reports have loaded too, so an exception from
    // either read leaves FCategories as it was.
    FReports.Initialize();
    FCategories = std::move(categories);
}

std::vector<TReportCategory> TReportCatalogue::LoadReportCategories(const QString& selection) const
{
    std::vector<TReportCategory> listed;
    const bool all = Trim(selection).isEmpty();
    // A selection that is not a number becomes -1 and is compared as that id, while a blank one
    // lists the whole module. So " 12 " picks category 12, and "abc" does not fall back to the
    // full list.
    const int chosen = SafeStrToInt(Trim(selection), -1);
    for (const TReportCategory& category : FCategories)
        if (SameText(category.Module, CheckInModule) && (all || category.CategoryID == chosen))
            listed.push_back(category);
    return listed;
}

// The entries point at the loader's own report records, so fetch them anew after a call that runs
// Initialize instead of keeping them. When the preferred report has been deleted, its id matches
// nothing and no entry is marked as the default.
std::vector<TReportListEntry> TReportCatalogue::LoadReports(int categoryID) const
{
    const int preferred = GetDefaultCategoryReport(categoryID);
    std::vector<TReportListEntry> entries;
    for (const checkin::TReportInfo& report : FReports.Reports())
        if (report.CategoryID == categoryID)
            entries.push_back({&report, preferred != 0 && report.ReportID == preferred});
    // The order is the loader's; nothing is sorted here.
    return entries;
}

int TReportCatalogue::GetDefaultCategoryReport(int categoryID, const QString& reportType) const
{
    // The key is the category id with the report type appended: category 12 gives "12" without a
    // type and "12A" with type "A". SaveDefaultReport must build it the same way, or saved
    // defaults are not found again.
    return ReadIniInteger(FUserPrefINI, DefaultsSection, QString::number(categoryID) + reportType);
}

void TReportCatalogue::SaveDefaultReport(int categoryID, int reportID, const QString& reportType)
{
    WriteIniInteger(FUserPrefINI, DefaultsSection, QString::number(categoryID) + reportType, reportID);
}

QByteArray TReportCatalogue::ReadTemplate(const checkin::TReportInfo& report) const
{
    if (report.IsInDatabase())
        return report.ReportData;
    // A report that is neither in the database nor in a file gets an empty path here, and so ends
    // in the same exception as a file that cannot be opened.
    const QString path = report.IsInFile() ? FReports.PathOf(report.ReportFile) : QString();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        throw EError(QObject::tr("The template of this report could not be loaded."));
    return file.readAll();
}

int TReportCatalogue::CloneSystemReport(int reportID, const QString& name, const QString& description,
                                        const QString& userID)
{
    const checkin::TReportInfo* source = GetReportInfo(reportID);
    if (!source)
        throw EError(QObject::tr("The report is no longer in the catalogue."));
    // The template is read before the transaction starts, so an unreadable one throws before a row
    // is inserted. The copy always keeps its template in the database, even when the source has it
    // in a file.
    const QByteArray reportTemplate = ReadTemplate(*source);

    int copy = 0;
    {
        TWriteTransaction transaction(FData);
        copy = FData.InsertRow("csreportlist", {{"categoryid", source->CategoryID},
                                                {"reportname", name},
                                                {"reportguid", QString("")},
                                                {"reportdesc", description},
                                                {"optionid", source->Option},
                                                {"fieldlist", source->FieldList},
                                                {"system", int(checkin::TReportKind::User)},
                                                {"reportdata", reportTemplate},
                                                {"createdby", userID},
                                                {"datecreated", Now()}});
        transaction.Commit();
    }
    // The block above ends the transaction before the lists are read again. The source pointer
    // belongs to the old list and must not be used from here on.
    Initialize();
    return copy;
}

void TReportCatalogue::UpdateReportInfo(int reportID, const QString& name, const QString& description,
                                        const QString& userID)
{
    FData.Execute("update csreportlist set reportname = :preportname, reportdesc = :preportdesc, editedby = :pby, "
                  "dateedited = :pdate where reportid = :preportid",
                  {{"preportname", name},
                   {"preportdesc", description},
                   {"pby", userID},
                   {"pdate", Now()},
                   {"preportid", reportID}});
    Initialize();
}

// Changes only the reportdata column. A report whose template is a file needs that file written
// instead, which SaveDesignedReport decides before it calls this.
void TReportCatalogue::UpdateReportData(int reportID, const QByteArray& reportTemplate, const QString& userID)
{
    FData.Execute("update csreportlist set reportdata = :pdata, editedby = :pby, dateedited = :pdate "
                  "where reportid = :preportid",
                  {{"pdata", reportTemplate}, {"pby", userID}, {"pdate", Now()}, {"preportid", reportID}});
    Initialize();
}

// Removes the row only: a template file stays on disk, and a default saved for the report stays in
// the INI file.
void TReportCatalogue::DeleteReportData(int reportID)
{
    FData.Execute("delete from csreportlist where reportid = :preportid", {{"preportid", reportID}});
    Initialize();
}

bool IsOwnReport(const checkin::TReportInfo& report, const QString& userID)
{
    // A blank user id owns nothing; without this test it would match the reports that have no
    // creator recorded.
    return !Trim(userID).isEmpty() && SameText(report.ReportCreatedBy, userID);
}

} // namespace harbane::reports

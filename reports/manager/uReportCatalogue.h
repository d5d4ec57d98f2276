#pragma once

#include "checkin/checkin/labels/ciReportListLoader.h"

#include <vector>

namespace harbane::checkin {
struct TAppPaths;
}

namespace harbane::reports {

/// A category of the report manager: the reports of one option form.
struct TReportCategory
{
    int CategoryID = 0;
    int FormID = 0;
    QString Module;
    QString CategoryName;
    QString CategoryDesc;
    bool ShowLabelStart = false;
    bool UseGroups = false;
    bool Shareable = false;
};

/// A report of a category's list, and whether it is the one that the user has made that category's default.
struct TReportListEntry
{
    const checkin::TReportInfo* Report = nullptr;
    bool IsDefault = false;
};

/// The report manager's view of the categories and reports, with the writes that copy, rename and delete reports.
///
/// The lists are read once when the manager opens, and again after each write, so that what is shown is what is
/// stored. Database errors are thrown.
class TReportCatalogue
{
public:
    /// `userPrefINI` keeps the user's default report of each category.
    TReportCatalogue(TVXData& data, const checkin::TAppPaths& paths, QString userPrefINI);

    void Initialize();

    /// The check-in module's categories by name; with a `selection`, only the category of that id.
    std::vector<TReportCategory> LoadReportCategories(const QString& selection) const;
    /// The category's reports by kind and then by name.
    std::vector<TReportListEntry> LoadReports(int categoryID) const;
    const checkin::TReportInfo* GetReportInfo(int reportID) const { return FReports.GetReportInfo(reportID); }
    const checkin::TReportLoader& Reports() const { return FReports; }

    /// 0 when the user has chosen none.
    int GetDefaultCategoryReport(int categoryID, const QString& reportType = {}) const;
    void SaveDefaultReport(int categoryID, int reportID, const QString& reportType = {});

    /// A user report with the template of the other, made by `userID`. Returns its id. Throws EError when the other
    /// report or its template is gone.
    int CloneSystemReport(int reportID, const QString& name, const QString& description, const QString& userID);
    void UpdateReportInfo(int reportID, const QString& name, const QString& description, const QString& userID);
    /// Writes the template of a report that the database keeps, and reads the catalogue again.
    void UpdateReportData(int reportID, const QByteArray& reportTemplate, const QString& userID);
    void DeleteReportData(int reportID);

    /// The template as it is stored. Throws EError when it cannot be read.
    QByteArray ReadTemplate(const checkin::TReportInfo& report) const;

private:
    TVXData& FData;
    checkin::TReportLoader FReports;
    QString FUserPrefINI;
    std::vector<TReportCategory> FCategories;
};

/// Whether `userID` made the report, in any letter case.
bool IsOwnReport(const checkin::TReportInfo& report, const QString& userID);

} // namespace harbane::reports

#pragma once

#include "reports/engine/data/uReportDataSet.h"
#include "reports/engine/template/uReportTemplate.h"
#include "reports/manager/uReportCatalogue.h"

namespace harbane::checkin {
class TAppConfiguration;
}

namespace harbane::reports {

/// The template of a catalogue report. Throws EError "The template of this report could not be loaded." with the
/// reason, so that no other report is ever shown in its place.
TReportTemplate LoadReport(const TReportCatalogue& catalogue, const checkin::TReportInfo& report);

/// Writes a template that the report writer has designed back to where the catalogue keeps it: over the installed
/// file of a standard report, or into the row of a user's report. False when the report is gone or the write
/// failed; nothing is thrown, so that the writer can keep the user's changes open.
bool SaveDesignedReport(TReportCatalogue& catalogue, int reportID, const TReportTemplate& report,
                        const QString& userID);

/// A report's name as the name of a file: without the characters that a file name cannot hold, or that would lead
/// to another folder, and "Harbane Report" when nothing is left.
QString ReportFileName(const QString& reportName);
/// The same, but empty when nothing is left.
QString StrippedFileName(const QString& name);

/// The statement of the reports folder's `name`_mysql or `name`_sqlite file, as the connection's back end needs.
/// Throws EFileError.
QString DialectSqlFile(const TVXData& data, const checkin::TAppConfiguration& config, const QString& name);

/// "OrganizationData" and "DataDictionaryData", which every check-in report has. Throws EError.
TDataSetList StandardDataSets(TVXData& data, const checkin::TAppConfiguration& config);

/// Which form id has a report builder.
bool HasReportBuilder(int formID);

/// The data sets of a report of the category's form: the standard ones and those of the report's option.
/// Throws EError, also for a form id that has no builder.
TDataSetList CreateDataSets(TVXData& data, const checkin::TAppConfiguration& config, int formID, int optionID);

} // namespace harbane::reports

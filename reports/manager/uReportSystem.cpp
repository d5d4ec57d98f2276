/*
 * Connects the catalogue, the template engine and the data sources of the report manager.
 * LoadReport and SaveDesignedReport move templates between the catalogue and the designer, the
 * name functions turn a report's name into a usable file name, and CreateDataSets picks the data
 * for a category's form. Callers can ask HasReportBuilder first, since CreateDataSets throws for a
 * form it does not know.
 */
#include "reports/manager/uReportSystem.h"

#include "checkin/frame/ciAppConfig.h"
#include "common/labels/ciChurchData.h"
#include "common/labels/ciDataDictionaryData.h"
#include "common/labels/ciSqlFile.h"
#include "common/system/VXErrorSystem.h"
#include "common/system/VXErrors.h"
#include "common/text/VXStrings.h"
#include "reports/engine/data/uTableDataSet.h"
#include "reports/manager/uAuthorizedReports.h"
#include "reports/manager/uLabelReports.h"
#include "reports/manager/uRoomReports.h"

namespace harbane::reports {
namespace {

constexpr int RoomsForm = 3;
constexpr int AuthorizedForm = 9;

} // namespace

// Reading and parsing share one handler, so a missing template and a damaged one both reach the
// user under the same first line, with the cause below it.
TReportTemplate LoadReport(const TReportCatalogue& catalogue, const checkin::TReportInfo& report)
{
    try {
        return TReportTemplate::FromBytes(catalogue.ReadTemplate(report));
    } catch (const EError& error) {
        throw EError(QObject::tr("The template of this report could not be loaded.") + "\n" + error.what());
    }
}

// Failures are logged and given back as false instead of being thrown. The template goes back to
// where it came from: a file is overwritten in place, while a database template goes through
// UpdateReportData, which reloads the catalogue, so info must not be used after that call.
bool SaveDesignedReport(TReportCatalogue& catalogue, int reportID, const TReportTemplate& report, const QString& userID)
{
    try {
        const checkin::TReportInfo* info = catalogue.GetReportInfo(reportID);
        if (!info)
            return false;
        if (info->IsInFile()) {
            const QString path = catalogue.Reports().PathOf(info->ReportFile);
            if (path.isEmpty())
                return false;
            report.SaveToFile(path);
            return true;
        }
        if (!info->IsInDatabase())
            return false;
        catalogue.UpdateReportData(reportID, report.ToBytes(), userID);
        return true;
    } catch (const std::exception& error) {
        LogException(error);
        return false;
    }
}

// Trims in turn until neither end has a dot or blank: ". Report. " ends as "Report". A name made
// only of such characters comes out empty, which ReportFileName replaces with a fixed name.
QString StrippedFileName(const QString& name)
{
    QString stripped = StripReservedChars(name, true);
    stripped.removeIf([](QChar c) { return c.unicode() < 32; });
    // Leading dots would hide the file or name a folder above; trailing dots and blanks are not kept by every system.
    while (stripped.startsWith('.') || stripped.startsWith(' '))
        stripped.remove(0, 1);
    while (stripped.endsWith('.') || stripped.endsWith(' '))
        stripped.chop(1);
    return stripped;
}

QString ReportFileName(const QString& reportName)
{
    const QString name = StrippedFileName(reportName);
    return name.isEmpty() ? QStringLiteral("Harbane Report") : name;
}

// The name comes without ending: "rooms" reads "rooms_mysql.sqldata" when RDBMS() is true and
// "rooms_sqlite.sqldata" otherwise, so each query needs both files.
QString DialectSqlFile(const TVXData& data, const checkin::TAppConfiguration& config, const QString& name)
{
    return ReadSqlFile(config.ReportsFilePath + name + (data.RDBMS() ? "_mysql.sqldata" : "_sqlite.sqldata"));
}

TDataSetList StandardDataSets(TVXData& data, const checkin::TAppConfiguration& config)
{
    TDataSetList dataSets;
    dataSets.Add(
        DataSetOf(TChurchData::DataSetName, TChurchData(data, config.ReportsFilePath, config.ChurchLogo).Table()));
    dataSets.Add(
        DataSetOf(TDataDictionaryData::DataSetName, TDataDictionaryData(data, config.ReportsFilePath).Table()));
    return dataSets;
}

// Has to agree with the switch in CreateDataSets. A new label form needs a row in the sample table
// and a case there, or this would promise data that CreateDataSets refuses.
bool HasReportBuilder(int formID)
{
    return formID == RoomsForm || formID == AuthorizedForm || IsLabelForm(formID);
}

TDataSetList CreateDataSets(TVXData& data, const checkin::TAppConfiguration& config, int formID, int optionID)
{
    switch (formID) {
    case RoomsForm: {
        TDataSetList dataSets = StandardDataSets(data, config);
        dataSets.Add(DataSetOf(RoomsDataSetName, RoomsData(data, optionID)));
        return dataSets;
    }
    case AuthorizedForm:
        return AuthorizedDataSets(data, config, optionID);
    case BadgeForm:
    case ClaimTicketForm:
    case DropItemForm:
        // Labels print from sample rows, so optionID plays no part here.
        return LabelDataSets(data, config, formID);
    default:
        throw EError(QObject::tr("The reports of this category cannot be printed yet."));
    }
}

} // namespace harbane::reports

/*
 * Turns label data into printed pages: a template is found by its report number, prepared with
 * three data sets and sent to the named printer. The church and dictionary data sets are built
 * once, in the constructor, and shared by later jobs, while the label's own data set is made anew
 * for each job. Templates stay in a map after their first use, so an edited template or church
 * record shows only in a new object.
 */
#include "checkin/checkin/labels/ciBadgeTicketPrinter.h"

#include "checkin/checkin/labels/ciReportListLoader.h"
#include "checkin/frame/ciAppConfig.h"
#include "common/labels/ciChurchData.h"
#include "common/labels/ciDataDictionaryData.h"
#include "reports/engine/data/uTableDataSet.h"
#include "reports/engine/prepare/uPrepare.h"
#include "reports/engine/print/uReportPrinter.h"

namespace harbane::checkin {

using namespace reports;

TThermalPrinterClass::TThermalPrinterClass(TVXData& data, const TAppConfiguration& config, TReportLoader& catalogue,
                                           TReportPrinter& output)
    : FCatalogue(catalogue),
      FOutput(output),
      FOrganizationData(
          DataSetOf(TChurchData::DataSetName, TChurchData(data, config.ReportsFilePath, config.ChurchLogo).Table())),
      FDataDictionaryData(
          DataSetOf(TDataDictionaryData::DataSetName, TDataDictionaryData(data, config.ReportsFilePath).Table()))
{
}

const TReportTemplate& TThermalPrinterClass::LoadTemplate(int reportID)
{
    auto loaded = FTemplates.find(reportID);
    // If ReadTemplate throws, nothing is stored, and the next call for this number tries again.
    if (loaded == FTemplates.end())
        loaded = FTemplates.emplace(reportID, ReadTemplate(reportID)).first;
    // Later insertions do not move the nodes of a std::map, so the reference stays valid as long
    // as this object.
    return loaded->second;
}

TReportTemplate TThermalPrinterClass::ReadTemplate(int reportID)
{
    // An event may have been given a badge that was designed after this kiosk started.
    if (!FCatalogue.GetReportInfo(reportID))
        FCatalogue.Initialize();

    // Looked up again, because Initialize replaces the list that an earlier pointer would point
    // into.
    const TReportInfo* report = FCatalogue.GetReportInfo(reportID);
    if (!report)
        throw EError(QObject::tr("The label template %1 is not in the report catalogue.").arg(reportID));
    // ReportOf fills the bytes or the file name, depending on the report's kind, so the order of
    // these two tests hides no second template.
    if (!report->ReportData.isEmpty())
        return TReportTemplate::FromBytes(report->ReportData);
    if (FCatalogue.IsInstalled(report->ReportFile))
        return TReportTemplate::LoadFromFile(FCatalogue.PathOf(report->ReportFile));
    throw EError(QObject::tr("The template of the label \"%1\" is missing. %2")
                     .arg(report->ReportName, report->ReportFile)
                     .trimmed());
}

void TThermalPrinterClass::Print(const TLabelData& reportData, int reportID, const QString& reportPrinter,
                                 int printCount)
{
    TDataSetList dataSets;
    dataSets.Add(FOrganizationData);
    dataSets.Add(DataSetOf(reportData.DataSetName, reportData.Table));
    dataSets.Add(FDataDictionaryData);

    // A template that runs away would otherwise empty the roll.
    const TPrepareOptions options{.Limits = {.MaxPages = 100}};
    // The pages are complete before the printer is involved, so a template that cannot be loaded
    // or prepared costs no paper.
    const TPreparedPages pages = PrepareReport(LoadTemplate(reportID), dataSets, options).TakePages();
    FOutput.Print(pages, {.Printer = reportPrinter, .Copies = printCount});
}

} // namespace harbane::checkin

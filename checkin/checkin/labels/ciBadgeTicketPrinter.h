#pragma once

#include "common/labels/ciLabelData.h"
#include "reports/engine/data/uReportDataSet.h"
#include "reports/engine/template/uReportTemplate.h"

#include <map>

namespace harbane {
class TVXData;
}

namespace harbane::reports {
class TReportPrinter;
}

namespace harbane::checkin {

class TAppConfiguration;
class TReportLoader;

/// Prints badges, tickets and tags alike. It reads the church's data when it is made, and each template once.
class TThermalPrinterClass
{
public:
    /// Throws EError.
    TThermalPrinterClass(TVXData& data, const TAppConfiguration& config, TReportLoader& catalogue,
                         reports::TReportPrinter& output);

    /// Throws EError when the template is not in the catalogue, or cannot be read.
    const reports::TReportTemplate& LoadTemplate(int reportID);

    /// One job with that template on that printer, or else an EError and nothing printed. A count of 0 prints one.
    void Print(const TLabelData& reportData, int reportID, const QString& reportPrinter, int printCount);

private:
    reports::TReportTemplate ReadTemplate(int reportID);

    TReportLoader& FCatalogue;
    reports::TReportPrinter& FOutput;
    std::shared_ptr<const reports::TReportDataSet> FOrganizationData;
    std::shared_ptr<const reports::TReportDataSet> FDataDictionaryData;
    std::map<int, reports::TReportTemplate> FTemplates;
};

} // namespace harbane::checkin

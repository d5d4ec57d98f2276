#include "reports/manager/uLabelReports.h"

#include "checkin/frame/ciAppConfig.h"
#include "common/system/VXErrors.h"
#include "reports/engine/data/uTableDataSet.h"
#include "reports/manager/uReportSystem.h"

namespace harbane::reports {
namespace {

struct TLabelSample
{
    int FormID;
    const char* DataSetName;
    const char* FileName;
};

// The data set names are those that check-in fills when it prints the label.
constexpr std::array LabelSamples{
    TLabelSample{BadgeForm, "BadgeData", "samplebadgedata.xml"},
    TLabelSample{ClaimTicketForm, "ClaimTicketData", "sampleclaimticketdata.xml"},
    TLabelSample{DropItemForm, "DropOffItemData", "sampledropitemdata.xml"},
};

const TLabelSample* SampleOf(int formID)
{
    const auto* found = std::ranges::find(LabelSamples, formID, &TLabelSample::FormID);
    return found == LabelSamples.end() ? nullptr : found;
}

} // namespace

bool IsLabelForm(int formID)
{
    return SampleOf(formID) != nullptr;
}

TDataSetList LabelDataSets(TVXData& data, const checkin::TAppConfiguration& config, int formID)
{
    const TLabelSample* sample = SampleOf(formID);
    if (!sample)
        throw EError(QObject::tr("The reports of this category cannot be printed yet."));

    const QString fileName = config.ReportsFilePath + sample->FileName;
    THBVirtualTable rows;
    try {
        rows = LoadTable(fileName);
    } catch (const EError& error) {
        throw EError(QObject::tr("The sample data of this label could not be read.") + "\n" + error.what());
    }
    TDataSetList dataSets = StandardDataSets(data, config);
    dataSets.Add(DataSetOf(sample->DataSetName, rows));
    return dataSets;
}

} // namespace harbane::reports

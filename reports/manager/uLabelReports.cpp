/*
 * Supplies the sample data that label templates print from when no check-in stands behind them,
 * and can hide the church's own details in it. One table ties a label form to its data set name
 * and sample file. IsLabelForm and LabelDataSets both look forms up there, so a form without a row
 * is no label form and gets an exception instead of data. WithPlaceholderOrganization works on a
 * finished list and rebuilds only the church's data set.
 */
#include "reports/manager/uLabelReports.h"

#include "checkin/frame/ciAppConfig.h"
#include "common/labels/ciChurchData.h"
#include "common/system/VXErrors.h"
#include "common/system/VXFiles.h"
#include "reports/engine/data/uTableDataSet.h"
#include "reports/manager/uReportPreviewImage.h"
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

    // The two parts are joined as they stand, so ReportsFilePath has to end with a separator.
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

bool SharesSamplePicture(int formID)
{
    return formID == BadgeForm;
}

TDataSetList WithPlaceholderOrganization(TDataSetList dataSets, const QString& reportsFolder)
{
    const TReportDataSet* church = dataSets.Find(TChurchData::DataSetName);
    if (!church)
        return dataSets;
    // The picture is read only once the church's set is found, so a list without that set comes
    // back unchanged even when the picture file is missing.
    const QByteArray picture = ReadFileBytes(reportsFolder + PlaceholderPictureFile);

    const std::vector<TReportField> fields = church->Fields();
    TFieldDefs placeholderFields;
    // AnonymizeText gives strings, so a field that is not binary becomes a text field, whatever
    // its type was. An address such as "12 Main Street" starts with a digit and therefore turns
    // into the placeholder number, not into filler.
    for (const TReportField& field : fields)
        placeholderFields.append({field.Name,
                                  field.Type == TReportFieldType::Binary ? TFieldKind::Blob : TFieldKind::Text,
                                  field.DisplayWidth});
    THBVirtualTable placeholders(placeholderFields);
    for (int row = 0; row < church->RowCount(); ++row) {
        QVariantList values;
        for (int field = 0; field < int(fields.size()); ++field)
            values.append(fields[field].Type == TReportFieldType::Binary
                              ? QVariant(picture)
                              : QVariant(AnonymizeText(ValueAsString(church->Value(row, field)))));
        placeholders.Append(values);
    }
    dataSets.Add(DataSetOf(TChurchData::DataSetName, std::move(placeholders)));
    return dataSets;
}

} // namespace harbane::reports

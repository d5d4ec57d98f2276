/*
 * Opens the report writer as a modal window on a label template and tells whether the document was
 * modified. Two environment variables choose the template and the database. The window asks for
 * its data through a callback, which loads the sample tables from XML and adds the church, taken
 * from the database if one is connected.
 */
#include "common/data/VXData.h"
#include "common/labels/ciChurchData.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "reports/engine/data/uTableDataSet.h"
#include "reports/writer/uReportWriterHelp.h"
#include "reports/writer/ui/frmReportWriter.h"
#include "tests/gallery/Gallery.h"

namespace harbane::gallery {

namespace {

/// The church of the connected database, else one of our own making; the logo is the placeholder picture.
THBVirtualTable SampleChurch(TVXData& data)
{
    const QString logo = ProgramFolder() + "reports/default_img.jpg";
    if (data.Connected())
        return TChurchData(data, ProgramFolder() + "reports/", logo).Table();
    TFieldDefs fields;
    QVariantList values;
    // The list's type is deduced from the first entry, so only that one has to spell out
    // std::pair.
    for (const auto& [name, value] : {std::pair{"OrganizationID", "1"},
                                      {"OrganizationName", "Grace Community Church"},
                                      {"OrganizationTaxID", ""},
                                      {"Address", "12 Chapel Lane"},
                                      {"Address2", ""},
                                      {"City", "Springfield"},
                                      {"State", "OH"},
                                      {"Zipcode", "43001"},
                                      {"Country", "USA"},
                                      {"Phone", "555-0100"},
                                      {"Fax", ""},
                                      {"Email", "office@example.org"},
                                      {"Website", "www.example.org"},
                                      {"PostalInformation", ""}}) {
        // Fields and values grow in step, because a value belongs to the field at the same
        // position. A new column needs an entry in both lists.
        fields.append({name, TFieldKind::Text, 255});
        values.append(QString(value));
    }
    fields.append({"OrganizationLogo", TFieldKind::Blob});
    values.append(ReadFileBytes(logo));
    THBVirtualTable church(fields);
    // One row of fifteen values: the fourteen texts above and the bytes of the logo.
    church.Append(values);
    return church;
}

/// The sample rows of the labels, under the names that the label templates use, and the church.
reports::TDataSetList SampleLabelData(TVXData& data)
{
    reports::TDataSetList dataSets;
    // The paths are joined without a separator, so the program folder has to end with a slash.
    for (const auto& [name, file] : {std::pair{"BadgeData", "samplebadgedata.xml"},
                                     {"ClaimTicketData", "sampleclaimticketdata.xml"},
                                     {"DropOffItemData", "sampledropitemdata.xml"}})
        dataSets.Add(reports::DataSetOf(name, reports::LoadTable(ProgramFolder() + "reports/" + file)));
    // The church goes under the same name whichever way its table was made, so templates needn't
    // know the source.
    dataSets.Add(reports::DataSetOf(TChurchData::DataSetName, SampleChurch(data)));
    return dataSets;
}

/// Opens a template that comes with the programs, or the one that HARBANE_TEMPLATE names, and saves nothing. The
/// fields have the captions of the database that HARBANE_DATABASE names, if any.
QString OpenWriter(TGallery& gallery)
{
    QString fileName = qEnvironmentVariable("HARBANE_TEMPLATE");
    if (fileName.isEmpty())
        fileName = ProgramFolder() + "reports/NameBadge4x2Style1.fr3";
    // Declared before the window and so destroyed after it; the window's data callback and field
    // dictionary both point to this object.
    TVXData data;
    // Without a database name no connection is tried, and SampleChurch falls back on its built-in
    // row.
    if (const QString database = qEnvironmentVariable("HARBANE_DATABASE"); !database.isEmpty()) {
        TTOLMDBSettings settings;
        settings.DBDatabase = database;
        data.Connect(settings);
    }
    // The save callback answers true without writing a file. The report name is the file name
    // without folder and last suffix, NameBadge4x2Style1 for the default template.
    reports::TReportWriterWindow window(
        reports::TReportTemplate::LoadFromFile(fileName),
        {.OnSaveReport = [](const reports::TReportTemplate&, bool) { return true; },
         .ReportName = QFileInfo(fileName).completeBaseName(),
         .DataSets = [&data] { return SampleLabelData(data); },
         .DeveloperToken = true,
         .ProgramFolder = ProgramFolder(),
         .ShowHelp = [](const QString& topic) { reports::ShowHelpTopic(topic, ProgramFolder()); },
         .FieldDictionary = data.Connected() ? &data : nullptr},
        &gallery);
    window.ShowModal();
    // The window is a local object that still exists after it has closed, so its document can be
    // asked here.
    return window.Document().IsModified() ? "modified" : "unchanged";
}

const TPage Writer(95, "Report Writer", [](TGallery& gallery) {
    return Column{gallery.DialogButton("Report Writer", [&gallery] { return OpenWriter(gallery); }), Stretch()};
});

} // namespace

} // namespace harbane::gallery

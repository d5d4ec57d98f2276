#include "common/system/VXFolders.h"
#include "reports/writer/ui/frmReportWriter.h"
#include "tests/gallery/Gallery.h"

namespace harbane::gallery {

namespace {

/// Opens a template that comes with the programs, or the one that HARBANE_TEMPLATE names, and saves nothing.
QString OpenWriter(TGallery& gallery)
{
    QString fileName = qEnvironmentVariable("HARBANE_TEMPLATE");
    if (fileName.isEmpty())
        fileName = ProgramFolder() + "reports/NameBadge4x2Style1.fr3";
    reports::TReportWriterWindow window(reports::TReportTemplate::LoadFromFile(fileName),
                                        {.OnSaveReport = [](const reports::TReportTemplate&, bool) { return true; },
                                         .ReportName = QFileInfo(fileName).completeBaseName()},
                                        &gallery);
    window.ShowModal();
    return window.Document().IsModified() ? "modified" : "unchanged";
}

const TPage Writer(95, "Report Writer", [](TGallery& gallery) {
    return Column{gallery.DialogButton("Report Writer", [&gallery] { return OpenWriter(gallery); }), Stretch()};
});

} // namespace

} // namespace harbane::gallery

// RenderTemplate TEMPLATE OUTPUT.{pdf,png,jpg} [DATASET=TABLE.xml[@MASTER.FIELD=DETAILFIELD]...]
// Shows a template over sample data; pictures have a label printer's 203 dots per inch. A data set after which
// "@Children.ID=ChildID" stands is the detail of Children, by their ID and its ChildID.

#include "reports/engine/data/uTableDataSet.h"
#include "reports/engine/export/uExport.h"
#include "reports/engine/prepare/uPrepare.h"

#include <QGuiApplication>
#include <QTextStream>

using namespace harbane;
using namespace harbane::reports;

namespace {

// Takes the files in the order of the command line and throws on failure, leaving the report of it
// to main.
void Render(const QString& templateFile, const QString& output, const QStringList& tables)
{
    // The first filter whose extension ends the output name is used. An unknown extension stops
    // the run before any table is loaded.
    const auto filter = std::ranges::find_if(
        ExportFilters(), [&](const TExportFilter& candidate) { return output.endsWith(candidate.Extension); });
    if (filter == ExportFilters().end())
        throw EError("No format has the extension of " + output);

    TDataSetList data;
    for (const QString& table : tables) {
        const QString file = table.section('=', 1).section('@', 0, 0);
        const QString link = table.section('@', 1);
        std::optional<TMasterLink> master;
        if (!link.isEmpty())
            master =
                TMasterLink{link.section('.', 0, 0), link.section('.', 1).section('=', 0, 0), link.section('=', 1)};
        data.Add(DataSetOf(table.section('=', 0, 0), LoadTable(file)), master);
    }
    const TPreparedPages pages = PrepareReport(TReportTemplate::LoadFromFile(templateFile), data).TakePages();
    Export(pages, filter->Format, {.FileName = output, .DotsPerInch = 203});
}

} // namespace

int main(int argc, char** argv)
{
    // Must be set before the application object is made, as Qt picks its platform plugin there;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    try {
        // The program's own name counts as the first argument, so three is the least; mid(3) may
        // be empty.
        if (arguments.size() < 3)
            throw EError("usage: RenderTemplate TEMPLATE OUTPUT [DATASET=TABLE.xml[@MASTER.FIELD=DETAILFIELD]...]");
        Render(arguments[1], arguments[2], arguments.mid(3));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        QTextStream(stderr) << QString::fromUtf8(error.what()) << '\n';
        return EXIT_FAILURE;
    }
}

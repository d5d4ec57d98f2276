// RenderTemplate TEMPLATE OUTPUT.{pdf,png,jpg} [DATASET=TABLE.xml...]
// Shows a template over sample data; pictures have a label printer's 203 dots per inch.

#include "reports/engine/data/uTableDataSet.h"
#include "reports/engine/export/uExport.h"
#include "reports/engine/prepare/uPrepare.h"

#include <QGuiApplication>
#include <QTextStream>

using namespace harbane;
using namespace harbane::reports;

namespace {

void Render(const QString& templateFile, const QString& output, const QStringList& tables)
{
    const auto filter = std::ranges::find_if(
        ExportFilters(), [&](const TExportFilter& candidate) { return output.endsWith(candidate.Extension); });
    if (filter == ExportFilters().end())
        throw EError("No format has the extension of " + output);

    TDataSetList data;
    for (const QString& table : tables)
        data.Add(DataSetOf(table.section('=', 0, 0), LoadTable(table.section('=', 1))));
    const TPreparedPages pages = PrepareReport(TReportTemplate::LoadFromFile(templateFile), data).TakePages();
    Export(pages, filter->Format, {.FileName = output, .DotsPerInch = 203});
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    try {
        if (arguments.size() < 3)
            throw EError("usage: RenderTemplate TEMPLATE OUTPUT [DATASET=TABLE.xml...]");
        Render(arguments[1], arguments[2], arguments.mid(3));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        QTextStream(stderr) << QString::fromUtf8(error.what()) << '\n';
        return EXIT_FAILURE;
    }
}

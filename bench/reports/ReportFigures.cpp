/*
 * Measures the report engine without a database: preparing and painting one label, preparing a
 * long list, exporting it to PDF, and the memory that the list needs. The list figures share
 * ListTemplate and the tables from ListData, which PrepareList turns into pages. Speed is judged
 * both by a fixed limit and by a ratio, against a shorter list or a bare PDF writer, so that
 * growth or overhead shows even on a fast machine.
 */
#include "bench/support/Figure.h"
#include "common/system/VXFiles.h"
#include "reports/engine/data/uTableDataSet.h"
#include "reports/engine/export/uExport.h"
#include "reports/engine/pages/uPagePainter.h"
#include "reports/engine/prepare/uPrepare.h"
#include "tests/support/TestFolders.h"

#include <QPainter>
#include <QPdfWriter>

namespace harbane::reports {
namespace {

using namespace bench;

/// Six texts a row, one of them growing and one read from a detail, and a total for each group.
const QByteArray ListTemplate = R"(<Report Version="1"><Page PaperSize="1">
  <PageHeader Height="24"><Memo Width="740" Height="20" Font.Bold="true" Text="Children by room"/></PageHeader>
  <GroupHeader Height="22" Condition='People."Room"'>
    <Memo Width="740" Height="20" Font.Bold="true" Text='Room [People."Room"]'/>
  </GroupHeader>
  <MasterData Height="18" DataSet="People" Grow="true">
    <Memo Width="60" Height="18" Text="[Line#]"/>
    <Memo Left="60" Width="160" Height="18" Text='[People."First"] [People."Last"]'/>
    <Memo Left="220" Width="80" Height="18" DataSet="People" DataField="Born" Format.Kind="DateTime"
          Format.Pattern="mm/dd/yyyy"/>
    <Memo Left="300" Width="110" Height="18" DataSet="Phones" DataField="Number"/>
    <Memo Left="410" Width="250" Height="18" Grow="WithText" DataSet="People" DataField="Note"/>
    <Memo Left="660" Width="80" Height="18" HAlign="Right" DataSet="People" DataField="Fee" Format.Kind="Number"
          Format.Pattern=",0.00"/>
  </MasterData>
  <GroupFooter Height="22">
    <SystemText Left="600" Width="140" Height="20" HAlign="Right" Expression='Sum(&lt;People."Fee">)'
                Format.Kind="Number" Format.Pattern=",0.00"/>
  </GroupFooter>
  <PageFooter Height="20"><Memo Width="740" Height="20" Text="Page [Page#] of [TotalPages#]"/></PageFooter>
</Page></Report>)";

TDataSetList ListData(int rows)
{
    using enum TFieldKind;
    THBVirtualTable people(
        {{"ID", Integer}, {"Room", Integer}, {"First"}, {"Last"}, {"Born", DateTime}, {"Note"}, {"Fee", Float}});
    THBVirtualTable phones({{"ID", Integer}, {"Number"}});
    // Row contents depend on the id alone, so each run gets the same data. Rooms come out in
    // ascending blocks of 40, which keeps each group together: ids 0 to 39 are room 0, ids 40 to
    // 79 room 1. Every seventh note is three sentences long, to make its row grow.
    for (int id = 0; id < rows; ++id) {
        const QString note = QString("Needs a quiet corner at noon. ").repeated(id % 7 == 0 ? 3 : 1);
        people.Append({id, id / 40, "Zoë", QString("Family %1").arg(id),
                       QDate(2015, 1, 1).addDays(id % 3000).startOfDay(), note, id % 5000 * 0.25});
        // The phones are stored in the opposite order to the people: with 1,000 rows, the first
        // phone belongs to person 999. Each person has exactly one, but it can't be found by
        // walking both tables in step.
        phones.Append({rows - 1 - id, QString("555-%1").arg(id, 7, 10, QChar('0'))});
    }
    TDataSetList data;
    data.Add(DataSetOf("People", std::move(people)));
    data.Add(DataSetOf("Phones", std::move(phones)), TMasterLink{"People", "ID", "ID"});
    return data;
}

TPreparedPages PrepareList(const TDataSetList& data)
{
    return PrepareReport(TReportTemplate::FromBytes(ListTemplate), data).TakePages();
}

void ExportPdf(const TPreparedPages& pages)
{
    Export(pages, TExportFormat::Pdf, {.FileName = test::TestFolder() + "list.pdf"});
}

// The yardstick for ExportPdf: the same texts in the same rectangles, all in one font and with no
// alignment or other styling.
void DrawWithBarePainter(const TPreparedPages& pages)
{
    QPdfWriter writer(test::TestFolder() + "bare.pdf");
    writer.setPageLayout({QPageSize(QPageSize::Letter), QPageLayout::Portrait, {}});
    // At this resolution one device unit is one report unit, so the items' bounds can be drawn
    // without scaling.
    writer.setResolution(int(UnitsPerInch));
    QPainter painter(&writer);
    painter.setFont(QFont("Arial", 10));
    for (const TPreparedPage& page : pages.Pages) {
        // The writer starts with a page already open, so only the second and later pages ask for a
        // new one.
        if (&page != &pages.Pages.front())
            writer.newPage();
        // Each item must be a text, since the cast is used unchecked. ListTemplate keeps to this
        // with nothing but Memo and SystemText objects.
        for (const TPageItem& item : page.Items)
            painter.drawText(item.Bounds, Qt::TextWordWrap | Qt::TextDontClip, item.As<TTextItem>()->Text);
    }
}

const TFigure LabelPrepare("label-prepare", [] {
    const QString examples = test::SourceFolder() + "docs/reports/examples/";
    const QByteArray badge = ReadFileBytes(examples + "badge.fr3");
    THBVirtualTable child = LoadTable(examples + "children.xml");
    // One child is left, so that the figure times a single label.
    while (child.RecordCount() > 1)
        child.Delete(1);
    TDataSetList data;
    data.Add(DataSetOf("Children", child));

    const auto label = [&] {
        const TPreparedPages pages = PrepareReport(TReportTemplate::FromBytes(badge), data).TakePages();
        TPagePainter().RenderPage(pages.Pages.front(), 203);
    };
    // An untimed first run keeps one-time costs, such as loading fonts, out of the median.
    label();
    Report("label-prepare", MedianMilliseconds(101, label), "ms", 15);
});

const TFigure ReportPrepare("report-prepare", [] {
    const auto milliseconds = [](int rows, int rounds) {
        const TDataSetList data = ListData(rows);
        return MedianMilliseconds(rounds, [&] { PrepareList(data); });
    };
    const double few = milliseconds(1'000, 21);
    const double many = milliseconds(100'000, 3);
    Report("report-prepare", many / 1000, "s", 15);
    // The long list has 100 times the rows, so 1.0 means that the time per row stayed the same.
    // For example, 40 ms for the short list and 5,000 ms for the long one give 1.25.
    Report("report-prepare/per-row", many / 100 / few, "x", 1.5);
});

const TFigure ReportPdf("report-pdf", [] {
    const TPreparedPages pages = PrepareList(ListData(10'000));
    const double bare = MedianMilliseconds(3, [&] { DrawWithBarePainter(pages); });
    const double ours = MedianMilliseconds(3, [&] { ExportPdf(pages); });
    Report("report-pdf", ours / 1000, "s", 10);
    Report("report-pdf/against-bare", ours / bare, "x", 1.5);
});

const TFigure ReportMemory("report-memory", [] {
    const TDataSetList data = ListData(100'000);
    // The tables are built before the reset and the first reading, so their memory is not counted
    // in the difference.
    ResetPeakMemory();
    const double before = ResidentMegabytes();
    // The prepared pages are a temporary that lives until the export returns, so the peak covers
    // pages and PDF output together.
    ExportPdf(PrepareList(data));
    Report("report-memory", PeakMegabytes() - before, "MB", 300);
});

} // namespace
} // namespace harbane::reports

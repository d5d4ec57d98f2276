/*
 * Prints by painting the selected pages to a PDF and handing that to the system as one job. The
 * printer is looked up before the painting, because its resolution and its ability to print on
 * both sides shape the PDF.
 */
#include "reports/engine/print/uReportPrinter.h"

#include "common/system/printing/VXPrinters.h"
#include "reports/engine/export/uPdfExport.h"

namespace harbane::reports {
namespace {

bool ShowsCopyNumber(const TPageSelection& pages)
{
    for (int i = 0; i < pages.Count(); ++i)
        for (const TTextItem* text : pages.Page(i).All<TTextItem>())
            if (text->CopyNumberAt >= 0)
                return true;
    return false;
}

} // namespace

void TSystemPrinter::Print(const TPreparedPages& pages, const TPrintOptions& options)
{
    const TPageSelection selection(pages, options.Pages, options.Progress);
    const TPrinterInfo printer = ReadyPrinter(options.Printer);
    const TPaper& paper = selection.Page(0).Paper;
    const bool bothSides = options.BothSides && printer.CanPrintBothSides;

    // The printer makes the copies, unless they differ.
    const int copies = std::max(options.Copies, 1);
    // Copies that show their number differ, so each is painted: 3 copies make painted 3 and the
    // job's Copies 1. Otherwise the pages are painted once and the job asks for 3.
    const int painted = copies > 1 && ShowsCopyNumber(selection) ? copies : 1;
    TPrintJob job{.Title = pages.Title,
                  .Pdf = PaintPdf(selection, printer.DotsPerInch, painted, bothSides),
                  .Paper = PageSizeOf(paper),
                  .Copies = copies / painted,
                  .Collate = options.Collate};
    if (bothSides)
        job.BothSidesBoundAt = paper.Orientation == TOrientation::Landscape ? Qt::TopEdge : Qt::LeftEdge;
    SubmitPrintJob(printer, job);
}

} // namespace harbane::reports

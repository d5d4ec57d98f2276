/*
 * Stacks bands one below another into a single piece of unlimited height, and lays out a
 * sub-report page that way. Each printed band is placed at the current height, which then grows by
 * the band's own. Alongside the contents the strip records which stretches must stay together:
 * headers with the band after them, and a parent with its children.
 */
#include "reports/engine/prepare/layout/uBandStrip.h"

#include "reports/engine/prepare/layout/uCells.h"
#include "reports/engine/prepare/layout/uSectionWalker.h"

#include <QScopedValueRollback>

namespace harbane::reports {

void TBandStrip::ShowHeader(TBand& header)
{
    const QScopedValueRollback inHeader(FInHeader, true);
    // With several headers in a row the top of the first one is kept.
    FWaitingTop = FWaitingTop.value_or(FPiece.Height);
    Show(header);
}

void TBandStrip::Print(TBand& band)
{
    TLaidBand laid = LayOutBand(FRun, band);
    const qreal top = FPiece.Height;
    if (!FInHeader && !laid.IsEmpty()) {
        const qreal keptFrom = FWaitingTop.value_or(top);
        // Stays set until EndChildren, so that a child's stretch begins at its parent. After a
        // header from 0 to 20, an unsplittable band of 30 gives a stretch from 0 to 50.
        FWaitingTop = keptFrom;
        const qreal keptTo = top + (laid.Splits() ? laid.LeadHeight() : laid.Height());
        FPiece.Items.push_back(
            {.Item = {.Bounds = {0, keptFrom, 0, keptTo - keptFrom}}, .Role = TLooseItem::TRole::KeepTogether});
        // A stretch that starts at the top is the least that must fit where the piece begins.
        // Children printed after it lengthen it.
        if (keptFrom == 0)
            FPiece.LeadHeight = keptTo;
    }
    FPiece.Height += laid.Height();
    FPiece.Add(std::move(laid).Arrange(), {0, top});
}

void TBandStrip::EndChildren()
{
    if (!FInHeader)
        FWaitingTop.reset();
}

TPiece LayOutSubreport(TRunContext& run, TReportPage& page)
{
    const TRunContext::TNesting nesting(run);
    const TPageStructure& structure = run.Structure.Of(page);
    // Entered before the page's handler runs, and left only when the whole sub-report is laid out.
    const TAggregates::TEntered scope(run.Aggregates, {TRowScope::TKind::Subreport, structure.FirstSection()});
    run.Fire(page, page.OnBeforePrint);
    if (!page.Visible)
        return {};

    std::vector<TCell> cells = EvaluateViews(run, page.ChildrenOf<TView>());
    qreal bottom = 0;
    for (const TCell& cell : cells)
        bottom = std::max(bottom, cell.Bounds().bottom());
    // The loose objects are arranged as a band that may grow and split, with the lowest edge as
    // its height.
    TPiece piece = TLaidBand(std::move(cells), bottom, true, true).Arrange();

    TBandStrip strip(run);
    strip.ShowIfAny(structure.Band(TBandType::ReportTitle));
    TSectionWalker(run, strip).Walk(structure.Sections);
    strip.ShowIfAny(structure.Band(TBandType::ReportSummary));
    run.Fire(page, page.OnAfterPrint);

    TPiece bands = strip.Take();
    // Objects and bands both start at the top and overlap, so the taller of them gives the height.
    piece.Height = std::max(piece.Height, bands.Height);
    piece.LeadHeight = bands.LeadHeight;
    piece.Add(std::move(bands), {0, 0});
    return piece;
}

} // namespace harbane::reports

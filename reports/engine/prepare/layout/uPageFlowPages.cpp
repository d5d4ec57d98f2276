/*
 * Begins and ends pages and columns, and prints the bands that belong to them rather than to the
 * rows. NextColumn goes on to the next column or, after the last, to NextPage, which closes the
 * column and the page before it opens new ones. Footers have their designed height reserved from
 * the start and are laid out at the end, when FPrinted holds the rows they cover. Column headings
 * go straight to Put(TPiece), which does not mark the column as used.
 */
#include "reports/engine/prepare/layout/uBandStrip.h"
#include "reports/engine/prepare/layout/uCells.h"
#include "reports/engine/prepare/layout/uPageFlow.h"

#include <QScopedValueRollback>

namespace harbane::reports {

using enum TBandType;

void TPageFlow::StartPage(bool withHeader)
{
    FArea = FPage.PrintArea();
    FY = FArea.top();
    FFoot = FArea.bottom() - ReservedHeight(PageFooter);
    if (FFoot < FY - Tolerance || FPage.ColumnWidth() <= 0)
        throw EError(tr("The margins, the columns and the page footer leave no room to print."));

    // Replaces the sheets of the page before, so FinishPage must have handed them over by now.
    FSheets.emplace(FRun, FPage);
    FHasPageHeader = FColumnIsUsed = FPageIsUsed = FPageHasRows = FShortenedByTitle = false;
    FHeadingsHeight = 0;
    FPrinted.clear();
    FLastPosition.reset();

    FSheets->AddToAll(LayOutHeader(Overlay), FArea.topLeft());
    ShowLooseObjects();
    if (withHeader)
        ShowPageHeader();
    FIsFirstPage = false;
}

void TPageFlow::FinishPage()
{
    FSheets->AddToAll(LayOutFooter(PageFooter, FPrinted), {FArea.left(), FFoot});
    FSheets->Finish();
}

void TPageFlow::NextPage()
{
    if (FInColumns)
        FinishColumn();
    FinishPage();
    StartPage(true);
    if (FInColumns)
        StartColumns();
}

void TPageFlow::StartColumns()
{
    FInColumns = true;
    FShortenedByTitle = FPageIsUsed;
    FColumn = 0;
    FColumnsTop = FColumnsBottom = FY;
    StartColumn();
    // Counted once a page, from the first column: a page header of 60, a column header of 25 and a
    // repeated header of 15 give 100.
    FHeadingsHeight += FY - FColumnsTop;
}

void TPageFlow::StartColumn()
{
    FY = FColumnsTop;
    // Must be set before the headings are put, since RepeatHeaders measures with Room().
    FColumnFooterHeight = ReservedHeight(ColumnFooter);
    FFirstOfColumn = FPrinted.size();
    FColumnIsUsed = false;
    Put(LayOutHeader(ColumnHeader));
    RepeatHeaders();
}

void TPageFlow::FinishColumn()
{
    Put(LayOutFooter(ColumnFooter, std::span(FPrinted).subspan(FFirstOfColumn)));
    FColumnFooterHeight = 0;
    // Columns that end at 700 and 420 let the summary start at 700.
    FColumnsBottom = std::max(FColumnsBottom, FY);
}

void TPageFlow::NextColumn()
{
    if (!FInColumns || FColumn + 1 >= FPage.Columns) {
        NextPage();
        return;
    }
    FinishColumn();
    ++FColumn;
    StartColumn();
}

/// As they were first printed: their handlers do not run again. They must leave half of the room to the rows.
void TPageFlow::RepeatHeaders()
{
    // The limit is fixed once for the headers together. With FY at 100 and a room of 800 it is
    // 500: a header of 250 is printed, the next of 200 would end at 550 and is skipped, yet a
    // later one of 100 still fits.
    const qreal lowest = FY + Room() / 2;
    for (const THeader& header : FHeaders) {
        if (!header.Repeats || header.Waits || FY + HeightOf(header.Bands) > lowest)
            continue;
        for (TLaidBand band : header.Bands) {
            TPiece piece = std::move(band).Arrange();
            // Otherwise the outline would get another entry with each repetition.
            std::erase_if(piece.Items,
                          [](const TLooseItem& loose) { return loose.Role == TLooseItem::TRole::Bookmark; });
            Put(std::move(piece));
        }
    }
}

void TPageFlow::ShowPageHeader()
{
    TPiece piece = LayOutHeader(PageHeader);
    const qreal top = std::exchange(FY, FY + piece.Height);
    FHeadingsHeight = piece.Height;
    FHasPageHeader = true;
    FSheets->AddToAll(std::move(piece), {FArea.left(), top});
}

void TPageFlow::ShowLooseObjects()
{
    const TAggregates::TEntered scope(FRun.Aggregates, {TRowScope::TKind::Report, FStructure.FirstSection()});
    const QScopedValueRollback<TPageControl*> noBands(FRun.Page, nullptr);

    std::vector<TView*> views = FPage.ChildrenOf<TView>();
    // Sub-reports are evaluated only for the first page; afterwards FLooseSubreports holds what is
    // left of them.
    if (!FIsFirstPage)
        std::erase_if(views, [](const TView* view) { return dynamic_cast<const TSubreportView*>(view); });
    std::vector<TCell> cells = EvaluateViews(FRun, views);
    for (TCell& cell : cells) {
        if (cell.Subreport) {
            FLooseSubreports.push_back({cell.Bounds().topLeft(), {std::move(*cell.Subreport), FRun.Measurer}});
            // A sub-report left in its cell would be printed with the band below and make it grow
            // and split.
            cell.Subreport.reset();
            cell.Growth = 0;
        }
    }
    FSheets->AddToAll(TLaidBand(std::move(cells), FArea.height(), false, false).Arrange(), FArea.topLeft());

    for (TLooseSubreport& subreport : FLooseSubreports) {
        const QPointF corner = FArea.topLeft() + subreport.Corner;
        FSheets->Add(subreport.Rest.Take(FFoot - corner.y(), true), corner);
    }
    FLooseSubreports.remove_if([](const TLooseSubreport& subreport) { return subreport.Rest.AtEnd(); });
}

/// It sees the row that is about to be printed, and its aggregates run over the report.
TPiece TPageFlow::LayOutHeader(TBandType type)
{
    const TAggregates::TEntered scope(FRun.Aggregates, {TRowScope::TKind::Report, FStructure.FirstSection()});
    return LayOutOwnBand(type);
}

/// It sees the last row above it, and its aggregates run over `rows`.
TPiece TPageFlow::LayOutFooter(TBandType type, std::span<const TPrintedRow> rows)
{
    const TAggregates::TEntered scope(
        FRun.Aggregates, {.Kind = TRowScope::TKind::Printed, .Section = FStructure.FirstSection(), .Printed = rows});
    const TKeptPosition kept(FRun.Cursors);
    // The cursors may already stand on the row that caused the break, which is not above this
    // footer.
    if (FLastPosition)
        FRun.Cursors.MoveTo(*FLastPosition);
    return LayOutOwnBand(type);
}

TPiece TPageFlow::LayOutOwnBand(TBandType type)
{
    // The outline entries that wait belong to the band that has caused the break.
    std::vector<TOutlineEntry> waiting = std::exchange(FRun.WaitingOutline, {});
    TBandStrip strip(FRun);
    strip.ShowIfAny(FStructure.Band(type));
    std::ranges::move(waiting, std::back_inserter(FRun.WaitingOutline));
    return strip.Take();
}

/// As designed, with its children.
qreal TPageFlow::ReservedHeight(TBandType type) const
{
    qreal height = 0;
    const TBand* band = FStructure.Band(type);
    // The limit ends the walk if a chain of children leads back to itself.
    for (int depth = 0; band && depth < FRun.Options.Limits.MaxDepth; ++depth) {
        height += band->Height;
        band = band->Child.isEmpty() ? nullptr : &FRun.Named<TBand>(band->Child);
    }
    return height;
}

QPointF TPageFlow::Corner() const
{
    // With a left edge of 40, columns 200 wide and a gap of 10, column 1 starts at 250.
    return {FArea.left() + (FInColumns ? FColumn * (FPage.ColumnWidth() + FPage.ColumnGap) : 0), FY};
}

} // namespace harbane::reports

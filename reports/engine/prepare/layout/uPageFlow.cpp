/*
 * Lets the bands of one template page flow down its columns and pages. Run drives the section
 * walker, which calls back with headers, rows and footers. Print lays a band out, then keeps it
 * with its header, keeps it as a parent that waits for its child, or hands it to Place. Place
 * makes room for the band together with what waits, puts the waiting bands first and then the
 * band. Put moves the shared position FY down.
 */
#include "reports/engine/prepare/layout/uPageFlow.h"

#include "reports/engine/prepare/layout/uSectionWalker.h"

#include <QScopedValueRollback>

namespace harbane::reports {

using enum TBandType;

TPageFlow::TPageFlow(TRunContext& run, TReportPage& page)
    : TBandPrinter(run), FPage(page), FStructure(run.Structure.Of(page))
{
}

void TPageFlow::Run()
{
    const TAggregates::TEntered scope(FRun.Aggregates, {TRowScope::TKind::Report, FStructure.FirstSection()});
    FRun.Numbers.StartTemplatePage(FPage.Name);
    FRun.Fire(FPage, FPage.OnBeforePrint);
    if (!FPage.Visible || FRun.Stopped)
        return;

    {
        const QScopedValueRollback<TPageControl*> page(FRun.Page, this);
        ShowTitle();
        StartColumns();
        TSectionWalker(FRun, *this).Walk(FStructure.Sections);
        FinishColumn();

        FInColumns = false;
        // The last column may be empty while the page is not. Taking over the state of the page
        // lets MakeRoom break before the summary, which starts below the deepest column.
        FColumnIsUsed = FPageIsUsed;
        FY = FColumnsBottom;
        if (!FRun.Stopped)
            ShowIfAny(FStructure.Band(ReportSummary));
        while (!FLooseSubreports.empty())
            NextPage();
        FinishPage();
    }
    FRun.Fire(FPage, FPage.OnAfterPrint);
}

/// The first page has its title and its page header in the order of the design.
void TPageFlow::ShowTitle()
{
    TBand* title = FStructure.Band(ReportTitle);
    const TBand* header = FStructure.Band(PageHeader);
    StartPage(!title || std::ranges::find(FStructure.Bands, header) < std::ranges::find(FStructure.Bands, title));
    ShowIfAny(title);

    MakeWantedBreak();
    // If this leads to a new page, StartPage prints the page header and sets FHasPageHeader, so
    // that it is not printed twice.
    MakeRoom((FHasPageHeader ? 0 : ReservedHeight(PageHeader)) + ReservedHeight(ColumnHeader)
             + ReservedHeight(ColumnFooter));
    if (!FHasPageHeader)
        ShowPageHeader();
}

void TPageFlow::ShowHeader(TBand& header)
{
    const QScopedValueRollback inHeader(FInHeader, true);
    FHeaders.push_back({.Repeats = header.RepeatOnEachPage});
    Show(header);
}

/// A header whose rows were all hidden is printed even so: that is how a report shows nothing but its groups.
void TPageFlow::EndHeader()
{
    if (FHeaders.back().Waits && !FHeaders.back().Bands.empty() && !FRun.Stopped) {
        MakeRoom(WaitingHeight());
        PutWaitingBands();
        FPageHasRows = true;
    }
    FHeaders.pop_back();
}

void TPageFlow::Print(TBand& band)
{
    if (band.StartNewPage || FWantedBreak != TBreak::None)
        EndChildren();
    if (band.StartNewPage && FPageHasRows)
        NewPage();
    MakeWantedBreak();

    TLaidBand laid = LayOutBand(FRun, band);
    if (FInHeader)
        FHeaders.back().Bands.push_back(std::move(laid));
    else if (!band.Child.isEmpty())
        FParents.push_back(std::move(laid));
    else
        Place(std::move(laid));
}

void TPageFlow::EndChildren()
{
    if (FParents.empty())
        return;
    TLaidBand last = std::move(FParents.back());
    FParents.pop_back();
    Place(std::move(last));
}

void TPageFlow::Place(TLaidBand band)
{
    if (band.IsEmpty()) {
        // A child with nothing to print still ends the wait of its parents.
        EndChildren();
        return;
    }

    const qreal waiting = WaitingHeight();
    const qreal roomOfNextPage = FFoot - FArea.top() - FHeadingsHeight - FColumnFooterHeight;
    // A band is split only if it would not fit on a next page either, together with the waiting
    // ones. With 850 of room there and 40 waiting, a band of 300 moves whole, while one of 900
    // needs only its LeadHeight plus 40 here.
    const bool mustSplit = band.Splits() && waiting + band.Height() > roomOfNextPage + Tolerance;
    MakeRoom(waiting + (mustSplit ? band.LeadHeight() : band.Height()));
    PutWaitingBands();
    Put(std::move(band));
    FPageHasRows |= FInColumns;
}

qreal TPageFlow::FreeSpace() const
{
    return Room() - WaitingHeight();
}

qreal TPageFlow::Room() const
{
    return FFoot - FColumnFooterHeight - FY;
}

void TPageFlow::MakeWantedBreak()
{
    const TBreak wanted = std::exchange(FWantedBreak, TBreak::None);
    if (wanted == TBreak::Page && FPageIsUsed)
        NextPage();
    else if (wanted == TBreak::Column && FColumnIsUsed)
        NextColumn();
}

// Stops at an unused column even if the height still does not fit there, or a band taller than a
// page would loop for ever. Put deals with the excess.
void TPageFlow::MakeRoom(qreal height)
{
    // Beside a title the next column is as short as this one.
    while (height > Room() + Tolerance && (FColumnIsUsed || FShortenedByTitle))
        NextColumn();
}

qreal TPageFlow::WaitingHeight() const
{
    qreal height = 0;
    for (const THeader& header : FHeaders)
        if (header.Waits)
            height += HeightOf(header.Bands);
    return height + HeightOf(FParents);
}

void TPageFlow::PutWaitingBands()
{
    for (THeader& header : FHeaders) {
        if (!header.Waits)
            continue;
        for (const TLaidBand& band : header.Bands)
            Put(band);
        // Set only after the bands are put: a break in between must not make RepeatHeaders print
        // the header that is just being printed.
        header.Waits = false;
    }
    for (TLaidBand& parent : std::exchange(FParents, {}))
        Put(std::move(parent));
}

void TPageFlow::Put(TLaidBand band)
{
    if (!band.Splits())
        MakeRoom(band.DesignHeight());
    const TPrintedRow row = band.Row;
    // Added after room is made, so that a row moved to the next page does not count in the footer
    // of the old one. A split row counts where it starts.
    FPrinted.push_back(row);

    const auto putPart = [&](TPiece part) {
        Put(std::move(part));
        FColumnIsUsed = FPageIsUsed = true;
        // StartPage clears this, so each part sets it again for the footer below.
        FLastPosition = row.Position;
    };
    if (!band.Splits() || band.Height() <= Room() + Tolerance) {
        putPart(std::move(band).Arrange(Room() + Tolerance));
        return;
    }
    for (TPieceSplitter splitter(std::move(band).Arrange(), FRun.Measurer);; NextColumn()) {
        putPart(splitter.Take(Room(), !FColumnIsUsed));
        if (splitter.AtEnd())
            break;
    }
}

void TPageFlow::Put(TPiece piece)
{
    const QPointF corner = Corner();
    FY += piece.Height;
    FSheets->Add(std::move(piece), corner);
}

} // namespace harbane::reports

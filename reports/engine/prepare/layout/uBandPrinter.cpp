/*
 * Runs a band's handlers around its printing, and turns a horizontal band into cells ready for
 * layout. Show calls the derived Print between the handlers and then goes on to the child band.
 * LayOutBand evaluates once the views that no vertical band crosses. For the others it sends a
 * cross printer through the page's vertical sections, which evaluates them again for each vertical
 * band and adds to the same list of cells.
 */
#include "reports/engine/prepare/layout/uBandPrinter.h"

#include "reports/engine/prepare/layout/uCells.h"
#include "reports/engine/prepare/layout/uSectionWalker.h"

#include <QScopedValueRollback>

namespace harbane::reports {

namespace {

// The view must lie within the vertical band's width. For a band from 100 to 150, a view from 110
// to 140 is crossed, while one from 130 to 170 is not and prints once.
bool Crosses(const TBand& vertical, const TView& view)
{
    return view.Left >= vertical.Left - Tolerance
           && view.Left + view.Width <= vertical.Left + vertical.Width + Tolerance;
}

/// Prints vertical bands from left to right across one horizontal band, and on across further sheets.
class TCrossPrinter : public TBandPrinter
{
public:
    TCrossPrinter(TRunContext& run, std::span<TView* const> views, qreal left, qreal right, std::vector<TCell>& cells)
        : TBandPrinter(run), FViews(views), FX(left), FRight(right), FCells(cells)
    {
    }

    void ShowHeader(TBand& header) override
    {
        // Taken before the header is shown, so that a repeat on a later sheet is evaluated for the
        // same rows.
        const TDataCursors::TPosition position = FRun.Cursors.Position();
        Show(header);
        FHeaders.push_back({&header, position});
    }

    void EndHeader() override { FHeaders.pop_back(); }

private:
    struct THeader
    {
        TBand* Band = nullptr;
        TDataCursors::TPosition Position;
    };

    void Print(TBand& band) override
    {
        // A new sheet needs a data band on the current one. A band wider than the sheet is
        // therefore still printed, and headers alone do not cause a break.
        if (FSheetIsUsed && (band.StartNewPage || FX + band.Width > FRight + Tolerance))
            StartSheet();
        for (TView* view : FViews)
            if (Crosses(band, *view))
                if (std::optional<TCell> cell = EvaluateView(FRun, *view))
                    Add(std::move(*cell), FX - band.Left);
        // Views keep their place within the vertical band: with the band designed at 100 and FX at
        // 250, a view at 110 moves by 150 to 260.
        FX += band.Width;
        FSheetIsUsed |= band.DataLevel() > 0;
    }

    void StartSheet()
    {
        ++FSheet;
        FX = 0;
        // Must be cleared before the headers are shown, because they pass through Print too and
        // could start yet another sheet.
        FSheetIsUsed = false;
        // The headers move the cursors, but the band that caused the break has still to be
        // evaluated for its own rows.
        const TKeptPosition kept(FRun.Cursors);
        for (const THeader& header : FHeaders) {
            FRun.Cursors.MoveTo(header.Position);
            // Uses Show and not ShowHeader, which would add to FHeaders while the loop runs over
            // it.
            if (header.Band->RepeatOnEachPage)
                Show(*header.Band);
        }
    }

    void Add(TCell cell, qreal offset)
    {
        cell.Loose.Item.Bounds.translate(offset, 0);
        cell.Loose.Sheet = FSheet;
        // The items of a sub-report carry their own sheet number and must follow their cell.
        if (cell.Subreport)
            for (TLooseItem& loose : cell.Subreport->Items)
                loose.Sheet = FSheet;
        FCells.push_back(std::move(cell));
    }

    std::span<TView* const> FViews;
    qreal FX;
    qreal FRight;
    std::vector<TCell>& FCells;
    std::vector<THeader> FHeaders;
    int FSheet = 0;
    bool FSheetIsUsed = false;
};

/// The entries that the script has added since the band before.
std::vector<TCell> TakeBookmarks(TRunContext& run)
{
    std::vector<TCell> cells;
    // The exchange empties the waiting list, so an entry is not taken twice.
    for (const TOutlineEntry& entry : std::exchange(run.WaitingOutline, {}))
        cells.push_back({.Loose = {.Item = {.Bounds = {0, 0, 0, 0}, .Content = TTextItem{.Text = entry.Text}},
                                   .Role = TLooseItem::TRole::Bookmark,
                                   .OutlineLevel = entry.Level}});
    return cells;
}

} // namespace

void TBandPrinter::Show(TBand& band)
{
    const TRunContext::TNesting nesting(FRun);
    // A vertical band leaves the output as it is, so whatever its handlers show goes to the
    // printer of the horizontal band around it.
    const QScopedValueRollback<TBandOutput*> output(FRun.Output, band.Vertical ? FRun.Output : this);
    FRun.Within(band, [&] {
        FRun.Interpreter().Step();
        const bool wasStopped = FRun.Stopped;
        FRun.Fire(band, band.OnBeforePrint);
        // Compares with the state before the handler, so a run that was already stopped can still
        // print this band. Returning here leaves out the child too.
        if (!band.Visible || FRun.Stopped != wasStopped)
            return;

        Print(band);
        FRun.Fire(band, band.OnAfterPrint);
        if (!band.Child.isEmpty())
            Show(FRun.Named<TBand>(band.Child));
        // Reached only by a band without a child, which is the last of its chain.
        EndChildren();
    });
}

void TBandPrinter::ShowIfAny(TBand* band)
{
    if (band)
        Show(*band);
}

TLaidBand LayOutBand(TRunContext& run, const TBand& band)
{
    const TReportPage& page = *band.Ancestor<TReportPage>();
    const TPageStructure& structure = run.Structure.Of(page);

    std::vector<TView*> fixed;
    std::vector<TView*> crossed;
    for (TView* view : band.ChildrenOf<TView>()) {
        const auto crosses = [view](const TBand* vertical) { return Crosses(*vertical, *view); };
        (std::ranges::any_of(structure.VerticalBands, crosses) ? crossed : fixed).push_back(view);
    }

    std::vector<TCell> bookmarks = TakeBookmarks(run);
    std::vector<TCell> cells = EvaluateViews(run, fixed);
    if (!crossed.empty()) {
        // A view gets into crossed only if some vertical band matched it, so front() exists.
        // Printing starts at the left edge of the first vertical band.
        TCrossPrinter printer(run, crossed, structure.VerticalBands.front()->Left, page.ColumnWidth(), cells);
        TSectionWalker(run, printer).Walk(structure.VerticalSections);
    }
    // Picks up what the views' own handlers have added. Together with the earlier entries they go
    // in front of the cells.
    std::ranges::move(TakeBookmarks(run), std::back_inserter(bookmarks));
    cells.insert(cells.begin(), bookmarks.begin(), bookmarks.end());

    TLaidBand laid(std::move(cells), band.Height, band.Grow, band.AllowSplit);
    laid.Row = {&band, run.Cursors.Position()};
    return laid;
}

} // namespace harbane::reports

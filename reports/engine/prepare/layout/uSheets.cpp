/*
 * Collects the items of one page on its sheets, adds sheets to the right as items ask for them,
 * and hands them to FRun.Pages in Finish. Items meant for every sheet are also kept in
 * FOnEverySheet, from which AddSheet fills the later ones.
 */
#include "reports/engine/prepare/layout/uSheets.h"

#include "reports/engine/prepare/layout/uCells.h"

namespace harbane::reports {

using enum TLooseItem::TRole;

TSheets::TSheets(TRunContext& run, const TReportPage& page)
    : FRun(run), FBlank{.Paper = page.Paper, .Margins = page.Margins(), .Color = page.Color}
{
    if (page.Frame.HasLines())
        FBlank.Items.push_back({.Bounds = page.PrintArea(), .Style = run.Styles.Share({.Frame = page.Frame})});
    AddSheet();
}

void TSheets::Add(TPiece piece, QPointF corner)
{
    for (TLooseItem& loose : piece.Items) {
        loose.Item.Bounds.translate(corner);
        const int sheet = std::max(loose.Sheet, 0);
        Put(std::move(loose), sheet);
    }
}

void TSheets::AddToAll(TPiece piece, QPointF corner)
{
    for (TLooseItem& loose : piece.Items) {
        loose.Item.Bounds.translate(corner);
        // An item with a sheet of its own is put there once, and an outline entry must not appear
        // again for each sheet.
        if (loose.Sheet != TLooseItem::NoSheet || loose.Role == Bookmark) {
            Put(loose, std::max(loose.Sheet, 0));
            continue;
        }
        for (int sheet = 0; sheet < std::ssize(FSheets); ++sheet)
            Put(loose, sheet);
        FOnEverySheet.push_back(std::move(loose));
    }
}

void TSheets::Put(TLooseItem loose, int sheet)
{
    if (loose.Role == KeepTogether)
        return;
    while (sheet >= std::ssize(FSheets))
        AddSheet();

    if (loose.Role == Bookmark) {
        // The finished pages are counted and this one is not yet, so with 4 finished, sheet 1 gets
        // page index 5.
        FRun.Pages.Outline.push_back({loose.Item.As<TTextItem>()->Text, loose.OutlineLevel,
                                      FRun.Pages.PageCount() + sheet, loose.Item.Bounds.top()});
        return;
    }
    FRun.Numbers.SetSheet(sheet);
    RenewPageNumbers(FRun, loose);
    FRun.Numbers.SetSheet(0);
    FSheets[sheet].Items.push_back(std::move(loose.Item));
}

void TSheets::AddSheet()
{
    const int sheet = int(FSheets.size());
    // With a limit of 10 and 9 pages finished, sheet 0 is allowed and sheet 1 throws.
    if (FRun.Pages.PageCount() + sheet >= FRun.Options.Limits.MaxPages)
        throw ELimitError(tr("The report has more pages than the limit of %L1.").arg(FRun.Options.Limits.MaxPages));
    FSheets.push_back(FBlank);
    for (const TLooseItem& loose : FOnEverySheet)
        Put(loose, sheet);
}

void TSheets::Finish()
{
    for (TPreparedPage& sheet : FSheets) {
        sheet.Items.shrink_to_fit();
        // The sheets are moved out, so nothing may be added after this.
        FRun.Pages.Pages.push_back(std::move(sheet));
        FRun.Numbers.CountPage();
    }
    FRun.Interpreter().ResetSteps();
    FRun.Poll();
}

} // namespace harbane::reports

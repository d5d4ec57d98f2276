/*
 * Turns a template and its data into finished pages by laying the whole report out in passes. Each
 * pass gets a new run context, while the dialog record and the page totals live on: the record
 * repeats the answers, and the totals counted in one pass are handed to the next. A stop or an
 * EError becomes a TPrepareResult, which callers read themselves or unwrap with TakePages.
 */
#include "reports/engine/prepare/uPrepare.h"

#include "reports/engine/pages/uPageSelection.h"
#include "reports/engine/prepare/layout/uPageFlow.h"
#include "reports/engine/prepare/uDialogRecord.h"
#include "reports/engine/prepare/uTemplateCheck.h"

namespace harbane::reports {

namespace {

/// A report that prints its number of pages is laid out again once that is known. The new number can itself change
/// the layout, and a script could keep that up for ever.
constexpr int MaxPasses = 4;

// The script's main block runs first, so that what it sets up is there for the dialog handlers.
// The dialogs come before OnBeforePrint, which can thus use the answers.
void LayOutPages(TRunContext& run, TDialogRecord& dialogs)
{
    run.Interpreter().RunMain();
    dialogs.ShowOrReplay(run);

    run.Fire(run.Report, run.Report.OnBeforePrint);
    for (TReportPage* page : run.Report.ChildrenOf<TReportPage>())
        if (!run.Stopped && !run.Structure.Of(*page).IsSubreport)
            run.Within(*page, [&] { TPageFlow(run, *page).Run(); });
    run.Fire(run.Report, run.Report.OnAfterPrint);

    // What the script has added after the last band points at the last page.
    if (!run.Pages.Pages.empty())
        for (TOutlineEntry& entry : run.WaitingOutline) {
            entry.PageIndex = run.Pages.PageCount() - 1;
            run.Pages.Outline.push_back(entry);
        }
    run.Pages.Title = run.Report.Options.Name;
}

TPrepareResult Failure(const EError& error, const TComponent* place)
{
    TReportError entry{.Message = error.Message(), .ObjectName = place ? place->Name : QString()};
    if (const auto* scriptError = dynamic_cast<const EScriptError*>(&error))
        entry.ScriptPosition = scriptError->Position();
    return {.Errors = {entry}};
}

} // namespace

TPrepareResult PrepareReport(const TReportTemplate& report, const TDataSetList& dataSets,
                             const TPrepareOptions& options)
{
    // Declared outside the try block, so that the handler below can still ask the run for its
    // place. It is empty if the first context could not be made.
    std::optional<TRunContext> run;
    try {
        TDialogRecord dialogs;
        TPageTotals totals;
        for (int pass = 1;; ++pass) {
            run.emplace(report, dataSets, options, totals);
            if (pass == 1)
                if (std::vector<TReportError> errors = CheckTemplate(*run); !errors.empty())
                    return {.Errors = std::move(errors)};

            LayOutPages(*run, dialogs);
            // While the totals are wrong, passes 1 to 3 are thrown away; pass 4 is returned as it
            // is.
            if (run->Numbers.TotalsWereRight() || pass == MaxPasses)
                return {TPrepareOutcome::Done, std::move(run->Pages), run->Notes()};
            totals = run->Numbers.Counted();
        }
    } catch (const EScriptStopped&) {
        return {.Outcome = TPrepareOutcome::Cancelled};
    } catch (const EError& error) {
        return Failure(error, run ? run->Place() : nullptr);
    }
}

QString TPrepareResult::ErrorText() const
{
    QStringList lines;
    for (const TReportError& error : Errors)
        lines.append(error.Text());
    return lines.join(u'\n');
}

// Notes of a finished report do not throw. The pages are moved out, so the result has none
// afterwards.
TPreparedPages TPrepareResult::TakePages() &&
{
    if (Outcome == TPrepareOutcome::Cancelled)
        throw ECancelled();
    if (Outcome == TPrepareOutcome::Failed)
        throw EError(ErrorText());
    return std::move(Pages);
}

} // namespace harbane::reports

/*
 * Asks the user once and plays the answers back on later calls. Show appends a snapshot of the
 * controls before each click that has a handler, and one more when the page is accepted. Replay
 * puts the snapshots back in that order and fires the same clicks, so that a fresh script sees the
 * same course of events.
 */
#include "reports/engine/prepare/uDialogRecord.h"

#include "reports/engine/template/uDialogPage.h"

namespace harbane::reports {

namespace {

void Click(TRunContext& run, TDialogControl& control)
{
    run.Within(control, [&] { run.Fire(control, control.OnClick); });
}

} // namespace

void TDialogRecord::ShowOrReplay(TRunContext& run)
{
    if (std::exchange(FAsked, true)) {
        Replay(run);
    } else if (run.Options.Dialogs) {
        for (TDialogPage* page : run.Report.ChildrenOf<TDialogPage>())
            if (page->Visible)
                Show(run, *page);
    }
}

void TDialogRecord::Show(TRunContext& run, TDialogPage& page)
{
    const bool accepted = run.Options.Dialogs->Show(page, [&](TDialogControl& control) {
        if (control.OnClick.isEmpty())
            return;
        // Taken before the handler runs, as the handler may change the controls and must start
        // from the same values on replay.
        Record(page, page.IndexOf(control));
        Click(run, control);
    });
    if (!accepted)
        throw EScriptStopped();
    Record(page, -1);
}

void TDialogRecord::Record(const TDialogPage& page, int clicked)
{
    TMoment& moment = FMoments.emplace_back(TMoment{.Page = page.Name, .Clicked = clicked});
    for (const auto& control : page.Children())
        moment.Controls.push_back(control->Properties());
}

void TDialogRecord::Replay(TRunContext& run) const
{
    for (const TMoment& moment : FMoments) {
        const auto controls = run.Named<TDialogPage>(moment.Page).ChildrenOf<TDialogControl>();
        for (size_t index = 0; index < controls.size(); ++index)
            controls[index]->SetProperties(moment.Controls[index]);
        // The snapshot of an accepted page has -1 here: it restores the values and fires nothing.
        if (moment.Clicked >= 0)
            Click(run, *controls[moment.Clicked]);
    }
}

} // namespace harbane::reports

/*
 * Puts windows around PrepareReport: the dialog pages, a wait window that appears only when the
 * work drags on, and the error list at the end. The wait window must not stand over a dialog, so
 * Show calls EndWait before and after it, which hides the wait window and starts the delay afresh.
 * Cancelling reaches the engine as the return value of Progress or Show.
 */
#include "reports/engine/prepare/ui/uPrepareWindows.h"

#include "common/ui/dialogs/VXMessageDlgs.h"
#include "common/ui/dialogs/VXWait.h"
#include "reports/engine/prepare/ui/frmReportDialog.h"

#include <QDeadlineTimer>

namespace harbane::reports {

namespace {

constexpr std::chrono::milliseconds Patience{300};
constexpr int ErrorsInMessage = 8;

class TPrepareWindows : public TDialogPresenter
{
    Q_DECLARE_TR_FUNCTIONS(TPrepareWindows)

public:
    explicit TPrepareWindows(QWidget* owner) : FOwner(owner) {}

    bool Show(TDialogPage& page, const TClick& click) override
    {
        // Should work in the handler bring up the wait window, the second EndWait puts it away
        // before the user returns to the dialog.
        const TClick patientClick = [&](TDialogControl& control) {
            EndWait();
            click(control);
            EndWait();
        };
        EndWait();
        const bool accepted = TFormReportDialog(page, patientClick, FOwner).Ask();
        EndWait();
        return accepted;
    }

    bool Progress(int pages)
    {
        // Until the delay since the last EndWait is over, the answer is to go on, and nothing is
        // drawn.
        if (!FQuietUntil.hasExpired())
            return true;

        const QString caption = tr("Preparing the Report");
        if (!std::exchange(FWaiting, true))
            FWait.ShowWait(
                {.Caption = caption, .AllowCancel = true, .ParentForm = FOwner, .BarStyle = TWaitBarStyle::Marquee});
        // The engine counts finished pages: with 4 done, page 5 is in work.
        FWait.UpdateWait(caption, tr("Preparing page %L1...").arg(pages + 1));
        return !FWait.Cancelled();
    }

    static void ShowErrors(const TPrepareResult& result, QWidget* owner)
    {
        // Split by line and not by entry, so a message with line breaks takes up several. Of 11
        // lines, 8 go into the message and 3 into the details.
        const QStringList lines = result.ErrorText().split(u'\n');
        ShowTaskDialog(
            {
                .Title = tr("Report Errors"),
                .Instruction = result.Succeeded() ? tr("Part of the report was left blank.")
                                                  : tr("The report could not be prepared."),
                .Content = lines.mid(0, ErrorsInMessage).join(u'\n'),
                .Icon = result.Succeeded() ? TTaskDialogIcon::tiWarning : TTaskDialogIcon::tiError,
                .Buttons = {tr("OK")},
                .DetailsText = lines.mid(ErrorsInMessage).join(u'\n'),
            },
            owner);
    }

private:
    void EndWait()
    {
        FWait.Hide();
        FWaiting = false;
        FQuietUntil.setRemainingTime(Patience);
    }

    QWidget* FOwner;
    TWaitSystem FWait;
    bool FWaiting = false;
    QDeadlineTimer FQuietUntil{Patience};
};

TPrepareResult Prepare(const TReportTemplate& report, const TDataSetList& dataSets,
                       const TPrepareWindowOptions& options)
{
    // Has to live until PrepareReport returns, since both the Dialogs pointer and the Progress
    // callback refer to it.
    TPrepareWindows windows(options.Owner);
    TPrepareOptions prepare{.Limits = options.Limits, .Dialogs = &windows, .Debugger = options.Debugger};
    if (!options.Debugger)
        prepare.Progress = [&windows](int pages) { return windows.Progress(pages); };
    return PrepareReport(report, dataSets, prepare);
}

} // namespace

TPrepareResult PrepareWithWindows(const TReportTemplate& report, const TDataSetList& dataSets,
                                  const TPrepareWindowOptions& options)
{
    TPrepareResult result = Prepare(report, dataSets, options);
    if (!options.Silent)
        ShowReportErrors(result, options.Owner);
    return result;
}

void ShowReportErrors(const TPrepareResult& result, QWidget* owner)
{
    // A finished report can have entries too, which ShowErrors presents as a warning.
    if (!result.Errors.empty())
        TPrepareWindows::ShowErrors(result, owner);
}

} // namespace harbane::reports

// The report writer's files: new, open, save and preview, and the question before the work is left.

#include "common/ui/VXActions.h"
#include "common/ui/VXLayout.h"
#include "common/ui/dialogs/VXFileDialogs.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "reports/engine/ui/uPreviewControl.h"
#include "reports/writer/ui/frmDesignerWorkspace.h"
#include "reports/writer/ui/frmReportWriter.h"
#include "reports/writer/ui/frmWriterCommands.h"

#include <QFileInfo>

namespace harbane::reports {

bool TReportWriterWindow::Save()
{
    return SaveTo(false);
}

bool TReportWriterWindow::SaveAs()
{
    return SaveTo(true);
}

bool TReportWriterWindow::SaveTo(bool saveAs)
{
    if (!FHost.Restrictions.CheckOp(TDesignerRestriction::DontSaveReport))
        return false;
    // Without a host that keeps the report, a new one or "Save As..." asks for a file first.
    if (!FHost.OnSaveReport && (saveAs || FHost.FileName.isEmpty())) {
        const QString start = FHost.FileName.isEmpty() ? QString() : QFileInfo(FHost.FileName).absolutePath();
        const auto fileName = SaveFileDialog(tr("Save Report"), tr("Reports (*.%1)").arg(FHost.TemplatesExt), start,
                                             FHost.TemplatesExt, this);
        if (!fileName)
            return false;
        FHost.FileName = *fileName;
        FHost.ReportName = QFileInfo(FHost.FileName).completeBaseName();
    }
    bool saved = false;
    const bool ran = RunAction(this, [&] { saved = SaveDesign(*FDocument, FHost, saveAs); });
    if (ran && !saved)
        InfoMessage(windowTitle(), tr("The report could not be saved. Your changes are still open."), {}, {}, this);
    if (saved) {
        AddRecentFile(FSettings.RecentFiles, FHost.FileName);
        setWindowTitle(DesignerCaption(FHost));
    }
    return saved;
}

TPrepareResult TReportWriterWindow::ShowPreview(TDebugger* debugger)
{
    TPrepareResult result = PreviewDesign(*FDocument, FHost.DataSets ? FHost.DataSets() : TDataSetList(), debugger);
    if (result.Outcome == TPrepareOutcome::Cancelled)
        return result;
    if (!result.Succeeded()) {
        InfoMessage(windowTitle(), tr("The report could not be prepared."), result.ErrorText(), {}, this);
        return result;
    }
    if (FHost.ShowPages) {
        FHost.ShowPages(std::move(result.Pages));
        return result;
    }
    TVXForm window(this);
    window.setObjectName(QStringLiteral("ReportWriterPreview"));
    window.setWindowTitle(tr("Preview"));
    window.SetDefaultSize({900, 700});
    auto* pages = new TPreviewControl;
    pages->SetPages(std::move(result.Pages));
    window.SetContent(Grow(pages));
    window.ShowModal();
    return result;
}

TSaveAnswer TReportWriterWindow::AskToSave()
{
    // The changes to a page of a prepared report go back to its preview, not to a file.
    const QString question = FHost.PreparedPage ? tr("Do you want to keep the changes to this page of the preview?")
                                                : tr("Do you want to save the report changes?");
    const int answer = MessageDialog(windowTitle(), question, {}, TTaskDialogIcon::tiQuestion,
                                     TMessageButton::Yes | TMessageButton::No | TMessageButton::Cancel, this);
    return answer == FirstButton ? TSaveAnswer::Yes : answer == SecondButton ? TSaveAnswer::No : TSaveAnswer::Cancel;
}

bool TReportWriterWindow::QueryClose()
{
    // With saving forbidden there is nothing to ask.
    if (ScriptRuns()) {
        InfoMessage(windowTitle(), tr("The script is still running. Stop it before closing the report writer."), {}, {},
                    this);
        return false;
    }
    if (!FHost.Restrictions.CheckOp(TDesignerRestriction::DontSaveReport))
        return true;
    std::optional<TSaveAnswer> answer;
    const bool closes = MayCloseDesign(
        *FDocument, [&] { return *(answer = AskToSave()); }, [this] { return Save(); });
    // The flag that the window leaves tells its caller whether the user kept the changes.
    if (closes && answer)
        FDocument->SetModified(*answer == TSaveAnswer::Yes);
    return closes;
}

void TReportWriterWindow::NewReport()
{
    if (!FHost.Restrictions.CheckOp(TDesignerRestriction::DontCreateReport))
        return;
    // A save that failed or was cancelled keeps the report that is open.
    if (!MayCloseDesign(
            *FDocument, [this] { return AskToSave(); }, [this] { return Save(); }))
        return;
    (*FCommands)["SelectToolCmd"]->trigger();
    FDocument->Load(NewDesign(FWorkspace->Options().Layout.BandCaption, DefaultBandHeightOf(FUnits)));
    FHost.FileName.clear();
    setWindowTitle(DesignerCaption(FHost));
}

void TReportWriterWindow::Open()
{
    if (!FHost.Restrictions.CheckOp(TDesignerRestriction::DontLoadReport))
        return;
    const auto fileName = OpenFileDialog(tr("Open Report"), {}, {}, this);
    if (!fileName
        || !MayCloseDesign(
            *FDocument, [this] { return AskToSave(); }, [this] { return Save(); }))
        return;
    // A file that is no template leaves an empty report, which must not be saved over it.
    FHost.FileName.clear();
    FHost.ReportName.clear();
    setWindowTitle(DesignerCaption(FHost));
    OpenDesign(*FDocument, *fileName);
    FHost.FileName = *fileName;
    FHost.ReportName = QFileInfo(*fileName).completeBaseName();
    AddRecentFile(FSettings.RecentFiles, *fileName);
    setWindowTitle(DesignerCaption(FHost));
}

} // namespace harbane::reports

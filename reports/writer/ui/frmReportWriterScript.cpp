// The report writer's script: the area that takes a page's place, its debugger, and find and replace.

#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXFileDialogs.h"
#include "reports/writer/script/uScriptHandlers.h"
#include "reports/writer/script/ui/frmFindReplace.h"
#include "reports/writer/script/ui/frmScriptArea.h"
#include "reports/writer/script/ui/frmScriptEditor.h"
#include "reports/writer/trees/ui/frmDataTree.h"
#include "reports/writer/ui/frmObjectInspector.h"
#include "reports/writer/ui/frmReportWriter.h"
#include "reports/writer/ui/frmWriterCommands.h"

#include <QAction>

namespace harbane::reports {

TScriptArea* TReportWriterWindow::MakeScriptArea()
{
    auto* area = new TScriptArea(*FDocument, [this](TDebugger* debugger) { return ShowPreview(debugger); });
    // The debugger's keys work wherever the focus is, as the commands' do.
    addActions(area->Commands());
    connect(area, &TScriptArea::ShowScript, this, [this] {
        ShowScript();
        FScriptArea->Editor().setFocus();
    });
    for (const auto available : {&QPlainTextEdit::undoAvailable, &QPlainTextEdit::redoAvailable})
        connect(&area->Editor(), available, this, &TReportWriterWindow::FollowState);
    connect(FInspector, &TObjectInspector::HandlerRequested, this, [this](const TProperty& event, QString handler) {
        RunAction(this, [&] {
            // Objects without a handler, or with different ones, get a new one of the first object's name.
            if (!handler.isEmpty()) {
                FScriptArea->GoToHandler(handler);
            } else if (!FDocument->Selection().empty()) {
                handler = HandlerName(*FDocument->Selection().front(), event);
                FScriptArea->GoToHandler(handler, [&] { ApplyInspectorText(*FDocument, event, handler, FUnits); });
            }
        });
    });
    FFind = new TFindReplaceForm(*FDocument, area->Editor(), this);
    return area;
}

void TReportWriterWindow::BindScriptCommands()
{
    TWriterCommands& commands = *FCommands;
    // The script has an undo list of its own.
    commands.Bind("UndoCmd", [this] {
        if (FScriptShown)
            FScriptArea->Editor().undo();
        else
            FDocument->Undo();
    });
    commands.Bind("RedoCmd", [this] {
        if (FScriptShown)
            FScriptArea->Editor().redo();
        else
            FDocument->Redo();
    });
    commands.Bind("FindCmd", [this] { FFind->Open(false); });
    commands.Bind("ReplaceCmd", [this] { FFind->Open(true); });
    commands.Bind("FindNextCmd", [this] { FFind->FindNext(); });
    commands.SetEnabled("FindNextCmd", false);
    connect(FFind, &TFindReplaceForm::SearchChanged, this,
            [this] { FCommands->SetEnabled("FindNextCmd", FFind->CanFindNext()); });

    // While the script is shown, a double click in the data tree writes what it names at the caret. On a page, the
    // fields of a report without data sets ask for some.
    connect(&DataTree(), &TDataTreeForm::DoubleClicked, this, [this] {
        if (!FScriptShown) {
            QAction* reportData = (*FCommands)["ReportDataCmd"];
            if (FDocument->Page() && DataTree().GetActivePage() == TDataTreePage::Fields
                && FDocument->Report().DataSets.empty() && reportData->isEnabled())
                reportData->trigger();
            return;
        }
        if (const QString text = DataTree().GetFieldName(); !text.isEmpty()) {
            FScriptArea->Editor().insertPlainText(text);
            FScriptArea->Editor().setFocus();
        }
    });

    // "Open Script" and "Save Script" have no button.
    commands.Add("OpenScriptCmd", tr("Open Script"), "folder2-open");
    commands.Bind("OpenScriptCmd", [this] {
        if (const auto fileName = OpenFileDialog(tr("Open Script"), tr("Script (*.pas);;All files (*)"), {}, this)) {
            FScriptArea->LoadScriptFile(*fileName);
            ShowScript();
        }
    });
    commands.Add("SaveScriptCmd", tr("Save Script"), "save");
    commands.Bind("SaveScriptCmd", [this] {
        if (const auto fileName = SaveFileDialog(tr("Save Script"), tr("Script (*.pas)"), {}, "pas", this))
            FScriptArea->SaveScriptFile(*fileName);
    });
}

bool TReportWriterWindow::ScriptRuns() const
{
    return FScriptArea->Session().IsRunning();
}

QSplitter& TReportWriterWindow::ScriptSplitter()
{
    return FScriptArea->Splitter();
}

void TReportWriterWindow::ApplyScriptSettings()
{
    FScriptArea->SetWatches(FSettings.WatchList);
    FScriptArea->SetScriptFont(FSettings.ScriptFontName, FSettings.ScriptFontSize);
}

void TReportWriterWindow::KeepScriptSettings()
{
    FSettings.WatchList = FScriptArea->Watches();
}

void TReportWriterWindow::Preview()
{
    if (!FHost.Restrictions.CheckOp(TDesignerRestriction::DontPreviewReport))
        return;
    // A run that waits at a breakpoint goes on, and shows its preview when it is done.
    if (FScriptArea->ContinueIfPaused() || !FScriptArea->CheckScript())
        return;
    FScriptArea->Session().Run([this](TDebugger& debugger) { FScriptArea->ShowScriptError(ShowPreview(&debugger)); });
}

} // namespace harbane::reports

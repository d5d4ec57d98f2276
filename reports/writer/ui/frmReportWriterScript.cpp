// The report writer's script: the area that takes a page's place, its debugger, and find and replace.

#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/VXLayout.h"
#include "common/ui/dialogs/VXFileDialogs.h"
#include "reports/writer/script/uScriptHandlers.h"
#include "reports/writer/script/ui/frmFindReplace.h"
#include "reports/writer/script/ui/frmScriptArea.h"
#include "reports/writer/script/ui/frmScriptEditor.h"
#include "reports/writer/ui/frmObjectInspector.h"
#include "reports/writer/ui/frmReportWriter.h"

#include <QScrollArea>
#include <QStackedWidget>

namespace harbane::reports {

QWidget* TReportWriterWindow::MakeCentre()
{
    FScriptArea = new TScriptArea(*FDocument, [this](TDebugger* debugger) { return ShowPreview(debugger); });
    FCentre = Named<QStackedWidget>("Centre");
    FCentre->addWidget(FScroll);
    FCentre->addWidget(FScriptArea);
    addActions(FScriptArea->Commands());
    connect(FScriptArea, &TScriptArea::ShowScript, this, [this] { FDocument->SetPage(nullptr); });
    connect(FDocument.get(), &TDesignDocument::PageChanged, this, &TReportWriterWindow::ShowScriptOrPage);
    connect(&FScriptArea->Editor(), &QPlainTextEdit::undoAvailable, this, &TReportWriterWindow::FollowState);
    connect(&FScriptArea->Editor(), &QPlainTextEdit::redoAvailable, this, &TReportWriterWindow::FollowState);
    connect(FInspector, &TObjectInspector::HandlerRequested, this, [this](const TProperty& event, QString handler) {
        RunAction(this, [&] {
            // Objects without a handler, or with different ones, get a new one of the first object's name.
            if (!handler.isEmpty()) {
                FScriptArea->GoToHandler(handler);
            } else if (!FDocument->Selection().empty()) {
                handler = HandlerName(*FDocument->Selection().front(), event);
                FScriptArea->GoToHandler(handler, [&] { ApplyInspectorText(*FDocument, event, handler); });
            }
        });
    });
    FFind = new TFindReplaceForm(*FDocument, FScriptArea->Editor(), this);
    FCentre->setCurrentWidget(FDocument->Page() ? static_cast<QWidget*>(FScroll) : FScriptArea);
    return FCentre;
}

QList<QAction*> TReportWriterWindow::MakeScriptCommands()
{
    auto* script = new QAction(Icon("code-slash"), tr("Report Script"), this);
    script->setShortcut(Qt::CTRL | Qt::Key_E);
    OnClick(script, [this] { FDocument->SetPage(nullptr); });
    auto* find = new QAction(Icon("search"), tr("Find..."), this);
    find->setShortcut(Qt::CTRL | Qt::Key_F);
    OnClick(find, [this] { FFind->Open(false); });
    auto* replace = new QAction(Icon("binoculars"), tr("Replace..."), this);
    replace->setShortcut(Qt::CTRL | Qt::Key_R);
    OnClick(replace, [this] { FFind->Open(true); });
    FFindNext = new QAction(tr("Find Next"), this);
    FFindNext->setShortcut(Qt::Key_F3);
    FFindNext->setEnabled(false);
    OnClick(FFindNext, [this] { FFind->FindNext(); });
    connect(FFind, &TFindReplaceForm::SearchChanged, this, [this] { FFindNext->setEnabled(FFind->CanFindNext()); });
    addAction(FFindNext);

    // "Open Script" and "Save Script" have no button.
    auto* openScript = new QAction(tr("Open Script"), this);
    OnClick(openScript, [this] {
        if (const auto fileName = OpenFileDialog(tr("Open Script"), tr("Script (*.pas);;All files (*)"), {}, this)) {
            FScriptArea->LoadScriptFile(*fileName);
            FDocument->SetPage(nullptr);
        }
    });
    auto* saveScript = new QAction(tr("Save Script"), this);
    OnClick(saveScript, [this] {
        if (const auto fileName = SaveFileDialog(tr("Save Script"), tr("Script (*.pas)"), {}, {}, this))
            FScriptArea->SaveScriptFile(*fileName);
    });
    addActions({openScript, saveScript});
    return {script, find, replace};
}

void TReportWriterWindow::ShowScriptOrPage()
{
    const bool script = FDocument->Page() == nullptr;
    FCentre->setCurrentWidget(script ? static_cast<QWidget*>(FScriptArea) : FScroll);
    if (script)
        FScriptArea->Editor().setFocus();
    FollowState();
}

void TReportWriterWindow::Undo()
{
    // The script has an undo list of its own.
    if (FDocument->Page())
        FDocument->Undo();
    else
        FScriptArea->Editor().undo();
}

void TReportWriterWindow::Redo()
{
    if (FDocument->Page())
        FDocument->Redo();
    else
        FScriptArea->Editor().redo();
}

void TReportWriterWindow::Preview()
{
    // A run that waits at a breakpoint goes on, and shows its preview when it is done.
    if (FScriptArea->ContinueIfPaused() || !FScriptArea->CheckScript())
        return;
    FScriptArea->Session().Run([this](TDebugger& debugger) { FScriptArea->ShowScriptError(ShowPreview(&debugger)); });
}

} // namespace harbane::reports

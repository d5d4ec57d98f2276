// The report writer's editors and command dialogs, bound to its commands.

#include "common/system/VXFolders.h"
#include "common/ui/VXActions.h"
#include "reports/engine/template/uDialogPage.h"
#include "reports/engine/template/uDotMatrix.h"
#include "reports/engine/template/uViews.h"
#include "reports/writer/dialogs/uDialogCommands.h"
#include "reports/writer/dialogs/ui/frmPageSettings.h"
#include "reports/writer/dialogs/ui/frmReportDialogs.h"
#include "reports/writer/editors/ui/frmDesignerOptions.h"
#include "reports/writer/editors/ui/frmObjectEditors.h"
#include "reports/writer/editors/ui/frmVariableEditor.h"
#include "reports/writer/trees/ui/frmDataTree.h"
#include "reports/writer/trees/ui/frmDesignerTrees.h"
#include "reports/writer/uDesignCommands.h"
#include "reports/writer/ui/frmDesignerWorkspace.h"
#include "reports/writer/ui/frmReportWriter.h"
#include "reports/writer/ui/frmWriterCommands.h"

#include <QCursor>
#include <QMenu>

namespace harbane::reports {

// Gathers what the editors need from the window, its host and the settings. A host that supplies
// no DataSets callback gives an empty list.
TEditorContext TReportWriterWindow::EditorContext()
{
    return {
        .Document = *FDocument,
        .DataSets = FHost.DataSets ? FHost.DataSets() : TDataSetList(),
        .Trees = FTrees->DataTree().Sources(),
        .FormSizeFile = FHost.FormSizeFile,
        .Units = FUnits,
        .MemoFont = QFont(FSettings.MemoFontName, FSettings.MemoFontSize),
        .UseObjectFont = FSettings.UseObjectFont,
    };
}

// The names bound here must already be in FCommands, as Bind throws for an unknown one.
// "PrinterStyleMenu" is looked up only when its command runs, so it may be created after this
// method.
void TReportWriterWindow::BindDialogs()
{
    TWriterCommands& commands = *FCommands;
    // Each dialog gets the context as it is when it opens: the units, fonts and data sets of that moment.
    const auto bind = [&](const char* name, std::function<void(TEditorContext&)> open) {
        // The callback owns `open` and captures nothing of this method's locals by reference,
        // because it runs long after they are gone.
        commands.Bind(name, [this, open = std::move(open)] {
            auto context = EditorContext();
            open(context);
        });
    };
    // Edits only when exactly one object is selected; with none or several the command does
    // nothing.
    bind("EditCmd", [this](TEditorContext& context) {
        if (FDocument->Selection().size() == 1)
            EditObject(context, *FDocument->Selection().front(), this);
    });
    // The request brings its own object, so the selection is not consulted. It is a signal and not
    // a command, so it needs the RunAction that Bind puts around the other callbacks.
    connect(FWorkspace, &TDesignerWorkspace::EditRequested, this, [this](TComponent& object) {
        RunAction(this, [&] {
            auto context = EditorContext();
            EditObject(context, object, this);
        });
    });
    // The conditions run from left to right: a page that is no TReportPage or that belongs to a
    // subreport stops before the dialog opens. Only a dialog that returns true leads to SetUnits,
    // which is called with the units already in use.
    bind("PageSettingsCmd", [this](TEditorContext& context) {
        auto* page = dynamic_cast<TReportPage*>(FDocument->Page());
        if (page && !FDocument->Report().SubreportOf(*page) && EditPageSettings(context, *page, this))
            SetUnits(FUnits);
    });
    bind("TabOrderCmd", [this](TEditorContext& context) {
        if (auto* page = dynamic_cast<TDialogPage*>(FDocument->Page()))
            EditTabOrder(context, *page, this);
    });
    bind("EditFrameCmd", [this](TEditorContext& context) { EditFrame(context, this); });
    bind("FillStyleCmd", [this](TEditorContext& context) { EditFill(context, this); });
    // The menu is found by the object name that BindFormatCommands gives it, so the two strings
    // must change together.
    bind("FontSettingsCmd", [this](TEditorContext& context) {
        // A dot-matrix printer has no fonts to choose, only the styles of its own.
        if (dynamic_cast<const TDotMatrixPage*>(FDocument->Page()))
            findChild<QMenu*>(QStringLiteral("PrinterStyleMenu"))->popup(QCursor::pos());
        else
            EditFont(context, this);
    });
    bind("HighlightCmd", [this](TEditorContext& context) { EditHighlight(context, this); });
    bind("NewItemCmd", [this](TEditorContext&) { NewItem(); });
    bind("ReportDataCmd", [this](TEditorContext& context) { EditReportData(context, this); });
    bind("VariablesCmd", [this](TEditorContext& context) { EditVariables(context, this); });
    bind("ReportStylesCmd", [this](TEditorContext& context) { EditStyles(context, this); });
    bind("ReportOptionsCmd", [this](TEditorContext& context) { EditReportOptions(context, this); });
    bind("OptionsCmd", [this](TEditorContext&) {
        // The dialog starts from the zoom that the window shows now, which applying the settings keeps.
        FSettings.Scale = FWorkspace->Scale();
        const TPage* page = FDocument->Page();
        // A null page fails both casts and counts as having free units.
        const bool fixedUnits = dynamic_cast<const TDialogPage*>(page) || dynamic_cast<const TDotMatrixPage*>(page);
        // FSettings.Scale has been overwritten by now even if the dialog returns false; only the
        // call of ApplySettings depends on the answer.
        if (EditDesignerOptions(FSettings, fixedUnits, this))
            ApplySettings();
    });
}

void TReportWriterWindow::NewItem()
{
    // The templates are those that come with the programs.
    const TNewItem item = ChooseNewItem(TemplateFiles(ProgramFolder() + QStringLiteral("reports")), this);
    using enum TNewItem::TKind;
    // NewReport asks about unsaved work itself, while the template case asks here. That question
    // has to come before the names are cleared, because answering it may run Save, which still
    // needs the file name of the old report. A refusal returns with the names untouched.
    switch (item.Kind) {
    case Report:
        NewReport();
        break;
    case Page:
        NewPage(*FDocument);
        break;
    case DialogPage:
        NewDialogPage(*FDocument);
        break;
    case Template:
        if (!MayCloseDesign(
                *FDocument, [this] { return AskToSave(); }, [this] { return Save(); }))
            return;
        // A new report that starts as a copy of the template: saving must not write over the template.
        FHost.FileName.clear();
        FHost.ReportName.clear();
        // With FileName empty, the next Save asks for a file, unless the host has an OnSaveReport
        // of its own.
        OpenDesign(*FDocument, item.TemplateFile);
        // The copy is in no file yet, so it counts as changed from the start.
        FDocument->SetModified(true);
        setWindowTitle(DesignerCaption(FHost));
        break;
    case None:
        break;
    }
}

} // namespace harbane::reports

// The report writer's commands: their captions, icons and shortcuts, and what the editing, page, file, insertion
// and view commands do. The formatting commands are bound in frmWriterFormat.cpp.

#include "common/ribbon/ui/VXRibbon.h"
#include "common/ui/VXActions.h"
#include "reports/engine/template/uViews.h"
#include "reports/writer/dialogs/uDialogCommands.h"
#include "reports/writer/uDesignCommands.h"
#include "reports/writer/ui/frmDesignerWorkspace.h"
#include "reports/writer/ui/frmReportWriter.h"
#include "reports/writer/ui/frmWriterCommands.h"

#include <QActionGroup>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace harbane::reports {

namespace {

/// A text box with the focus keeps the clipboard keys and Delete for itself.
QWidget* FocusedTextBox()
{
    // Null when nothing has the focus, or something other than a text box has it. The three
    // classes share no text base class, so the box is returned as a plain widget and its slots are
    // called by name.
    QWidget* focus = QApplication::focusWidget();
    return qobject_cast<QLineEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus) || qobject_cast<QTextEdit*>(focus)
               ? focus
               : nullptr;
}

// One row of the tables below. `Name` is the key by which a command is bound and looked up later;
// an icon or shortcut given as {} means that the command has none.
struct TCommandText
{
    const char* Name;
    // The untranslated text. QT_TR_NOOP only marks it for the translators, and tr() is applied
    // when the command is added.
    const char* Caption;
    const char* Icon;
    QKeySequence Shortcut;
};

} // namespace

// Works in two passes: first the tables create the commands, then Bind gives them their actions. A
// command has to be in a table, or be added by hand, before it is bound or put in a group. The
// workspace and the document must exist before this is called.
void TReportWriterWindow::MakeCommands()
{
    FCommands = new TWriterCommands(*this);
    TWriterCommands& commands = *FCommands;
    // Commands that do something once when pressed. A name must be spelt the same here and where
    // it is bound, as with the capitals at the end of EditPageNameCMD.
    const std::initializer_list<TCommandText> plain{
        {"UndoCmd", QT_TR_NOOP("Undo"), "arrow-counterclockwise", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"RedoCmd", QT_TR_NOOP("Redo"), "arrow-clockwise", {}},
        {"CutCmd", QT_TR_NOOP("Cut"), "scissors", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"CopyCmd", QT_TR_NOOP("Copy"), "files", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"PasteCmd", QT_TR_NOOP("Paste"), "clipboard-plus", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"DeleteCmd", QT_TR_NOOP("Delete"), "trash", {}},
        {"DeletePageCmd", QT_TR_NOOP("Delete Page"), "file-earmark-x", {}},
        {"SelectAllCmd", QT_TR_NOOP("Select All"), "check2-all", QKeySequence(Qt::CTRL | Qt::Key_A)},
        {"EditCmd", QT_TR_NOOP("Edit..."), "pencil", {}},
        {"BringToFrontCmd", QT_TR_NOOP("Bring to Front"), "front", {}},
        {"SendToBackCmd", QT_TR_NOOP("Send to Back"), "back", {}},
        {"NewItemCmd", QT_TR_NOOP("New..."), "file-earmark-plus", {}},
        {"NewReportCmd", QT_TR_NOOP("New Report"), "file-earmark", {}},
        {"NewPageCmd", QT_TR_NOOP("New Page"), "file-earmark-plus", {}},
        {"NewDialogCmd", QT_TR_NOOP("New Dialog"), "window", {}},
        {"OpenCmd", QT_TR_NOOP("Open..."), "folder2-open", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"SaveCmd", QT_TR_NOOP("Save"), "save", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"SaveAsCmd", QT_TR_NOOP("Save As..."), "save", {}},
        {"PageSettingsCmd", QT_TR_NOOP("Page Settings..."), "file-earmark-ruled", {}},
        {"PreviewCmd", QT_TR_NOOP("Preview"), "eye", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"ExitCmd", QT_TR_NOOP("Exit"), "box-arrow-right", QKeySequence(Qt::ALT | Qt::Key_X)},
        {"GroupCmd", QT_TR_NOOP("Group"), "bounding-box", {}},
        {"UngroupCmd", QT_TR_NOOP("Ungroup"), "bounding-box-circles", {}},
        {"FindCmd", QT_TR_NOOP("Find..."), "search", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"ReplaceCmd", QT_TR_NOOP("Replace..."), "arrow-left-right", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"FindNextCmd", QT_TR_NOOP("Find Next"), "search", QKeySequence(Qt::Key_F3)},
        {"ReportDataCmd", QT_TR_NOOP("Databases..."), "database", {}},
        {"VariablesCmd", QT_TR_NOOP("Variables..."), "braces", {}},
        {"ReportStylesCmd", QT_TR_NOOP("Styles..."), "palette", {}},
        {"ReportOptionsCmd", QT_TR_NOOP("Options..."), "gear", {}},
        {"DeleteGuidesCmd", QT_TR_NOOP("Delete Guides"), "x-lg", {}},
        {"OptionsCmd", QT_TR_NOOP("Options..."), "gear", {}},
        {"HelpContentsCmd", QT_TR_NOOP("Help Contents..."), "question-circle", QKeySequence(Qt::Key_F1)},
        {"AboutCmd", QT_TR_NOOP("About Harbane Report Writer"), "info-circle", {}},
        {"EditPageNameCMD", QT_TR_NOOP("Edit Page Name"), "input-cursor-text", {}},
        {"ShowScriptCmd", QT_TR_NOOP("Show Script"), "code-slash", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"TabOrderCmd", QT_TR_NOOP("Tab Order..."), "list-ol", {}},
        {"FontSettingsCmd", QT_TR_NOOP("Font Settings"), "fonts", {}},
        {"HighlightCmd", QT_TR_NOOP("Highlight"), "brightness-high", {}},
        {"EditFrameCmd", QT_TR_NOOP("Edit Frame"), "border-style", {}},
        {"FillStyleCmd", QT_TR_NOOP("Fill Style"), "paint-bucket", {}},
        {"AllFramesCmd", QT_TR_NOOP("All"), "border-all", {}},
        {"NoFramesCmd", QT_TR_NOOP("Clear"), "border", {}},
        {"FontColorCmd", QT_TR_NOOP("Font Color"), "fonts", {}},
        {"FillColorCmd", QT_TR_NOOP("Fill Color"), {}, {}},
        {"BorderColorCmd", QT_TR_NOOP("Border Color"), {}, {}},
        {"SetToGridCmd", QT_TR_NOOP("Set to Grid"), "grid-3x3-gap", {}},
        {"RotateCmd", QT_TR_NOOP("Rotate"), "arrow-repeat", {}},
        {"InsertBandCmd", QT_TR_NOOP("Insert Band"), "view-stacked", {}},
        {"ShapesCmd", QT_TR_NOOP("Shapes"), "pentagon", {}},
        {"LineStyleCmd", QT_TR_NOOP("Line Style"), "dash-lg", {}},
        {"ToolbarsCmd", QT_TR_NOOP("Toolbars"), {}, {}},
    };
    // Translating here gives the captions the language in force while the window is being built.
    for (const TCommandText& text : plain)
        commands.Add(text.Name, tr(text.Caption), text.Icon, text.Shortcut);
    // Commands with a check mark. Qt flips the mark before the action runs, so a binding that
    // reads it sees the new state.
    const std::initializer_list<TCommandText> toggles{
        {"BoldCmd", QT_TR_NOOP("Bold"), "type-bold", QKeySequence(Qt::CTRL | Qt::Key_B)},
        {"ItalicCmd", QT_TR_NOOP("Italic"), "type-italic", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {"UnderlineCmd", QT_TR_NOOP("Underline"), "type-underline", QKeySequence(Qt::CTRL | Qt::Key_U)},
        {"TextLeftCmd", QT_TR_NOOP("Align Left"), "text-left", {}},
        {"TextCenterCmd", QT_TR_NOOP("Align Middle"), "text-center", {}},
        {"TextRightCmd", QT_TR_NOOP("Align Right"), "text-right", {}},
        {"TextJustifyCmd", QT_TR_NOOP("Justify"), "justify", {}},
        {"TextTopCmd", QT_TR_NOOP("Align Top"), "align-top", {}},
        {"TextMiddleCmd", QT_TR_NOOP("Align Middle"), "align-middle", {}},
        {"TextBottomCmd", QT_TR_NOOP("Align Bottom"), "align-bottom", {}},
        {"FrameTopCmd", QT_TR_NOOP("Top"), "border-top", {}},
        {"FrameBottomCmd", QT_TR_NOOP("Bottom"), "border-bottom", {}},
        {"FrameLeftCmd", QT_TR_NOOP("Left"), "border-left", {}},
        {"FrameRightCmd", QT_TR_NOOP("Right"), "border-right", {}},
        {"ShowGridCmd", QT_TR_NOOP("Show Grid"), "grid-3x3", {}},
        {"AlignToGridCmd", QT_TR_NOOP("Align to Grid"), "magnet", {}},
        {"ShowRulersCmd", QT_TR_NOOP("Rulers"), "rulers", {}},
        {"ShowGuidesCmd", QT_TR_NOOP("Guides"), "distribute-vertical", {}},
        {"InspectorTBCmd", QT_TR_NOOP("Object Inspector"), "layout-sidebar-inset", QKeySequence(Qt::Key_F11)},
        {"ClassReferenceCmd", QT_TR_NOOP("Class Reference"), "diagram-3", {}},
        {"ReportScriptCmd", QT_TR_NOOP("Report Script"), "code-slash", {}},
        {"ScriptSnippetsCmd", QT_TR_NOOP("Script Snippets"), "puzzle", {}},
        {"DataTreeTBCmd", QT_TR_NOOP("Data Tree"), "database", {}},
        {"ReportTreeTBCmd", QT_TR_NOOP("Report Tree"), "diagram-2", {}},
        {"StandardTBCmd", QT_TR_NOOP("Standard"), {}, {}},
        {"TextTBCmd", QT_TR_NOOP("Text"), {}, {}},
        {"FrameTBCmd", QT_TR_NOOP("Frame"), {}, {}},
        {"AlignTBCmd", QT_TR_NOOP("Alignment Palette"), {}, {}},
        {"ExtraTBCmd", QT_TR_NOOP("Extra Tools"), {}, {}},
    };
    for (const TCommandText& text : toggles)
        commands.AddToggle(text.Name, tr(text.Caption), text.Icon, text.Shortcut);
    // Checking one command of a group unchecks the others, but the checked one can be cleared too.
    // With TextLeftCmd down, pressing TextRightCmd lifts it; pressing TextRightCmd again leaves
    // none down. An ordinary exclusive group would not allow that last state.
    const auto exclusive = [this](std::initializer_list<const char*> names) {
        auto* group = new QActionGroup(this);
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        for (const char* name : names)
            group->addAction((*FCommands)[name]);
    };
    exclusive({"TextLeftCmd", "TextCenterCmd", "TextRightCmd", "TextJustifyCmd"});
    // A group of its own, so that one horizontal and one vertical alignment can be down together.
    exclusive({"TextTopCmd", "TextMiddleCmd", "TextBottomCmd"});

    // What each command does. Those bound elsewhere (the dialogs, the trees, the script) stay disabled until then.
    TDesignDocument& document = *FDocument;
    // Sends a clipboard command to the text box with the focus, or else to the page. The slot is
    // called by name because cut, copy, paste and selectAll exist in all three box classes; a
    // misspelt name would fail only at run time. With neither a box nor a page, nothing happens.
    const auto clipboard = [this](const char* method, const std::function<void()>& onPage) {
        if (QWidget* box = FocusedTextBox())
            QMetaObject::invokeMethod(box, method);
        else if (FDocument->Page())
            onPage();
    };
    // The bindings outlive this function, so each keeps its own copy of `clipboard`.
    commands.Bind("CutCmd", [=, this] { clipboard("cut", [this] { FWorkspace->CopySelection(true); }); });
    commands.Bind("CopyCmd", [=, this] { clipboard("copy", [this] { FWorkspace->CopySelection(false); }); });
    commands.Bind("PasteCmd", [=, this] { clipboard("paste", [this] { FWorkspace->PasteObjects(); }); });
    commands.Bind("SelectAllCmd", [=, this] { clipboard("selectAll", [this] { SelectAll(*FDocument); }); });
    // `document` is itself a reference, so the capture refers to the document that FDocument owns
    // and stays valid after this function returns.
    commands.Bind("DeleteCmd", [&document] { DeleteSelection(document); });
    // Page() can be null, and then there is nothing to delete.
    commands.Bind("DeletePageCmd", [&document] {
        if (TPage* page = document.Page())
            DeletePage(document, *page);
    });
    commands.Bind("BringToFrontCmd", [&document] { BringToFront(document); });
    commands.Bind("SendToBackCmd", [&document] { SendToBack(document); });
    commands.Bind("GroupCmd", [&document] { GroupSelection(document); });
    commands.Bind("UngroupCmd", [&document] { UngroupSelection(document); });
    commands.Bind("NewReportCmd", [this] { NewReport(); });
    commands.Bind("NewPageCmd", [&document] { NewPage(document); });
    commands.Bind("NewDialogCmd", [&document] { NewDialogPage(document); });
    commands.Bind("OpenCmd", [this] { Open(); });
    // The result can be dropped, because Save tells the user itself when it fails.
    commands.Bind("SaveCmd", [this] { Save(); });
    commands.Bind("SaveAsCmd", [this] { SaveAs(); });
    commands.Bind("PreviewCmd", [this] { Preview(); });
    // Closes the window in the ordinary way, so the close query set in the constructor has its
    // say.
    commands.Bind("ExitCmd", [this] { close(); });
    commands.Bind("EditPageNameCMD", [this] { EditPageName(); });
    commands.Bind("ShowScriptCmd", [this] { ShowScript(); });
    // Only a TReportPage has guides to clear; the cast gives null for another kind of page and for
    // no page. Leaving early when there are no guides avoids an edit that changes nothing.
    commands.Bind("DeleteGuidesCmd", [this] {
        auto* page = dynamic_cast<TReportPage*>(FDocument->Page());
        if (!page || page->Guides.empty())
            return;
        // Keep this order: the page is named to the edit before it is altered, and Commit follows
        // once the change is complete.
        TDesignEdit edit(*FDocument);
        edit.Touch(*page);
        page->Guides.clear();
        edit.Commit();
    });
    commands.Bind("AboutCmd", [this] {
        // The box lives on the stack, which works because ShowModal returns only after it has been
        // closed.
        TVXForm about(this);
        about.setObjectName(QStringLiteral("FormAbout"));
        about.setWindowTitle(tr("About Harbane Report Writer"));
        about.SetDefaultSize({512, 228});
        about.ShowModal();
    });
    // Without a help function from the host the command stays unbound and therefore disabled,
    // which THelpKey checks before it triggers it.
    if (FHost.ShowHelp)
        commands.Bind("HelpContentsCmd", [this] { FHost.ShowHelp(QStringLiteral("rm")); });

    BindFormatCommands();
    // Also creates commands of its own and the FTools group, so the insertion commands cannot be
    // looked up before this call.
    BindInsertCommands();

    // The view switches.
    const auto viewSwitch = [&](const char* name) {
        // The check mark is read when the command runs, not when it is bound. If the grid is on, a
        // click clears the mark and SetSwitch gets "ShowGridCmd" with false. Keeping the bare
        // `name` pointer is fine for string literals, which last as long as the program.
        commands.Bind(name, [this, name] { SetSwitch(name, (*FCommands)[name]->isChecked()); });
    };
    for (const char* name :
         {"ShowGridCmd", "AlignToGridCmd", "ShowRulersCmd", "ShowGuidesCmd", "InspectorTBCmd", "ReportScriptCmd",
          "ClassReferenceCmd", "ScriptSnippetsCmd", "DataTreeTBCmd", "ReportTreeTBCmd"})
        viewSwitch(name);
    // These only keep their check mark, as the old tool bar switches did.
    for (const char* name : {"StandardTBCmd", "TextTBCmd", "FrameTBCmd", "AlignTBCmd", "ExtraTBCmd"})
        commands.Bind(name, [] {});
}

// Sets up two kinds of command. A tool is a toggle that stays down until another is chosen; an
// object command makes the workspace wait for one object to be placed. When that insertion ends,
// the handler in the window's constructor decides whether the tool goes back to "Selection".
void TReportWriterWindow::BindInsertCommands()
{
    TWriterCommands& commands = *FCommands;
    // The insertion tools: one of them is down at a time, "Selection" to start with.
    FTools = new QActionGroup(this);
    const auto tool = [&](const QString& name, const QString& caption, const QString& icon, TDesignTool which) {
        QAction* command = commands.AddToggle(name, caption, icon);
        // The tool travels with the action as a number, which pressedTool turns back into a
        // TDesignTool.
        command->setData(int(which));
        FTools->addAction(command);
        commands.Bind(name, [this, which] {
            // No kind is passed, so choosing a tool gives up an insertion that was still waiting.
            FWorkspace->StartInsertion(nullptr);
            FWorkspace->SetTool(which);
        });
    };
    tool("SelectToolCmd", tr("Selection"), "cursor", TDesignTool::Select);
    tool("HandToolCmd", tr("Hand Tool"), "hand-index", TDesignTool::Hand);
    tool("TextToolCmd", tr("Edit Text"), "input-cursor-text", TDesignTool::Text);
    tool("ZoomToolCmd", tr("Zoom Tool"), "zoom-in", TDesignTool::Zoom);
    // pressedTool relies on one tool being checked. This sets the first, and since the group is
    // strictly exclusive, a click on the tool that is down cannot lift it.
    commands["SelectToolCmd"]->setChecked(true);
    // An object is placed with the tool that is down, so that "Edit Text" goes on editing once it is placed.
    const auto pressedTool = [this] { return TDesignTool(FTools->checkedAction()->data().toInt()); };
    // These are plain commands and stay out of FTools, so pressing one leaves the current tool
    // checked.
    const auto object = [&](const QString& name, const QString& caption, const QString& icon, const QString& kind) {
        commands.Add(name, caption, icon);
        commands.Bind(name, [this, kind, pressedTool] {
            // The pressed tool is set again, so it is still current when the object has been
            // placed. With "Edit Text" down, the InsertionEnded handler finds Text and leaves it;
            // with "Hand Tool" down, it triggers "Selection".
            FWorkspace->SetTool(pressedTool());
            FWorkspace->StartInsertion(FindKind(kind));
        });
    };
    // The last argument is the name that FindKind looks up, and it need not match the caption:
    // "Text Field" places a "Memo".
    object("InsertSubreportCmd", tr("Insert Sub-Report"), "file-earmark-break", "Subreport");
    object("InsertPictureCmd", tr("Picture"), "image", "Picture");
    object("InsertTextCmd", tr("Text Field"), "textarea-t", "Memo");
    object("InsertBarcodeCmd", tr("Barcode"), "upc", "Barcode");
    object("InsertRichTextCmd", tr("Rich Text (RTF)"), "file-richtext", "RichText");
    object("InsertSystemTextCmd", tr("System Text"), "calendar-date", "SystemText");
    object("ChartWizardCmd", tr("Chart"), "bar-chart", "Chart");
    // Replaces the tool tip that Qt would otherwise take from the caption.
    commands["ChartWizardCmd"]->setToolTip(tr("Inserts a chart"));

    auto* shapes = new QMenu(this);
    // The order has to match the values of TShapeKind, because the index is cast to it. "Ellipse"
    // is at index 2 and gives TShapeKind(2). A new shape needs the same position in both lists.
    const QStringList shapeNames{tr("Rectangle"), tr("Rounded Rectangle"), tr("Ellipse"), tr("Line"),
                                 tr("Diagonal Line")};
    for (int index = 0; index < shapeNames.size(); ++index)
        OnClick(shapes->addAction(shapeNames[index]), [this, index, pressedTool] {
            FWorkspace->SetTool(pressedTool());
            // The function passed along gives the new object its form. The unchecked cast holds
            // only because the kind asked for is "Shape", and `index` is copied because the object
            // may be placed long after the menu has closed.
            FWorkspace->StartInsertion(FindKind(u"Shape"), [index](TComponent& shape) {
                static_cast<TShapeView&>(shape).Shape.Kind = TShapeKind(index);
            });
        });
    commands["ShapesCmd"]->setMenu(shapes);
    commands["ShapesCmd"]->setProperty(MenuOnlyProperty, true);
    // The entries of the menu do the work. The empty binding is still needed, since a command
    // without one stays disabled and its menu would be out of reach.
    commands.Bind("ShapesCmd", [] {});
    commands["InsertBandCmd"]->setMenu(MakeBandMenu());
    commands["InsertBandCmd"]->setProperty(MenuOnlyProperty, true);
    // Empty for the same reason as that of ShapesCmd.
    commands.Bind("InsertBandCmd", [] {});
}

} // namespace harbane::reports

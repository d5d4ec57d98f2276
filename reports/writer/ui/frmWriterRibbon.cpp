// The report writer's commands, its ribbon and the states that follow the selection.

#include "common/ribbon/ui/VXColorPicker.h"
#include "common/ribbon/ui/VXRibbon.h"
#include "common/ribbon/ui/VXRibbonKeyTips.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/VXLayout.h"
#include "reports/engine/template/uBands.h"
#include "reports/engine/template/uViews.h"
#include "reports/writer/dialogs/uDialogCommands.h"
#include "reports/writer/script/ui/frmScriptArea.h"
#include "reports/writer/script/ui/frmScriptEditor.h"
#include "reports/writer/uDesignCommands.h"
#include "reports/writer/uInsertion.h"
#include "reports/writer/ui/frmDesignerWorkspace.h"
#include "reports/writer/ui/frmReportWriter.h"
#include "reports/writer/ui/frmWriterCommands.h"

#include <QActionGroup>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTextEdit>
#include <QToolButton>

namespace harbane::reports {

namespace {

/// A text box with the focus keeps the clipboard keys and Delete for itself.
QWidget* FocusedTextBox()
{
    QWidget* focus = QApplication::focusWidget();
    return qobject_cast<QLineEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus) || qobject_cast<QTextEdit*>(focus)
               ? focus
               : nullptr;
}

/// The fill colour's glyph, a filled square, or the border colour's, an outline three pixels wide; both on silver.
QIcon ColorGlyph(const QColor& color, bool outline)
{
    QIcon glyph;
    for (const int size : {16, 32}) {
        QPixmap picture(size, size);
        picture.fill(QColor(0xC0, 0xC0, 0xC0));
        QPainter painter(&picture);
        const QRect square(2, 2, size - 4, size - 4);
        if (outline) {
            painter.setPen(QPen(color, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.drawRect(square.adjusted(1, 1, -2, -2));
        } else {
            painter.fillRect(square, color);
        }
        painter.end();
        glyph.addPixmap(picture);
    }
    return glyph;
}

struct TCommandText
{
    const char* Name;
    const char* Caption;
    const char* Icon;
    QKeySequence Shortcut;
};

/// The styles of a dot-matrix printer's font, with the formatting commands that switch them.
struct TPrinterStyleText
{
    const char* Name;
    const char* Caption;
    TFormatCommand Command;
};
constexpr std::array<TPrinterStyleText, 9> PrinterStyles{{
    {"PrinterBoldCmd", QT_TR_NOOP("Bold"), TFormatCommand::PrinterBold},
    {"PrinterItalicCmd", QT_TR_NOOP("Italic"), TFormatCommand::PrinterItalic},
    {"PrinterUnderlineCmd", QT_TR_NOOP("Underline"), TFormatCommand::PrinterUnderline},
    {"PrinterSuperScriptCmd", QT_TR_NOOP("SuperScript"), TFormatCommand::PrinterSuperScript},
    {"PrinterSubScriptCmd", QT_TR_NOOP("SubScript"), TFormatCommand::PrinterSubScript},
    {"PrinterCondensedCmd", QT_TR_NOOP("Condensed"), TFormatCommand::PrinterCondensed},
    {"PrinterWideCmd", QT_TR_NOOP("Wide"), TFormatCommand::PrinterWide},
    {"Printer12CpiCmd", QT_TR_NOOP("12 cpi"), TFormatCommand::Printer12Cpi},
    {"Printer15CpiCmd", QT_TR_NOOP("15 cpi"), TFormatCommand::Printer15Cpi},
}};

} // namespace

void TReportWriterWindow::MakeCommands()
{
    FCommands = new TWriterCommands(*this);
    TWriterCommands& commands = *FCommands;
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
    for (const TCommandText& text : plain)
        commands.Add(text.Name, tr(text.Caption), text.Icon, text.Shortcut);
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
    const auto exclusive = [this](std::initializer_list<const char*> names) {
        auto* group = new QActionGroup(this);
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        for (const char* name : names)
            group->addAction((*FCommands)[name]);
    };
    exclusive({"TextLeftCmd", "TextCenterCmd", "TextRightCmd", "TextJustifyCmd"});
    exclusive({"TextTopCmd", "TextMiddleCmd", "TextBottomCmd"});

    // What each command does. Those bound elsewhere (the dialogs, the trees, the script) stay disabled until then.
    TDesignDocument& document = *FDocument;
    const auto clipboard = [this](const char* method, const std::function<void()>& onPage) {
        if (QWidget* box = FocusedTextBox())
            QMetaObject::invokeMethod(box, method);
        else if (FDocument->Page())
            onPage();
    };
    commands.Bind("CutCmd", [=, this] { clipboard("cut", [this] { FWorkspace->CopySelection(true); }); });
    commands.Bind("CopyCmd", [=, this] { clipboard("copy", [this] { FWorkspace->CopySelection(false); }); });
    commands.Bind("PasteCmd", [=, this] { clipboard("paste", [this] { FWorkspace->PasteObjects(); }); });
    commands.Bind("SelectAllCmd", [=, this] { clipboard("selectAll", [this] { SelectAll(*FDocument); }); });
    commands.Bind("DeleteCmd", [&document] { DeleteSelection(document); });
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
    commands.Bind("SaveCmd", [this] { Save(); });
    commands.Bind("SaveAsCmd", [this] { SaveAs(); });
    commands.Bind("PreviewCmd", [this] { Preview(); });
    commands.Bind("ExitCmd", [this] { close(); });
    commands.Bind("EditPageNameCMD", [this] { EditPageName(); });
    commands.Bind("ShowScriptCmd", [this] { ShowScript(); });
    commands.Bind("DeleteGuidesCmd", [this] {
        auto* page = dynamic_cast<TReportPage*>(FDocument->Page());
        if (!page || page->Guides.empty())
            return;
        TDesignEdit edit(*FDocument);
        edit.Touch(*page);
        page->Guides.clear();
        edit.Commit();
    });
    commands.Bind("AboutCmd", [this] {
        TVXForm about(this);
        about.setObjectName(QStringLiteral("FormAbout"));
        about.setWindowTitle(tr("About Harbane Report Writer"));
        about.SetDefaultSize({512, 228});
        about.ShowModal();
    });
    if (FHost.ShowHelp)
        commands.Bind("HelpContentsCmd", [this] { FHost.ShowHelp(QStringLiteral("rm")); });

    using enum TFormatCommand;
    const auto toggle = [&](const char* name, TFormatCommand number) {
        QAction* command = commands[name];
        commands.Bind(name, [this, command, number] { Format(number, {.Down = command->isChecked()}); });
    };
    toggle("BoldCmd", Bold);
    toggle("ItalicCmd", Italic);
    toggle("UnderlineCmd", Underline);
    // The buttons of a group tell together which alignment holds: the one that is down, else the last.
    const auto alignment = [&](const char* name, TFormatCommand number, TFormatCommand otherwise) {
        QAction* command = commands[name];
        commands.Bind(name, [this, command, number, otherwise] { Format(command->isChecked() ? number : otherwise); });
    };
    alignment("TextLeftCmd", AlignLeft, AlignJustify);
    alignment("TextCenterCmd", AlignCenter, AlignJustify);
    alignment("TextRightCmd", AlignRight, AlignJustify);
    alignment("TextJustifyCmd", AlignJustify, AlignJustify);
    alignment("TextTopCmd", AlignTop, AlignBottom);
    alignment("TextMiddleCmd", AlignMiddle, AlignBottom);
    alignment("TextBottomCmd", AlignBottom, AlignBottom);
    toggle("FrameTopCmd", FrameTop);
    toggle("FrameBottomCmd", FrameBottom);
    toggle("FrameLeftCmd", FrameLeft);
    toggle("FrameRightCmd", FrameRight);
    commands.Bind("AllFramesCmd", [this] { Format(FrameAll); });
    commands.Bind("NoFramesCmd", [this] { Format(FrameClear); });
    commands.Bind("SetToGridCmd", [this] { Format(SetToGrid); });
    // A dot-matrix printer prints in fonts of its own, whose styles its menu switches; "Font Settings" opens it.
    auto* printerStyles = new QMenu(this);
    printerStyles->setObjectName(QStringLiteral("PrinterStyleMenu"));
    for (const TPrinterStyleText& style : PrinterStyles) {
        QAction* command = commands.AddToggle(style.Name, tr(style.Caption));
        printerStyles->addAction(command);
        commands.Bind(style.Name,
                      [this, command, number = style.Command] { Format(number, {.Down = command->isChecked()}); });
    }
    // The rotation items carry their angles.
    auto* rotations = new QMenu(this);
    for (const int angle : {0, 45, 90, 180, 270})
        OnClick(rotations->addAction(QString::number(angle)), [this, angle] { Format(Rotation, {.Angle = angle}); });
    // "Line Style" applies the style last chosen from its menu, solid to begin with.
    auto* lineStyles = new QMenu(this);
    lineStyles->setObjectName(QStringLiteral("LineStyleMenu"));
    const std::array lineStyleNames{tr("Solid"),    tr("Dash"),         tr("Dot"),
                                    tr("Dash Dot"), tr("Dash Dot Dot"), tr("Double")};
    for (size_t index = 0; index < lineStyleNames.size(); ++index)
        OnClick(lineStyles->addAction(lineStyleNames[index]), [this, style = TLineStyle(index)] {
            FLineStyle = style;
            Format(LineStyle, {.Line = style});
        });
    commands["LineStyleCmd"]->setMenu(lineStyles);
    commands.Bind("LineStyleCmd", [this] { Format(LineStyle, {.Line = FLineStyle}); });
    // "Toolbars" does nothing itself; its menu holds the switches of the tool bars and the panes.
    auto* toolbars = new QMenu(this);
    toolbars->setObjectName(QStringLiteral("ToolbarsMenu"));
    for (const char* name : {"StandardTBCmd", "TextTBCmd", "FrameTBCmd", "AlignTBCmd", "ExtraTBCmd", "InspectorTBCmd",
                             "DataTreeTBCmd", "ReportTreeTBCmd"})
        toolbars->addAction(commands[name]);
    commands["ToolbarsCmd"]->setMenu(toolbars);
    commands["ToolbarsCmd"]->setProperty(MenuOnlyProperty, true);
    commands.Bind("ToolbarsCmd", [] {});
    commands["RotateCmd"]->setMenu(rotations);
    commands["RotateCmd"]->setProperty(MenuOnlyProperty, true);
    commands.Bind("RotateCmd", [] {});

    // The font colour's drop-down is the colour picker; its button applies the colour it shows.
    auto* fontColors = new QMenu(this);
    fontColors->setObjectName(QStringLiteral("FontColorMenu"));
    FFontColors = std::make_unique<TColorPickerController>(*fontColors);
    commands["FontColorCmd"]->setMenu(fontColors);
    commands["FontColorCmd"]->setProperty(KeyTipProperty, QStringLiteral("FC"));
    commands["FontColorCmd"]->setIcon(FFontColors->Glyph());
    commands.Bind("FontColorCmd", [this] { ColorCommand(FontColor, FFontColors->Color()); });
    connect(FFontColors.get(), &TColorPickerController::ColorChanged, this,
            [this] { (*FCommands)["FontColorCmd"]->setIcon(FFontColors->Glyph()); });
    // Choosing the colour that is already current still colours the selection.
    connect(FFontColors.get(), &TColorPickerController::ColorChosen, this,
            [this](const QColor& color) { RunAction(this, [&] { ColorCommand(FontColor, color); }); });

    const auto colorButton = [&](const char* name, TFormatCommand number, const QColor& start) {
        QAction* command = commands[name];
        command->setIcon(ColorGlyph(start, number == BorderColor));
        auto* dropDown = new QMenu(this);
        command->setMenu(dropDown);
        // The drop-down part opens the colour dialog at once.
        connect(dropDown, &QMenu::aboutToShow, this, [this, dropDown, number] {
            QMetaObject::invokeMethod(
                this,
                [this, dropDown, number] {
                    dropDown->close();
                    RunAction(this, [&] { ChooseColor(number); });
                },
                Qt::QueuedConnection);
        });
        commands.Bind(name, [this, number] { ColorCommand(number, number == FillColor ? FFillColor : FBorderColor); });
    };
    colorButton("FillColorCmd", FillColor, FFillColor);
    colorButton("BorderColorCmd", BorderColor, FBorderColor);

    // The insertion tools: one of them is down at a time, "Selection" to start with.
    FTools = new QActionGroup(this);
    const auto tool = [&](const QString& name, const QString& caption, const QString& icon, TDesignTool which) {
        QAction* command = commands.AddToggle(name, caption, icon);
        FTools->addAction(command);
        commands.Bind(name, [this, which] {
            FWorkspace->StartInsertion(nullptr);
            FWorkspace->SetTool(which);
        });
    };
    tool("SelectToolCmd", tr("Selection"), "cursor", TDesignTool::Select);
    tool("HandToolCmd", tr("Hand Tool"), "hand-index", TDesignTool::Hand);
    tool("TextToolCmd", tr("Edit Text"), "input-cursor-text", TDesignTool::Text);
    tool("ZoomToolCmd", tr("Zoom Tool"), "zoom-in", TDesignTool::Zoom);
    commands["SelectToolCmd"]->setChecked(true);
    const auto object = [&](const QString& name, const QString& caption, const QString& icon, const QString& kind) {
        commands.Add(name, caption, icon);
        commands.Bind(name, [this, kind] {
            FWorkspace->SetTool(TDesignTool::Select);
            FWorkspace->StartInsertion(FindKind(kind));
        });
    };
    object("InsertSubreportCmd", tr("Insert Sub-Report"), "file-earmark-break", "Subreport");
    object("InsertPictureCmd", tr("Picture"), "image", "Picture");
    object("InsertTextCmd", tr("Text Field"), "textarea-t", "Memo");
    object("InsertBarcodeCmd", tr("Barcode"), "upc", "Barcode");
    object("InsertRichTextCmd", tr("Rich Text (RTF)"), "file-richtext", "RichText");
    object("InsertSystemTextCmd", tr("System Text"), "calendar-date", "SystemText");
    object("ChartWizardCmd", tr("Chart"), "bar-chart", "Chart");
    commands["ChartWizardCmd"]->setToolTip(tr("Inserts a chart"));

    auto* shapes = new QMenu(this);
    const QStringList shapeNames{tr("Rectangle"), tr("Rounded Rectangle"), tr("Ellipse"), tr("Line"),
                                 tr("Diagonal Line")};
    for (int index = 0; index < shapeNames.size(); ++index)
        OnClick(shapes->addAction(shapeNames[index]), [this, index] {
            FWorkspace->SetTool(TDesignTool::Select);
            FWorkspace->StartInsertion(FindKind(u"Shape"), [index](TComponent& shape) {
                static_cast<TShapeView&>(shape).Shape.Kind = TShapeKind(index);
            });
        });
    commands["ShapesCmd"]->setMenu(shapes);
    commands["ShapesCmd"]->setProperty(MenuOnlyProperty, true);
    commands.Bind("ShapesCmd", [] {});
    commands["InsertBandCmd"]->setMenu(MakeBandMenu());
    commands["InsertBandCmd"]->setProperty(MenuOnlyProperty, true);
    commands.Bind("InsertBandCmd", [] {});

    // The view switches.
    const auto viewSwitch = [&](const char* name) {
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

void TReportWriterWindow::ObjectMenu(const QPoint& at)
{
    TWriterCommands& commands = *FCommands;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("PageMenu"));
    menu.addAction(commands["EditCmd"]);
    menu.setDefaultAction(commands["EditCmd"]);
    const auto& selection = FDocument->Selection();
    auto* band = selection.empty() ? nullptr : dynamic_cast<TBand*>(selection.front());
    if (band && band->Type() != TBandType::ColumnFooter && band->Type() != TBandType::Overlay)
        OnClick(menu.addAction(tr("Add child band")), [this, band] {
            InsertBand(*FDocument, TBandType::Child, FWorkspace->Options().Layout,
                       {.ChildOf = band, .Size = DefaultBandHeightOf(FUnits)});
        });
    menu.addSeparator();
    for (const char* name :
         {"CutCmd", "CopyCmd", "PasteCmd", "DeleteCmd", "SelectAllCmd", "BringToFrontCmd", "SendToBackCmd"})
        menu.addAction(commands[name]);
    if (commands["TabOrderCmd"]->isEnabled())
        menu.addAction(commands["TabOrderCmd"]);
    menu.exec(at);
}

QMenu* TReportWriterWindow::MakeBandMenu()
{
    auto* bands = new QMenu(this);
    bands->setObjectName(QStringLiteral("BandMenu"));
    const auto add = [this](QMenu& menu, TBandType type, bool vertical) {
        QAction* item = menu.addAction(TBand(type).Kind().Caption);
        item->setData(int(type) + (vertical ? 100 : 0));
        OnClick(item, [this, type, vertical] {
            if (!FDocument->Page())
                return;
            InsertBand(*FDocument, type, FWorkspace->Options().Layout,
                       {.Vertical = vertical, .Size = DefaultBandHeightOf(FUnits)});
            (*FCommands)["SelectToolCmd"]->trigger();
        });
    };
    for (int type = 0; type < BandTypeCount; ++type)
        add(*bands, TBandType(type), false);
    bands->addSeparator();
    QMenu* vertical = bands->addMenu(tr("Vertical bands"));
    for (const TBandType type :
         {TBandType::Header, TBandType::Footer, TBandType::MasterData, TBandType::DetailData, TBandType::SubdetailData,
          TBandType::GroupHeader, TBandType::GroupFooter, TBandType::Child})
        add(*vertical, type, true);
    connect(bands, &QMenu::aboutToShow, this, [this, bands] {
        const auto* page = dynamic_cast<const TReportPage*>(FDocument->Page());
        for (QAction* item : bands->actions())
            if (!item->isSeparator() && !item->menu())
                item->setEnabled(page && MayInsertBand(*page, TBandType(item->data().toInt())));
    });
    return bands;
}

TRibbon* TReportWriterWindow::MakeRibbon()
{
    auto* ribbon = new TRibbon;
    ribbon->setObjectName(QStringLiteral("Ribbon"));
    TWriterCommands& commands = *FCommands;
    auto* file = new QMenu(this);
    file->setObjectName(QStringLiteral("ApplicationMenu"));
    file->addAction(commands["SaveCmd"]);
    file->addAction(commands["PreviewCmd"]);
    file->addAction(commands["PageSettingsCmd"]);
    file->addSeparator();
    file->addAction(commands["OptionsCmd"]);
    QAction* help = file->addAction(tr("Help..."));
    connect(help, &QAction::triggered, commands["HelpContentsCmd"], &QAction::trigger);
    connect(commands["HelpContentsCmd"], &QAction::enabledChanged, help, &QAction::setEnabled);
    help->setEnabled(commands["HelpContentsCmd"]->isEnabled());
    file->addSeparator();
    file->addAction(commands["ExitCmd"]);
    ribbon->SetApplicationMenu(tr("File"), file);
    ribbon->SetHelpCommand(commands["HelpContentsCmd"]);

    MakeHomeTab(*ribbon);
    MakeInsertTab(*ribbon);
    MakeFormatTab(*ribbon);
    MakeViewTab(*ribbon);
    return ribbon;
}

void TReportWriterWindow::MakeHomeTab(TRibbon& ribbon)
{
    TWriterCommands& commands = *FCommands;
    TRibbonTab* home = ribbon.AddTab(tr("Home"));
    if (FHost.DeveloperToken) {
        // "Developement" is the group's name as the church's designers know it.
        TRibbonGroup* developer = home->AddGroup(tr("Developement"));
        developer->setObjectName(QStringLiteral("DeveloperGroup"));
        developer->AddLargeButton(commands["NewReportCmd"]);
        developer->AddLargeButton(commands["OpenCmd"]);
        developer->AddSmallButton(commands["SaveAsCmd"]);
        developer->AddSmallButton(commands["ReportDataCmd"]);
        developer->AddSmallButton(commands["VariablesCmd"]);
    }
    TRibbonGroup* standard = home->AddGroup(tr("Standard"));
    standard->AddLargeButton(commands["SaveCmd"]);
    standard->AddLargeButton(commands["PreviewCmd"]);
    standard->AddSmallButton(commands["NewPageCmd"]);
    standard->AddSmallButton(commands["DeletePageCmd"]);
    standard->AddSmallButton(commands["PageSettingsCmd"]);

    TRibbonGroup* clipboard = home->AddGroup(tr("Clipboard"));
    clipboard->AddLargeButton(commands["PasteCmd"]);
    clipboard->AddSmallButton(commands["CutCmd"]);
    clipboard->AddSmallButton(commands["CopyCmd"]);
    clipboard->AddSmallButton(commands["UndoCmd"]);
    clipboard->AddSmallButton(commands["RedoCmd"]);

    TRibbonGroup* font = home->AddGroup(tr("Font"));
    FFontName = Named<QFontComboBox>(QStringLiteral("FontName"));
    FFontName->setAccessibleName(tr("Font"));
    FFontName->setFixedWidth(120);
    FFontName->setMaxVisibleItems(12);
    FFontName->setFocusPolicy(Qt::ClickFocus);
    FFontSize = Named<QComboBox>(QStringLiteral("FontSize"));
    FFontSize->setAccessibleName(tr("Font Size"));
    FFontSize->setEditable(true);
    FFontSize->setFixedWidth(56);
    FFontSize->setFocusPolicy(Qt::ClickFocus);
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        FFontSize->addItem(QString::number(size));
    FFontSize->setMaxVisibleItems(16);
    auto* boxes = new QWidget;
    harbane::SetContent(boxes, Row{FFontName, FFontSize}.Spacing(2).Margins(0));
    font->AddSmallWidget(boxes);
    font->AddButtonRow(
        {commands["BoldCmd"], commands["ItalicCmd"], commands["UnderlineCmd"], commands["FontColorCmd"]});
    font->AddButtonRow({commands["FontSettingsCmd"], commands["HighlightCmd"]});
    // A name is taken when it is chosen or typed and Enter pressed; a size the same way.
    OnSignal(FFontName, &QFontComboBox::textActivated, this, [this](const QString& name) {
        if (!FFillingFormat)
            Format(TFormatCommand::FontName, {.Text = name});
    });
    OnSignal(FFontSize, &QComboBox::textActivated, this, [this](const QString& size) {
        if (!FFillingFormat)
            Format(TFormatCommand::FontSize, {.Text = size});
    });

    TRibbonGroup* text = home->AddGroup(tr("Text Alignment"));
    text->AddSmallButton(commands["RotateCmd"]);
    text->AddButtonRow(
        {commands["TextLeftCmd"], commands["TextCenterCmd"], commands["TextRightCmd"], commands["TextJustifyCmd"]});
    text->AddButtonRow({commands["TextTopCmd"], commands["TextMiddleCmd"], commands["TextBottomCmd"]});

    TRibbonGroup* editing = home->AddGroup(tr("Editing"));
    editing->AddSmallButton(commands["FindCmd"]);
    editing->AddSmallButton(commands["ReplaceCmd"]);
    editing->AddSmallButton(commands["SelectAllCmd"]);

    TRibbonGroup* alignment = home->AddGroup(tr(" Object Alignment "));
    const auto align = [&](const QString& name, const QString& caption, const QString& icon, TObjectAlignment how) {
        QAction* command = commands.Add(name, caption, icon);
        commands.Bind(name, [this, how] { AlignObjects(*FDocument, how); });
        return command;
    };
    using enum TObjectAlignment;
    alignment->AddLargeButton(commands["AlignToGridCmd"]);
    alignment->AddButtonRow({align("AlignLeftsCmd", tr("Align Left"), "align-start", Lefts),
                             align("AlignMiddlesCmd", tr("Align Middle"), "align-center", HorizontalCentres),
                             align("AlignRightsCmd", tr("Align Right"), "align-end", Rights)});
    alignment->AddButtonRow({align("AlignTopsCmd", tr("Align Top"), "align-top", Tops),
                             align("AlignCentersCmd", tr("Align Center"), "align-middle", VerticalCentres),
                             align("AlignBottomsCmd", tr("Align Bottom"), "align-bottom", Bottoms)});
    alignment->AddButtonRow(
        {align("SpaceHorizontallyCmd", tr("Space Horizontally"), "distribute-horizontal", SpaceHorizontally),
         align("SpaceVerticallyCmd", tr("Space Vertically"), "distribute-vertical", SpaceVertically)});
    alignment->AddButtonRow(
        {align("CenterHorizontallyCmd", tr("Center Horizontally"), "symmetry-vertical", CentreInBandHorizontally),
         align("CenterVerticallyCmd", tr("Center Vertically"), "symmetry-horizontal", CentreInBandVertically),
         align("SameWidthCmd", tr("Same Width"), "arrows-angle-expand", SameWidth),
         align("SameHeightCmd", tr("Same Height"), "arrows-expand", SameHeight)});

    TRibbonGroup* grouping = home->AddGroup(tr("Object Grouping"));
    grouping->AddSmallButton(commands["GroupCmd"]);
    grouping->AddSmallButton(commands["UngroupCmd"]);
    TRibbonGroup* order = home->AddGroup(tr("Object Order"));
    order->AddSmallButton(commands["SendToBackCmd"]);
    order->AddSmallButton(commands["BringToFrontCmd"]);
}

void TReportWriterWindow::MakeInsertTab(TRibbon& ribbon)
{
    TWriterCommands& commands = *FCommands;
    TRibbonTab* insert = ribbon.AddTab(tr("Insert"));
    TRibbonGroup* tools = insert->AddGroup(tr("Tools"));
    tools->AddSmallButton(commands["SelectToolCmd"]);
    tools->AddSmallButton(commands["HandToolCmd"]);
    tools->AddSmallButton(commands["TextToolCmd"]);
    tools->AddSmallButton(commands["ZoomToolCmd"]);
    TRibbonGroup* items = insert->AddGroup(tr("Report Items"));
    items->AddLargeButton(commands["InsertBandCmd"]);
    items->AddLargeButton(commands["InsertSubreportCmd"]);
    for (const char* name : {"InsertPictureCmd", "InsertTextCmd", "ShapesCmd", "InsertBarcodeCmd", "InsertRichTextCmd",
                             "InsertSystemTextCmd"})
        items->AddSmallButton(commands[name]);
    items->AddLargeButton(commands["ChartWizardCmd"]);
}

void TReportWriterWindow::MakeFormatTab(TRibbon& ribbon)
{
    TWriterCommands& commands = *FCommands;
    TRibbonTab* format = ribbon.AddTab(tr("Format"));
    TRibbonGroup* borders = format->AddGroup(tr("Borders"));
    borders->AddButtonRow(
        {commands["FrameTopCmd"], commands["FrameBottomCmd"], commands["FrameLeftCmd"], commands["FrameRightCmd"]});
    borders->AddSmallButton(commands["AllFramesCmd"]);
    borders->AddSmallButton(commands["NoFramesCmd"]);
    borders->AddLargeButton(commands["EditFrameCmd"]);

    TRibbonGroup* style = format->AddGroup(tr("Border Style"));
    style->AddSmallButton(commands["BorderColorCmd"]);
    FFrameWidth = Named<QComboBox>(QStringLiteral("FrameWidth"));
    FFrameWidth->setEditable(true);
    FFrameWidth->setFixedWidth(56);
    FFrameWidth->setAccessibleName(tr("Width"));
    FFrameWidth->setFocusPolicy(Qt::ClickFocus);
    style->AddSmallWidget(FFrameWidth, tr("Width"));
    OnSignal(FFrameWidth, &QComboBox::textActivated, this, [this](const QString& width) {
        if (!FFillingFormat)
            Format(TFormatCommand::FrameWidth, {.Text = width});
    });

    TRibbonGroup* fill = format->AddGroup(tr("Fill"));
    fill->AddLargeButton(commands["FillColorCmd"]);
    fill->AddLargeButton(commands["FillStyleCmd"]);
}

void TReportWriterWindow::MakeViewTab(TRibbon& ribbon)
{
    TWriterCommands& commands = *FCommands;
    TRibbonGroup* show = ribbon.AddTab(tr("View"))->AddGroup(tr("Show"));
    // "Guides" is a command without a button.
    for (const char* name : {"ShowGridCmd", "AlignToGridCmd", "ShowRulersCmd", "InspectorTBCmd", "ClassReferenceCmd",
                             "ReportScriptCmd", "ScriptSnippetsCmd"})
        show->AddSmallButton(commands[name]);
}

QWidget* TReportWriterWindow::MakeStatusBar()
{
    auto* bar = Named<QWidget>(QStringLiteral("StatusBar"));
    auto* keys = Named<QWidget>(QStringLiteral("StatusKeys"));
    keys->setMinimumWidth(149);
    const std::array<std::pair<const char*, const char*>, 4> panels{
        {{"StatusCaps", "CAPS"}, {"StatusNum", "NUM"}, {"StatusScroll", "SCRL"}, {"StatusInsert", "INS"}}};
    for (size_t index = 0; index < panels.size(); ++index) {
        FKeys[index] = Named<QLabel>(panels[index].first, panels[index].second);
        // Off until the keyboard says otherwise; insert mode is always lit.
        FKeys[index]->setEnabled(index == 3);
    }
    harbane::SetContent(keys, Row{FKeys[0], FKeys[1], FKeys[2], FKeys[3]}.Spacing(6).Margins(0));
    FUnitsPanel = Named<QLabel>(QStringLiteral("StatusUnits"));
    FUnitsPanel->setMinimumWidth(100);
    FUnitsPanel->setToolTip(tr("Double-click to change the units"));
    FUnitsPanel->installEventFilter(this);
    FStatus = Named<QLabel>(QStringLiteral("Status"));
    FStatus->setMinimumWidth(120);
    FZoomText = Named<QLabel>(QStringLiteral("ZoomText"), QStringLiteral("100%"));
    FZoomText->setMinimumWidth(40);
    FZoomBar = Named<QSlider>(QStringLiteral("ZoomBar"));
    FZoomBar->setOrientation(Qt::Horizontal);
    FZoomBar->setRange(25, 400);
    FZoomBar->setValue(100);
    FZoomBar->setFixedWidth(150);
    FZoomBar->setAccessibleName(tr("Zoom"));
    FZoomBar->setFocusPolicy(Qt::ClickFocus);
    OnSignal(FZoomBar, &QSlider::valueChanged, this, [this](int percent) {
        if (!FFillingFormat)
            Zoom(percent / 100.0);
    });
    const auto fit = [this](const QString& name, const QString& hint, const QString& icon, bool wholePage) {
        auto* button = Named<QToolButton>(name);
        button->setIcon(Icon(icon));
        button->setToolTip(hint);
        button->setAccessibleName(hint);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        OnClick(button, [this, wholePage] { FitPage(wholePage); });
        return button;
    };
    harbane::SetContent(bar, Row{keys, FUnitsPanel, Grow(FStatus), FZoomText, FZoomBar,
                                 fit(QStringLiteral("WholePage"), tr("Whole Page"), "arrows-fullscreen", true),
                                 fit(QStringLiteral("PageWidth"), tr("Page Width"), "arrows-move", false)}
                                 .Spacing(8)
                                 .Margins({4, 0, 4, 0}));
    return bar;
}

void TReportWriterWindow::Format(TFormatCommand command, const TFormatValue& value)
{
    ApplyFormat(*FDocument, command, value, FWorkspace->Sample(), FWorkspace->Options().Layout);
    FollowSelection();
}

void TReportWriterWindow::ColorCommand(TFormatCommand command, const QColor& color)
{
    Format(command, {.Color = color});
}

void TReportWriterWindow::ChooseColor(TFormatCommand command)
{
    // The dialog starts on the colour of the first selected object, else black.
    QColor start = Qt::black;
    const auto& selection = FDocument->Selection();
    if (const auto* view = selection.empty() ? nullptr : dynamic_cast<const TView*>(selection.front())) {
        if (command == TFormatCommand::FontColor)
            start = view->Font.Color;
        else if (command == TFormatCommand::BorderColor)
            start = view->Frame.Color;
        else if (view->Fill.Kind == TFillKind::Plain && view->Fill.Color.isValid())
            start = view->Fill.Color;
    }
    const QColor chosen = QColorDialog::getColor(QColor(start.rgb()), this, tr("Color"));
    if (!chosen.isValid())
        return;
    QColor& last = command == TFormatCommand::FillColor ? FFillColor : FBorderColor;
    last = chosen;
    (*FCommands)[command == TFormatCommand::FillColor ? "FillColorCmd" : "BorderColorCmd"]->setIcon(
        ColorGlyph(chosen, command == TFormatCommand::BorderColor));
    ColorCommand(command, chosen);
}

void TReportWriterWindow::FollowSelection()
{
    // Shows the look of the one selected object; with none or several the boxes are empty and the buttons up.
    FFillingFormat = true;
    const auto& selection = FDocument->Selection();
    const TComponent* one = selection.size() == 1 ? selection.front() : nullptr;
    const bool hasFont = one && one->Kind().Find(u"Font.Name");
    const TFont font = hasFont ? one->EffectiveFont() : TFont();
    FFontName->setCurrentIndex(hasFont ? FFontName->findText(font.Name) : -1);
    // A font that this computer lacks is still the object's.
    FFontName->setEditText(hasFont ? font.Name : QString());
    FFontSize->setEditText(hasFont ? QString::number(font.Size) : QString());
    TWriterCommands& commands = *FCommands;
    commands["BoldCmd"]->setChecked(hasFont && font.Bold);
    commands["ItalicCmd"]->setChecked(hasFont && font.Italic);
    commands["UnderlineCmd"]->setChecked(hasFont && font.Underline);

    const auto* text = dynamic_cast<const TCustomTextView*>(one);
    commands["TextLeftCmd"]->setChecked(text && text->HAlign == THAlign::Left);
    commands["TextCenterCmd"]->setChecked(text && text->HAlign == THAlign::Center);
    commands["TextRightCmd"]->setChecked(text && text->HAlign == THAlign::Right);
    commands["TextJustifyCmd"]->setChecked(text && text->HAlign == THAlign::Justify);
    commands["TextTopCmd"]->setChecked(text && text->VAlign == TVAlign::Top);
    commands["TextMiddleCmd"]->setChecked(text && text->VAlign == TVAlign::Center);
    commands["TextBottomCmd"]->setChecked(text && text->VAlign == TVAlign::Bottom);

    const TFrame* frame = nullptr;
    if (const auto* view = dynamic_cast<const TView*>(one))
        frame = &view->Frame;
    else if (const auto* page = dynamic_cast<const TReportPage*>(one))
        frame = &page->Frame;
    FFrameWidth->clear();
    if (one)
        for (const qreal width : {0.1, 0.5, 1.0, 1.5, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0})
            FFrameWidth->addItem(QLocale().toString(width));
    FFrameWidth->setEditText(frame ? QLocale().toString(frame->Width) : QString());
    commands["FrameTopCmd"]->setChecked(frame && frame->Top);
    commands["FrameBottomCmd"]->setChecked(frame && frame->Bottom);
    commands["FrameLeftCmd"]->setChecked(frame && frame->Left);
    commands["FrameRightCmd"]->setChecked(frame && frame->Right);

    // The printer's styles are those of the first selected object that has them.
    const auto printer = std::ranges::find_if(
        selection, [](const TComponent* component) { return component->Kind().Find(u"PrinterStyle.Bold"); });
    for (const TPrinterStyleText& style : PrinterStyles)
        commands[style.Name]->setChecked(printer != selection.end()
                                         && (*printer)->Property(PrinterStyleProperty(style.Command)).toBool());
    FFillingFormat = false;
}

void TReportWriterWindow::FollowState()
{
    const TRibbonState state =
        RibbonState(*FDocument, {.Restrictions = FHost.Restrictions,
                                 .ScriptShown = FScriptShown,
                                 .ClipboardHasObjects = TDesignerWorkspace::ClipboardHasObjects(),
                                 .PreparedPage = FHost.PreparedPage});
    TWriterCommands& commands = *FCommands;
    const auto set = [&](std::initializer_list<const char*> names, bool enabled) {
        for (const char* name : names) {
            commands.SetEnabled(name, enabled);
            // A disabled button is also up.
            if (!enabled && commands[name]->isCheckable() && commands[name]->actionGroup() != FTools)
                commands[name]->setChecked(false);
        }
    };
    const QTextDocument& script = *FScriptArea->Editor().document();
    set({"UndoCmd"}, FScriptShown ? script.isUndoAvailable() : state.Undo);
    set({"RedoCmd"}, FScriptShown ? script.isRedoAvailable() : state.Redo);
    set({"CutCmd"}, state.Cut);
    set({"CopyCmd"}, state.Copy);
    set({"PasteCmd"}, state.Paste);
    set({"DeleteCmd", "BringToFrontCmd", "SendToBackCmd", "SetToGridCmd"}, state.Delete);
    set({"GroupCmd", "UngroupCmd"}, state.Group);
    set({"SelectAllCmd"}, state.SelectAll);
    set({"EditCmd"}, state.Edit);
    set({"SaveCmd"}, state.Save);
    set({"SaveAsCmd"}, state.SaveAs);
    set({"OpenCmd"}, state.Open);
    set({"NewReportCmd", "NewItemCmd"}, state.NewReport);
    set({"NewPageCmd", "NewDialogCmd"}, state.NewPage);
    set({"DeletePageCmd"}, state.DeletePage);
    set({"PageSettingsCmd"}, state.PageSettings);
    set({"EditPageNameCMD"}, state.EditPageName);
    set({"PreviewCmd"}, state.Preview);
    set({"ReportOptionsCmd", "ReportStylesCmd"}, state.ReportOptions);
    set({"VariablesCmd"}, state.Variables);
    set({"DeleteGuidesCmd"}, dynamic_cast<const TReportPage*>(FDocument->Page()) != nullptr);
    set({"InsertPictureCmd", "InsertTextCmd", "ShapesCmd", "InsertBarcodeCmd", "InsertRichTextCmd",
         "InsertSystemTextCmd", "ChartWizardCmd"},
        state.InsertObjects);
    set({"InsertBandCmd"}, state.InsertBand);
    set({"InsertSubreportCmd"}, state.InsertSubreport);
    set({"HandToolCmd", "ZoomToolCmd", "TextToolCmd"}, state.PageTools);
    set({"TabOrderCmd"}, state.TabOrder);
    set({"BoldCmd", "ItalicCmd", "UnderlineCmd", "FontColorCmd"}, state.FontStyle);
    set({"FontSettingsCmd"}, state.FontSettings);
    set({"TextLeftCmd", "TextCenterCmd", "TextRightCmd", "TextJustifyCmd", "TextTopCmd", "TextMiddleCmd",
         "TextBottomCmd"},
        state.TextAlignment);
    set({"HighlightCmd", "RotateCmd"}, state.TextStyle);
    set({"FrameTopCmd", "FrameBottomCmd", "FrameLeftCmd", "FrameRightCmd", "AllFramesCmd", "NoFramesCmd",
         "EditFrameCmd"},
        state.Frame);
    set({"BorderColorCmd", "LineStyleCmd"}, state.FrameStyle);
    FFrameWidth->setEnabled(state.FrameStyle);
    FFontName->setEnabled(state.FontStyle);
    FFontSize->setEnabled(state.FontStyle);
    set({"FillColorCmd"}, state.FillColor);
    set({"FillStyleCmd"}, state.FillStyle);
    for (const TPrinterStyleText& style : PrinterStyles)
        set({style.Name}, state.PrinterStyle);
    FZoomBar->setEnabled(state.PageTools);
    if (!state.PageTools && FWorkspace->Tool() != TDesignTool::Select)
        commands["SelectToolCmd"]->trigger();

    const auto& selection = FDocument->Selection();
    FStatus->setText(selection.size() == 1 ? selection.front()->Name + ": " + selection.front()->Kind().Caption
                     : selection.empty()   ? QString()
                                           : tr("%n object(s) selected", nullptr, int(selection.size())));
}

} // namespace harbane::reports

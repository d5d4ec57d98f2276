// The formatting commands of the report writer's ribbon, and the states of its items, which follow the selection.

#include "common/ribbon/ui/VXColorPicker.h"
#include "common/ribbon/ui/VXRibbon.h"
#include "common/ribbon/ui/VXRibbonKeyTips.h"
#include "common/ui/VXActions.h"
#include "reports/engine/template/uBands.h"
#include "reports/engine/template/uViews.h"
#include "reports/writer/script/ui/frmScriptArea.h"
#include "reports/writer/script/ui/frmScriptEditor.h"
#include "reports/writer/ui/frmDesignerWorkspace.h"
#include "reports/writer/ui/frmReportWriter.h"
#include "reports/writer/ui/frmWriterCommands.h"

#include <QActionGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSlider>

namespace harbane::reports {

namespace {

/// The fill colour's glyph, a filled square, or the border colour's, an outline three pixels wide; both on silver.
QIcon ColorGlyph(const QColor& color, bool outline)
{
    QIcon glyph;
    // Two sizes are drawn so that Qt need not stretch the small one. At size 16 the square covers
    // pixels 2 to 13. The outline's path runs from 3 to 12, and its pen of three pixels reaches
    // one pixel to either side, so it covers 2 to 4 and 11 to 13 and ends at the same outer edge
    // as the filled square.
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
        // Painting has to end before the pixmap is handed to the icon, as a pixmap should not be
        // copied while a painter is active on it.
        painter.end();
        glyph.addPixmap(picture);
    }
    return glyph;
}

/// The styles of a dot-matrix printer's font, with the formatting commands that switch them.
struct TPrinterStyleText
{
    // The key in TWriterCommands, under which the style's action is added, bound, checked and
    // enabled.
    const char* Name;
    // Source text only; tr turns it into the shown caption when the menu is built.
    const char* Caption;
    TFormatCommand Command;
};
// One table drives three places: BindFormatCommands makes the actions, FollowSelection checks them
// and FollowState enables them. A new style needs a row here, a larger array size and a
// TFormatCommand that PrinterStyleProperty can map to a property.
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

// Expects the commands it looks up to have been added, except those of the printer styles, which
// it adds itself. FollowSelection and FollowState look those up too, so this method must run
// before either of them.
void TReportWriterWindow::BindFormatCommands()
{
    TWriterCommands& commands = *FCommands;
    using enum TFormatCommand;
    // Qt flips a checkable action before it emits triggered, so isChecked already gives the wanted
    // state: pressing "BoldCmd" while it is up sends Down = true.
    const auto toggle = [&](const char* name, TFormatCommand number) {
        QAction* command = commands[name];
        commands.Bind(name, [this, command, number] { Format(number, {.Down = command->isChecked()}); });
    };
    toggle("BoldCmd", Bold);
    toggle("ItalicCmd", Italic);
    toggle("UnderlineCmd", Underline);
    // The buttons of a group tell together which alignment holds: the one that is down, else the last.
    const auto alignment = [&](const char* name, TFormatCommand number, TFormatCommand otherwise) {
        // Pressing "TextLeftCmd" while it is up sends AlignLeft; pressing it while it is down
        // releases it and sends AlignJustify. The vertical buttons fall back to AlignBottom in the
        // same way.
        QAction* command = commands[name];
        commands.Bind(name, [this, command, number, otherwise] { Format(command->isChecked() ? number : otherwise); });
    };
    alignment("TextLeftCmd", AlignLeft, AlignJustify);
    alignment("TextCenterCmd", AlignCenter, AlignJustify);
    alignment("TextRightCmd", AlignRight, AlignJustify);
    // Both outcomes are the same, so pressing this button again cannot switch justification off;
    // FollowSelection then puts the button back down if the selected object is justified.
    // "TextBottomCmd" works alike.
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
        // The action must be added before Bind, which looks it up by name.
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
    // The position in the list is cast straight to TLineStyle, so the captions must keep the order
    // of that enum's values. Moving one would apply another style than the menu shows.
    for (size_t index = 0; index < lineStyleNames.size(); ++index)
        OnClick(lineStyles->addAction(lineStyleNames[index]), [this, style = TLineStyle(index)] {
            // Stored before it is applied, so that a click on the button itself repeats this
            // style, even if nothing was selected when it was chosen.
            FLineStyle = style;
            Format(LineStyle, {.Line = style});
        });
    commands["LineStyleCmd"]->setMenu(lineStyles);
    // FLineStyle is read when the command runs, not when it is bound, so the latest choice counts.
    commands.Bind("LineStyleCmd", [this] { Format(LineStyle, {.Line = FLineStyle}); });
    // "Toolbars" does nothing itself; its menu holds the switches of the tool bars and the panes.
    auto* toolbars = new QMenu(this);
    toolbars->setObjectName(QStringLiteral("ToolbarsMenu"));
    for (const char* name : {"StandardTBCmd", "TextTBCmd", "FrameTBCmd", "AlignTBCmd", "ExtraTBCmd", "InspectorTBCmd",
                             "DataTreeTBCmd", "ReportTreeTBCmd"})
        toolbars->addAction(commands[name]);
    commands["ToolbarsCmd"]->setMenu(toolbars);
    commands["ToolbarsCmd"]->setProperty(MenuOnlyProperty, true);
    // The empty callback is still needed: SetEnabled refuses a command without a binding, which
    // would leave the menu out of reach. "RotateCmd" below is bound to nothing for the same
    // reason.
    commands.Bind("ToolbarsCmd", [] {});
    commands["RotateCmd"]->setMenu(rotations);
    commands["RotateCmd"]->setProperty(MenuOnlyProperty, true);
    commands.Bind("RotateCmd", [] {});

    // The font colour's drop-down is the colour picker; its button applies the colour it shows.
    auto* fontColors = new QMenu(this);
    fontColors->setObjectName(QStringLiteral("FontColorMenu"));
    // The controller has to exist before the lines below, which take its glyph and connect to its
    // signals.
    FFontColors = std::make_unique<TColorPickerController>(*fontColors);
    commands["FontColorCmd"]->setMenu(fontColors);
    commands["FontColorCmd"]->setProperty(KeyTipProperty, QStringLiteral("FC"));
    commands["FontColorCmd"]->setIcon(FFontColors->Glyph());
    // The colour is asked of the picker at each click, so the button needs no stored copy of its
    // own.
    commands.Bind("FontColorCmd", [this] { ColorCommand(FontColor, FFontColors->Color()); });
    connect(FFontColors.get(), &TColorPickerController::ColorChanged, this,
            [this] { (*FCommands)["FontColorCmd"]->setIcon(FFontColors->Glyph()); });
    // Choosing the colour that is already current still colours the selection.
    connect(FFontColors.get(), &TColorPickerController::ColorChosen, this,
            [this](const QColor& color) { RunAction(this, [&] { ColorCommand(FontColor, color); }); });

    // Sets up a button with two parts: a click applies the remembered colour, and the drop-down
    // leads to ChooseColor, which replaces the remembered one. The menu itself stays empty and
    // serves only as the trigger for the dialog.
    const auto colorButton = [&](const char* name, TFormatCommand number, const QColor& start) {
        QAction* command = commands[name];
        command->setIcon(ColorGlyph(start, number == BorderColor));
        auto* dropDown = new QMenu(this);
        command->setMenu(dropDown);
        // The drop-down part opens the colour dialog at once.
        connect(dropDown, &QMenu::aboutToShow, this, [this, dropDown, number] {
            // aboutToShow comes before the menu is on the screen, so closing it right there would
            // have no effect. The queued call runs once control is back in an event loop, when the
            // menu is open and can be closed before the dialog appears.
            QMetaObject::invokeMethod(
                this,
                [this, dropDown, number] {
                    dropDown->close();
                    // This path does not go through Bind, so it has to bring its own RunAction.
                    RunAction(this, [&] { ChooseColor(number); });
                },
                Qt::QueuedConnection);
        });
        // The member is read at the time of the click and not captured as a value; otherwise the
        // button would go on applying the colour it started with.
        commands.Bind(name, [this, number] { ColorCommand(number, number == FillColor ? FFillColor : FBorderColor); });
    };
    colorButton("FillColorCmd", FillColor, FFillColor);
    colorButton("BorderColorCmd", BorderColor, FBorderColor);
}

// The formatting commands change the document through this one method. Reading the selection again
// afterwards makes the buttons show what the objects really took: with nothing selected, a
// "BoldCmd" that was just pressed goes back up.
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
    // An empty selection, a first object that is no TView, and a fill that is not plain or has no
    // valid colour all leave the start at black.
    if (const auto* view = selection.empty() ? nullptr : dynamic_cast<const TView*>(selection.front())) {
        if (command == TFormatCommand::FontColor)
            start = view->Font.Color;
        else if (command == TFormatCommand::BorderColor)
            start = view->Frame.Color;
        else if (view->Fill.Kind == TFillKind::Plain && view->Fill.Color.isValid())
            start = view->Fill.Color;
    }
    // Going through rgb() drops the transparency, so the dialog starts from an opaque colour.
    const QColor chosen = QColorDialog::getColor(QColor(start.rgb()), this, tr("Color"));
    // A cancelled dialog returns an invalid colour; the remembered colour, the icon and the
    // objects then stay as they are.
    if (!chosen.isValid())
        return;
    QColor& last = command == TFormatCommand::FillColor ? FFillColor : FBorderColor;
    // The button's callback reads this member, so its next click repeats the colour without a
    // dialog.
    last = chosen;
    (*FCommands)[command == TFormatCommand::FillColor ? "FillColorCmd" : "BorderColorCmd"]->setIcon(
        ColorGlyph(chosen, command == TFormatCommand::BorderColor));
    ColorCommand(command, chosen);
}

// FFillingFormat stays true from the first line to the last, so a return added in between would
// have to reset it. The bound callbacks stay quiet during the update, because setChecked does not
// emit triggered.
void TReportWriterWindow::FollowSelection()
{
    // Shows the look of the one selected object; with none or several the boxes are empty and the buttons up.
    FFillingFormat = true;
    const auto& selection = FDocument->Selection();
    const TComponent* one = selection.size() == 1 ? selection.front() : nullptr;
    // The test asks the object's kind for a font property and not for a class, so any kind that
    // declares one fills the boxes. The values come from EffectiveFont and not from the object's
    // own Font.
    const bool hasFont = one && one->Kind().Find(u"Font.Name");
    const TFont font = hasFont ? one->EffectiveFont() : TFont();
    // The index is set first because changing it rewrites the edit text. A font that is not in the
    // list gives -1, and the name is then written by hand below.
    FFontName->setCurrentIndex(hasFont ? FFontName->findText(font.Name) : -1);
    // A font that this computer lacks is still the object's.
    FFontName->setEditText(hasFont ? font.Name : QString());
    FFontSize->setEditText(hasFont ? QString::number(font.Size) : QString());
    TWriterCommands& commands = *FCommands;
    commands["BoldCmd"]->setChecked(hasFont && font.Bold);
    commands["ItalicCmd"]->setChecked(hasFont && font.Italic);
    commands["UnderlineCmd"]->setChecked(hasFont && font.Underline);

    // A cast of a null pointer gives null, so the case of no single object needs no branch of its
    // own: the seven buttons below simply go up.
    const auto* text = dynamic_cast<const TCustomTextView*>(one);
    commands["TextLeftCmd"]->setChecked(text && text->HAlign == THAlign::Left);
    commands["TextCenterCmd"]->setChecked(text && text->HAlign == THAlign::Center);
    commands["TextRightCmd"]->setChecked(text && text->HAlign == THAlign::Right);
    commands["TextJustifyCmd"]->setChecked(text && text->HAlign == THAlign::Justify);
    commands["TextTopCmd"]->setChecked(text && text->VAlign == TVAlign::Top);
    commands["TextMiddleCmd"]->setChecked(text && text->VAlign == TVAlign::Center);
    commands["TextBottomCmd"]->setChecked(text && text->VAlign == TVAlign::Bottom);

    // Views and report pages each hold a Frame without sharing a base class that is used here, so
    // a pointer lets the code below treat them alike. Null means that there is no frame to show.
    const TFrame* frame = nullptr;
    if (const auto* view = dynamic_cast<const TView*>(one))
        frame = &view->Frame;
    else if (const auto* page = dynamic_cast<const TReportPage*>(one))
        frame = &page->Frame;
    // The list is rebuilt at each call and stays empty without a single selected object. The
    // widths are written as the user's locale does, so 0.5 reads "0,5" in German.
    FFrameWidth->clear();
    if (one)
        for (const qreal width : {0.1, 0.5, 1.0, 1.5, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0})
            FFrameWidth->addItem(QLocale().toString(width));
    // Has to follow the filling of the list, since the first item added to an empty combo box
    // becomes current and puts its own text in the box.
    FFrameWidth->setEditText(frame ? QLocale().toString(frame->Width) : QString());
    commands["FrameTopCmd"]->setChecked(frame && frame->Top);
    commands["FrameBottomCmd"]->setChecked(frame && frame->Bottom);
    commands["FrameLeftCmd"]->setChecked(frame && frame->Left);
    commands["FrameRightCmd"]->setChecked(frame && frame->Right);

    // The printer's styles are those of the first selected object that has them.
    const auto printer = std::ranges::find_if(
        selection, [](const TComponent* component) { return component->Kind().Find(u"PrinterStyle.Bold"); });
    // Unlike the buttons above, these also show a state when several objects are selected. If none
    // of them has printer styles, the search ends at end(), which the first operand tests before
    // the iterator is used.
    for (const TPrinterStyleText& style : PrinterStyles)
        commands[style.Name]->setChecked(printer != selection.end()
                                         && (*printer)->Property(PrinterStyleProperty(style.Command)).toBool());
    FFillingFormat = false;
}

// Asks RibbonState once for what the document, the host's restrictions, the script view and the
// clipboard allow, then spreads the answer over the commands. A true here is only a permission, as
// SetEnabled still keeps an unbound command disabled.
void TReportWriterWindow::FollowState()
{
    const TRibbonState state =
        RibbonState(*FDocument, {.Restrictions = FHost.Restrictions,
                                 .ScriptShown = FScriptShown,
                                 .ClipboardHasObjects = TDesignerWorkspace::ClipboardHasObjects(),
                                 .PreparedPage = FHost.PreparedPage});
    TWriterCommands& commands = *FCommands;
    // If "BoldCmd" is down and font styles become unavailable, it is disabled and released
    // together. The actions in FTools are left out, so a disabled tool keeps its check until
    // another tool is chosen, as happens near the end of this method.
    const auto set = [&](std::initializer_list<const char*> names, bool enabled) {
        for (const char* name : names) {
            commands.SetEnabled(name, enabled);
            // A disabled button is also up.
            if (!enabled && commands[name]->isCheckable() && commands[name]->actionGroup() != FTools)
                commands[name]->setChecked(false);
        }
    };
    // While the script is shown, undo and redo follow the history of the script's text and not
    // that of the design.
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
    // The boxes are widgets and not commands, so they are switched directly, by the same flags as
    // the buttons beside them.
    FFrameWidth->setEnabled(state.FrameStyle);
    FFontName->setEnabled(state.FontStyle);
    FFontSize->setEnabled(state.FontStyle);
    set({"FillColorCmd"}, state.FillColor);
    set({"FillStyleCmd"}, state.FillStyle);
    for (const TPrinterStyleText& style : PrinterStyles)
        set({style.Name}, state.PrinterStyle);
    FZoomBar->setEnabled(state.PageTools);
    // A tool that can no longer be used must not stay active. The switch goes through the command,
    // so that its check mark and its callback follow; trigger does nothing on a disabled action,
    // but "SelectToolCmd" is in none of the lists above and so is not disabled here.
    if (!state.PageTools && FWorkspace->Tool() != TDesignTool::Select)
        commands["SelectToolCmd"]->trigger();

    const auto& selection = FDocument->Selection();
    // One object shows its name, a colon and the caption of its kind; none clears the text. With
    // three selected, %n becomes 3, and the untranslated text reads "3 object(s) selected".
    FStatus->setText(selection.size() == 1 ? selection.front()->Name + ": " + selection.front()->Kind().Caption
                     : selection.empty()   ? QString()
                                           : tr("%n object(s) selected", nullptr, int(selection.size())));
}

} // namespace harbane::reports

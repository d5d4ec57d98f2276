// The report writer's ribbon: its tabs, groups and menus, over the commands of frmWriterActions.cpp.

#include "common/ribbon/ui/VXRibbon.h"
#include "common/ribbon/ui/VXRibbonKeyTips.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXLayout.h"
#include "reports/engine/template/uBands.h"
#include "reports/writer/editors/ui/frmObjectEditors.h"
#include "reports/writer/uDesignCommands.h"
#include "reports/writer/uInsertion.h"
#include "reports/writer/ui/frmDesignerWorkspace.h"
#include "reports/writer/ui/frmReportWriter.h"
#include "reports/writer/ui/frmWriterCommands.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QMenu>

namespace harbane::reports {

// Shows the context menu for the selected objects and waits until it closes. The position goes to
// exec() as it stands, so the caller must pass global coordinates, unlike PageMenu, which maps its
// own from the tab bar.
void TReportWriterWindow::ObjectMenu(const QPoint& at)
{
    TWriterCommands& commands = *FCommands;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("PageMenu"));
    menu.addAction(commands["EditCmd"]);
    menu.setDefaultAction(commands["EditCmd"]);
    const auto& selection = FDocument->Selection();
    // Only the first selected object counts: when it is no band, or nothing is selected, the cast
    // gives null and the child band item is left out.
    auto* band = selection.empty() ? nullptr : dynamic_cast<TBand*>(selection.front());
    // A column footer and an overlay are not offered a child band.
    if (band && band->Type() != TBandType::ColumnFooter && band->Type() != TBandType::Overlay)
        OnClick(menu.addAction(tr("Add child band")), [this, band] {
            // The band is held as a bare pointer. That works because the item belongs to this
            // local menu, which goes away as soon as the method returns.
            InsertBand(*FDocument, TBandType::Child, FWorkspace->Options().Layout,
                       {.ChildOf = band, .Size = DefaultBandHeightOf(FUnits)});
        });
    menu.addSeparator();
    // These are the same actions as on the ribbon, not copies, so their enabled state and captions
    // agree in both places and the menu does not own them.
    for (const char* name :
         {"CutCmd", "CopyCmd", "PasteCmd", "DeleteCmd", "SelectAllCmd", "BringToFrontCmd", "SendToBackCmd"})
        menu.addAction(commands[name]);
    // Tab order is listed only while its command is enabled, where the other commands stay in the
    // menu even when greyed.
    if (commands["TabOrderCmd"]->isEnabled())
        menu.addAction(commands["TabOrderCmd"]);
    menu.exec(at);
}

// Builds the menu of insertable bands: every type at the top level and a chosen few again in a
// submenu as vertical bands. The items are made once; which of the top-level ones are enabled is
// worked out afresh at each opening.
QMenu* TReportWriterWindow::MakeBandMenu()
{
    auto* bands = new QMenu(this);
    bands->setObjectName(QStringLiteral("BandMenu"));
    const auto add = [this](QMenu& menu, TBandType type, bool vertical) {
        // A band is made for a moment just to read its kind's caption, so the menu needs no list
        // of names of its own.
        QAction* item = menu.addAction(TBand(type).Kind().Caption);
        // The item carries its type as a number, with 100 added for a vertical band: type 2 is
        // stored as 2 at the top level and as 102 in the submenu. The handler below reads back
        // only top-level items, where the number is the plain type.
        item->setData(int(type) + (vertical ? 100 : 0));
        OnClick(item, [this, type, vertical] {
            // No page is current while the script is shown, because ShowScript sets it to null,
            // and a band needs a page to go on.
            if (!FDocument->Page())
                return;
            // The height comes from FUnits, which SetUnits changes with the kind of page, so it is
            // read at the click and not when the menu is built. The result may be null, hence the
            // test before the editor opens; the selection tool comes back either way.
            TBand* band = InsertBand(*FDocument, type, FWorkspace->Options().Layout,
                                     {.Vertical = vertical, .Size = DefaultBandHeightOf(FUnits)});
            (*FCommands)["SelectToolCmd"]->trigger();
            // A data band asks for its data set and a group header for its condition, as a new object asks for its
            // text.
            if (band && FSettings.EditAfterInsert) {
                auto context = EditorContext();
                EditObject(context, *band, this);
            }
        });
    };
    // Walks the types by number from 0 to BandTypeCount - 1, so the enumerators have to run
    // without gaps. A type added within that range appears here by itself.
    for (int type = 0; type < BandTypeCount; ++type)
        add(*bands, TBandType(type), false);
    bands->addSeparator();
    // The submenu belongs to the band menu. Its types are listed by hand, so a new band type
    // appears here only when it is added to the list.
    QMenu* vertical = bands->addMenu(tr("Vertical bands"));
    for (const TBandType type :
         {TBandType::Header, TBandType::Footer, TBandType::MasterData, TBandType::DetailData, TBandType::SubdetailData,
          TBandType::GroupHeader, TBandType::GroupFooter, TBandType::Child})
        add(*vertical, type, true);
    // Whether a band may be inserted depends on the page of the moment. On anything but a report
    // page the cast gives null and the items visited are greyed. The submenu's entry is skipped
    // because it carries no data, which would read as 0 and be taken for the first band type.
    connect(bands, &QMenu::aboutToShow, this, [this, bands] {
        const auto* page = dynamic_cast<const TReportPage*>(FDocument->Page());
        for (QAction* item : bands->actions())
            if (!item->isSeparator() && !item->menu())
                item->setEnabled(page && MayInsertBand(*page, TBandType(item->data().toInt())));
    });
    return bands;
}

// Builds the ribbon without a parent, so the caller has to place it and thereby take it over. The
// commands must be in FCommands beforehand, except for the alignment ones, which MakeHomeTab adds
// itself.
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
    // Help gets an action of its own so that its caption can differ from the command's. It passes
    // its click on to HelpContentsCmd and copies that command's enabled state, once at the start
    // because enabledChanged reports only later changes.
    QAction* help = file->addAction(tr("Help..."));
    connect(help, &QAction::triggered, commands["HelpContentsCmd"], &QAction::trigger);
    connect(commands["HelpContentsCmd"], &QAction::enabledChanged, help, &QAction::setEnabled);
    help->setEnabled(commands["HelpContentsCmd"]->isEnabled());
    file->addSeparator();
    file->addAction(commands["ExitCmd"]);
    ribbon->SetApplicationMenu(tr("File"), file);
    ribbon->SetHelpCommand(commands["HelpContentsCmd"]);

    // The order of these calls is the order in which the tabs are added.
    MakeHomeTab(*ribbon);
    MakeInsertTab(*ribbon);
    MakeFormatTab(*ribbon);
    MakeViewTab(*ribbon);
    return ribbon;
}

// Besides placing buttons, this creates FFontName and FFontSize and registers the object alignment
// commands. Code that looks up one of those commands or uses the boxes has to run after it.
void TReportWriterWindow::MakeHomeTab(TRibbon& ribbon)
{
    TWriterCommands& commands = *FCommands;
    TRibbonTab* home = ribbon.AddTab(tr("Home"));
    // The group exists only when the host supplies a developer token. The test is made once, while
    // the ribbon is built.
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
    // The box takes the focus by a click but is no stop for the Tab key; the size and frame width
    // boxes are set up alike.
    FFontName->setFocusPolicy(Qt::ClickFocus);
    FFontSize = Named<QComboBox>(QStringLiteral("FontSize"));
    FFontSize->setAccessibleName(tr("Font Size"));
    // Sizes outside the list can be typed, such as 13. The text is handed to Format as typed, so
    // nothing is checked here.
    FFontSize->setEditable(true);
    FFontSize->setFixedWidth(56);
    FFontSize->setFocusPolicy(Qt::ClickFocus);
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        FFontSize->addItem(QString::number(size));
    // The list holds 16 sizes, so all of them show without scrolling; a longer list needs a larger
    // number here.
    FFontSize->setMaxVisibleItems(16);
    // The two boxes sit side by side in one widget so that they take a single small place in the
    // group.
    auto* boxes = new QWidget;
    harbane::SetContent(boxes, Row{FFontName, FFontSize}.Spacing(2).Margins(0));
    font->AddSmallWidget(boxes);
    font->AddButtonRow(
        {commands["BoldCmd"], commands["ItalicCmd"], commands["UnderlineCmd"], commands["FontColorCmd"]});
    font->AddButtonRow({commands["FontSettingsCmd"], commands["HighlightCmd"]});
    // A name is taken when it is chosen or typed and Enter pressed; a size the same way.
    OnSignal(FFontName, &QFontComboBox::textActivated, this, [this](const QString& name) {
        // A signal that comes while FFillingFormat is set is dropped, so filling the box does not
        // turn into a change to the objects.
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
    // Registers a command, binds it to AlignObjects and returns its action for the row being
    // built. The bound handler copies the alignment because it outlives this method, while the
    // outer lambda may use references, being called only here.
    const auto align = [&](const QString& name, const QString& caption, const QString& icon, TObjectAlignment how) {
        QAction* command = commands.Add(name, caption, icon);
        commands.Bind(name, [this, how] { AlignObjects(*FDocument, how); });
        return command;
    };
    using enum TObjectAlignment;
    alignment->AddLargeButton(commands["AlignToGridCmd"]);
    // The names need care: "Middle" lines up horizontal centres and "Center", in the next row,
    // vertical ones. The TObjectAlignment value decides what happens, not the caption.
    alignment->AddButtonRow({align("AlignLeftsCmd", tr("Align Left"), "align-start", Lefts),
                             align("AlignMiddlesCmd", tr("Align Middle"), "align-center", HorizontalCentres),
                             align("AlignRightsCmd", tr("Align Right"), "align-end", Rights)});
    alignment->AddButtonRow({align("AlignTopsCmd", tr("Align Top"), "align-top", Tops),
                             align("AlignCentersCmd", tr("Align Center"), "align-middle", VerticalCentres),
                             align("AlignBottomsCmd", tr("Align Bottom"), "align-bottom", Bottoms)});
    alignment->AddButtonRow(
        {align("SpaceHorizontallyCmd", tr("Space Horizontally"), "distribute-horizontal", SpaceHorizontally),
         align("SpaceVerticallyCmd", tr("Space Vertically"), "distribute-vertical", SpaceVertically)});
    // The two centring commands work within the band, as their values say, and not across the page
    // or among the selected objects.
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

// Only arranges commands that exist already and connects nothing, so a new insert button needs its
// command in FCommands first.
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

// Lays out the frame and fill commands and creates FFrameWidth, the one control here that is not a
// command's button.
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
    // No widths are listed here; being editable, the box takes a typed one.
    FFrameWidth->setEditable(true);
    FFrameWidth->setFixedWidth(56);
    FFrameWidth->setAccessibleName(tr("Width"));
    FFrameWidth->setFocusPolicy(Qt::ClickFocus);
    style->AddSmallWidget(FFrameWidth, tr("Width"));
    OnSignal(FFrameWidth, &QComboBox::textActivated, this, [this](const QString& width) {
        // The same guard as for the font boxes: only a width that the user enters reaches Format.
        if (!FFillingFormat)
            Format(TFormatCommand::FrameWidth, {.Text = width});
    });

    TRibbonGroup* fill = format->AddGroup(tr("Fill"));
    fill->AddLargeButton(commands["FillColorCmd"]);
    fill->AddLargeButton(commands["FillStyleCmd"]);
}

// Each button here belongs to a switch that SetSwitch knows by the same name, so renaming a
// command means changing both. AlignToGridCmd is on the Home tab as well; both buttons share one
// action and so show the same state.
void TReportWriterWindow::MakeViewTab(TRibbon& ribbon)
{
    TWriterCommands& commands = *FCommands;
    TRibbonGroup* show = ribbon.AddTab(tr("View"))->AddGroup(tr("Show"));
    // "Guides" is a command without a button.
    for (const char* name : {"ShowGridCmd", "AlignToGridCmd", "ShowRulersCmd", "InspectorTBCmd", "ClassReferenceCmd",
                             "ReportScriptCmd", "ScriptSnippetsCmd"})
        show->AddSmallButton(commands[name]);
}

} // namespace harbane::reports

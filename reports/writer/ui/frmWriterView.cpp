// The report writer's view: the status bar, zoom and units, the switches of the panes and the settings kept from
// one opening to the next.

#include "common/system/keymap/VXActiveKeymap.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/VXLayout.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "common/ui/forms/VXSplitterState.h"
#include "reports/writer/script/ui/frmScriptArea.h"
#include "reports/writer/script/ui/frmScriptEditor.h"
#include "reports/writer/trees/ui/frmDataTree.h"
#include "reports/writer/trees/ui/frmDesignerTrees.h"
#include "reports/writer/ui/frmDesignerRuler.h"
#include "reports/writer/ui/frmDesignerWorkspace.h"
#include "reports/writer/ui/frmObjectInspector.h"
#include "reports/writer/ui/frmReportWriter.h"
#include "reports/writer/ui/frmWriterCommands.h"

#include <QLabel>
#include <QScrollArea>
#include <QSlider>
#include <QSplitter>
#include <QToolButton>

namespace harbane::reports {

namespace {

/// Of the object inspector and the trees, until the user moves their splitters: wide enough for the trees' names
/// three levels deep.
constexpr int DefaultPaneWidth = 230;
/// Of the object inspector when it is switched on.
constexpr int InspectorWidth = 200;

} // namespace

// Builds the status bar and fills the members that other methods write to: FKeys for FollowKeys
// and SetInsertMode, FUnitsPanel for SetUnits. It therefore has to run before any of them, and
// before ApplySettings, which calls SetUnits.
QWidget* TReportWriterWindow::MakeStatusBar()
{
    auto* bar = Named<QWidget>(QStringLiteral("StatusBar"));
    auto* keys = Named<QWidget>(QStringLiteral("StatusKeys"));
    keys->setMinimumWidth(149);
    // The order is fixed: FollowKeys addresses the first three panels as 0, 1 and 2, and
    // SetInsertMode the last as 3.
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
    // A label has no signal for a double click, so the window watches its events.
    FUnitsPanel->installEventFilter(this);
    FStatus = Named<QLabel>(QStringLiteral("Status"));
    FStatus->setMinimumWidth(120);
    FZoomText = Named<QLabel>(QStringLiteral("ZoomText"), QStringLiteral("100%"));
    FZoomText->setMinimumWidth(40);
    FZoomBar = Named<QSlider>(QStringLiteral("ZoomBar"));
    FZoomBar->setOrientation(Qt::Horizontal);
    // The slider counts in whole percent, from a quarter of the size to four times it, while the
    // workspace takes a factor: 150 on the slider becomes Zoom(1.5).
    FZoomBar->setRange(25, 400);
    FZoomBar->setValue(100);
    FZoomBar->setFixedWidth(150);
    FZoomBar->setAccessibleName(tr("Zoom"));
    FZoomBar->setFocusPolicy(Qt::ClickFocus);
    // While FFillingFormat is set the slider is only being brought into line, and its signal must
    // not zoom again.
    OnSignal(FZoomBar, &QSlider::valueChanged, this, [this](int percent) {
        if (!FFillingFormat)
            Zoom(percent / 100.0);
    });
    // Makes one of the two fitting buttons; the flag says whether the whole page or only its width
    // has to fit. It is copied into the click handler, which outlives this method.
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

// Lights the panels of the three lock keys by enabling their labels. The insert panel is left
// alone, since it shows its state by its text.
void TReportWriterWindow::FollowKeys(const TLockKeys& keys)
{
    FKeys[0]->setEnabled(keys.Caps);
    FKeys[1]->setEnabled(keys.Num);
    FKeys[2]->setEnabled(keys.Scroll);
}

// Keeps the flag, the panel and the script editor in step. The editor's property is the opposite
// one, overwrite, hence the negation.
void TReportWriterWindow::SetInsertMode(bool insert)
{
    FInsertMode = insert;
    FKeys[3]->setText(insert ? QStringLiteral("INS") : QStringLiteral("OVR"));
    FScriptArea->Editor().setOverwriteMode(!insert);
}

// The one place where a switch of the view is turned on or off: it updates the setting where there
// is one, the panes or drawing options concerned, and the command's check mark. Names are compared
// as text, so they must match those in FCommands.
void TReportWriterWindow::SetSwitch(const QString& command, bool on)
{
    TDesignPainter::TOptions options = FWorkspace->Options();
    if (command == "ShowGridCmd") {
        FSettings.ShowGrid = options.ShowGrid = on;
    } else if (command == "AlignToGridCmd") {
        FSettings.GridAlign = options.Layout.SnapToGrid = on;
    } else if (command == "ShowGuidesCmd") {
        FSettings.ShowGuides = options.ShowGuides = on;
    } else if (command == "ShowRulersCmd") {
        // Rulers are widgets of their own and no option of the painter, so they are shown and
        // hidden directly.
        FSettings.ShowRulers = on;
        FTopRuler->setVisible(on);
        FLeftRuler->setVisible(on);
    } else if (command == "InspectorTBCmd") {
        FSettings.ShowObjectInspector = on;
        FInspector->setVisible(on);
        // Gives the inspector its 200 and the rest to its neighbour: in a splitter 1000 wide that
        // makes 200 and 800. A splitter narrower than the inspector would give a negative rest, so
        // at least 1 is kept.
        if (on)
            FSplitter->setSizes({InspectorWidth, std::max(1, FSplitter->width() - InspectorWidth)});
        // The inspector edits the script's handlers, so the script's tab comes along.
        if (on && !FSettings.ShowCodeTab)
            SetSwitch(QStringLiteral("ReportScriptCmd"), true);
    } else if (command == "ReportScriptCmd") {
        // The inspector needs the script's tab, so switching the tab off is refused while the
        // inspector is on. The command's check mark is put back, and the return comes before any
        // setting has changed.
        if (!on && FSettings.ShowObjectInspector) {
            MessageDialog(windowTitle(),
                          tr("You cannot disable the script editor when the object inspector window is enabled."), {},
                          TTaskDialogIcon::tiQuestion, TMessageButton::OK, this);
            (*FCommands)[command]->setChecked(true);
            return;
        }
        FSettings.ShowCodeTab = on;
        // The script is on screen and about to lose its tab, so the first page takes its place, or
        // no page if the report has none.
        if (!on && FScriptShown) {
            FScriptShown = false;
            const auto pages = FDocument->Pages();
            FDocument->SetPage(pages.empty() ? nullptr : pages.front());
        }
        // FillTabs reads ShowCodeTab, FScriptShown and the current page, so all three must be
        // settled before it runs.
        FillTabs();
    } else if (command == "ClassReferenceCmd") {
        FSettings.ShowClassReference = on;
        FTrees->DataTree().SetPageVisible(TDataTreePage::Classes, on);
    } else if (command == "ScriptSnippetsCmd") {
        FSettings.ShowCodeSnippets = on;
        FTrees->DataTree().SetPageVisible(TDataTreePage::Snippets, on);
    } else if (command == "DataTreeTBCmd") {
        // The two tree switches act on the panes alone and keep nothing in FSettings;
        // ApplySettings checks both commands each time.
        FTrees->ShowDataTree(on);
    } else if (command == "ReportTreeTBCmd") {
        FTrees->ShowReportTree(on);
    }
    (*FCommands)[command]->setChecked(on);
    FWorkspace->SetOptions(options);
}

// Brings the workspace, the commands' check marks and the panes into line with FSettings. The
// units come after the general options because SetUnits reads those options back and replaces
// their grid.
void TReportWriterWindow::ApplySettings()
{
    TDesignPainter::TOptions options = FWorkspace->Options();
    options.Layout = FSettings.Layout(options.Layout.BandCaption);
    options.ShowGrid = FSettings.ShowGrid;
    options.ShowBandCaptions = FSettings.ShowBandCaptions;
    options.ShowGuides = FSettings.ShowGuides;
    FWorkspace->SetOptions(options);
    // The fields of a band's data set are those of the data sets that the program attaches.
    TDesignerWorkspace::TFieldNames fieldsOf;
    // Without the setting, or without data sets from the host, the function stays empty and no
    // field names are offered.
    if (FSettings.DropFields && FHost.DataSets)
        fieldsOf = [dataSets = FHost.DataSets](const QString& name) {
            QStringList names;
            // The data sets are asked for at each call, so the names are those attached at that
            // moment. The list is kept in a variable because the pointer found in it is used while
            // the fields are read; an unknown name gives an empty list.
            const TDataSetList attached = dataSets();
            if (const TReportDataSet* dataSet = attached.Find(name))
                for (const TReportField& field : dataSet->Fields())
                    names << field.Name;
            return names;
        };
    FWorkspace->SetFieldList(std::move(fieldsOf), FHost.FormSizeFile);
    TWriterCommands& commands = *FCommands;
    commands["ShowGridCmd"]->setChecked(FSettings.ShowGrid);
    commands["AlignToGridCmd"]->setChecked(FSettings.GridAlign);
    commands["ShowGuidesCmd"]->setChecked(FSettings.ShowGuides);
    commands["ShowRulersCmd"]->setChecked(FSettings.ShowRulers);
    FTopRuler->setVisible(FSettings.ShowRulers);
    FLeftRuler->setVisible(FSettings.ShowRulers);
    commands["ReportScriptCmd"]->setChecked(FSettings.ShowCodeTab);
    commands["InspectorTBCmd"]->setChecked(FSettings.ShowObjectInspector);
    FInspector->setVisible(FSettings.ShowObjectInspector);
    if (FSettings.ShowObjectInspector)
        FSettings.ShowCodeTab = true;
    commands["ClassReferenceCmd"]->setChecked(FSettings.ShowClassReference);
    commands["ScriptSnippetsCmd"]->setChecked(FSettings.ShowCodeSnippets);
    FTrees->DataTree().SetPageVisible(TDataTreePage::Classes, FSettings.ShowClassReference);
    FTrees->DataTree().SetPageVisible(TDataTreePage::Snippets, FSettings.ShowCodeSnippets);
    commands["DataTreeTBCmd"]->setChecked(true);
    commands["ReportTreeTBCmd"]->setChecked(true);
    // An invalid colour means that none was chosen, and the workspace then keeps the palette it
    // has.
    if (FSettings.WorkspaceColor.isValid()) {
        QPalette around = FWorkspace->palette();
        around.setColor(QPalette::Mid, FSettings.WorkspaceColor);
        FWorkspace->setPalette(around);
    }
    SetUnits(FSettings.Units);
    Zoom(FSettings.Scale);
    ApplyScriptSettings();
}

// Switches everything that shows or uses units. It leaves FSettings.Units alone, so the pixels of
// a dialog page, set by FillTabs, do not replace the units chosen for report pages.
void TReportWriterWindow::SetUnits(TDesignerUnits units)
{
    FUnits = units;
    FUnitsPanel->setText(UnitsName(units));
    FInspector->SetUnits(units);
    FTopRuler->SetUnits(units);
    FLeftRuler->SetUnits(units);
    // The grid is the one of the units; a dialog's or the data page's has its own.
    TDesignPainter::TOptions options = FWorkspace->Options();
    // GridUnits() answers for the units stored in the settings, so it is asked of a copy that
    // holds the new ones.
    TDesignerSettings grid = FSettings;
    grid.Units = units;
    // Pixels can mean two grids: on a report page it is the one from GridUnits(), elsewhere
    // Grids[3]. With no page at all the cast gives null too, so that counts as elsewhere.
    options.Layout.Grid = units == TDesignerUnits::Pixels && !dynamic_cast<const TReportPage*>(FDocument->Page())
                              ? FSettings.Grids[3]
                              : grid.GridUnits();
    FWorkspace->SetOptions(options);
}

// Takes a factor, where 1.0 is 100%. The setting is not touched here; SaveSettings reads the scale
// back from the workspace.
void TReportWriterWindow::Zoom(qreal scale)
{
    FWorkspace->SetScale(scale);
}

// Zooms so that the page fits the visible area; without a report page nothing happens, as there is
// no paper to measure.
void TReportWriterWindow::FitPage(bool wholePage)
{
    const auto* page = dynamic_cast<const TReportPage*>(FDocument->Page());
    if (!page)
        return;
    const QSizeF paper = page->Paper.PageSize();
    const QSize room = FScroll->viewport()->size();
    // For the whole page the tighter direction decides. With room of 1000 by 700 and paper of 800
    // by 1100, the height gives 680 / 1100 = 0.618 and the width 980 / 800 = 1.225, so 0.618 is
    // taken. For the width alone, 40 is left free instead of 20: 960 / 800 = 1.2.
    const qreal percent = wholePage
                              ? std::min((room.height() - 20) / paper.height(), (room.width() - 20) / paper.width())
                              : (room.width() - 40) / paper.width();
    // Rounded to whole percent, the slider's unit: 0.618 becomes 0.62.
    Zoom(qRound(percent * 100) / 100.0);
    FScroll->setFocus();
}

// Puts the window and its splitters back as SaveSettings left them. The window's size comes first,
// because the splitters divide it.
void TReportWriterWindow::RestorePlaces()
{
    LoadOrSaveFormSizeKey(*this, QStringLiteral("HBReportWriter"), FHost.FormSizeFile, true, true,
                          TSettingsAction::Load);
    // Outer panes first: the inner ones share what those leave.
    SplitterStateEx(*FSplitter, FHost.PreferenceFile, TSettingsAction::Load, {.DefaultPosition = DefaultPaneWidth});
    SplitterStateEx(*FReportTreeSplitter, FHost.PreferenceFile, TSettingsAction::Load,
                    {.DefaultPosition = DefaultPaneWidth});
    // This splitter is measured by its last pane, and SaveSettings must name the same pane or the
    // stored width would be applied to the wrong side.
    SplitterStateEx(*FDataTreeSplitter, FHost.PreferenceFile, TSettingsAction::Load,
                    {.Pane = TSizedPane::Last, .DefaultPosition = DefaultPaneWidth});
    SplitterState(ScriptSplitter(), FHost.PreferenceFile, TSettingsAction::Load);
}

// Stores the window's places first and the settings after them, so the places are kept even when
// one of the early returns below skips the settings.
void TReportWriterWindow::SaveSettings()
{
    LoadOrSaveFormSizeKey(*this, QStringLiteral("HBReportWriter"), FHost.FormSizeFile, true, true,
                          TSettingsAction::Save);
    SplitterState(*FSplitter, FHost.PreferenceFile, TSettingsAction::Save);
    SplitterState(*FReportTreeSplitter, FHost.PreferenceFile, TSettingsAction::Save);
    SplitterState(*FDataTreeSplitter, FHost.PreferenceFile, TSettingsAction::Save, TSizedPane::Last);
    SplitterState(ScriptSplitter(), FHost.PreferenceFile, TSettingsAction::Save);
    // A page of a prepared report is designed under restrictions of its own, which are no settings to keep.
    if (FHost.PreparedPage)
        return;
    // A black workspace keeps nothing: it is how stored settings that went wrong are told apart.
    if (FSettings.WorkspaceColor.isValid() && FSettings.WorkspaceColor.rgb() == QColor(Qt::black).rgb())
        return;
    // The scale lives in the workspace while the window is open, so it is fetched before Save
    // writes the file. A workspace without a chosen colour gets this far too: an invalid QColor
    // also reads as black through rgb(), which is why its validity is tested first.
    FSettings.Scale = FWorkspace->Scale();
    KeepScriptSettings();
    FSettings.Save(FHost.SettingsFile);
}

} // namespace harbane::reports

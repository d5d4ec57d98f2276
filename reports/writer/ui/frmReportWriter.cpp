#include "reports/writer/ui/frmReportWriter.h"

#include "common/ribbon/ui/VXColorPicker.h"
#include "common/ribbon/ui/VXRibbon.h"
#include "common/system/keymap/VXActiveKeymap.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXLayout.h"
#include "common/ui/dialogs/VXFileDialogs.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "common/ui/forms/VXSplitterState.h"
#include "reports/engine/template/uDotMatrix.h"
#include "reports/engine/template/uViews.h"
#include "reports/engine/ui/uPreviewControl.h"
#include "reports/writer/editors/ui/frmObjectEditors.h"
#include "reports/writer/script/ui/frmFindReplace.h"
#include "reports/writer/script/ui/frmScriptArea.h"
#include "reports/writer/script/ui/frmScriptEditor.h"
#include "reports/writer/trees/ui/frmDataTree.h"
#include "reports/writer/trees/ui/frmDesignerTrees.h"
#include "reports/writer/trees/ui/frmReportTree.h"
#include "reports/writer/uDesignCommands.h"
#include "reports/writer/ui/frmDesignerRuler.h"
#include "reports/writer/ui/frmDesignerWorkspace.h"
#include "reports/writer/ui/frmEditPageName.h"
#include "reports/writer/ui/frmObjectInspector.h"
#include "reports/writer/ui/frmWriterCommands.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFontComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSlider>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>

namespace harbane::reports {

namespace {

/// Of the object inspector and the trees, until the user moves their splitters: wide enough for the trees' names
/// three levels deep.
constexpr int DefaultPaneWidth = 230;
/// Of the object inspector when it is switched on.
constexpr int InspectorWidth = 200;

/// F1 in the editors and dialogs that the writer opens shows the writer's help as well. In the writer itself it is
/// the help command's shortcut, which a modal dialog in front of it would block.
class THelpKey : public QObject
{
public:
    THelpKey(QWidget& writer, QAction& help) : QObject(&writer), FWriter(writer), FHelp(help)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || !widget)
            return false;
        const QWidget* window = widget->window();
        if (window == &FWriter)
            return false;
        while (window && window != &FWriter)
            window = window->parentWidget();
        if (!window)
            return false;
        if (FHelp.isEnabled())
            FHelp.trigger();
        return true;
    }

private:
    QWidget& FWriter;
    QAction& FHelp;
};

} // namespace

TReportWriterWindow::TReportWriterWindow(TReportTemplate report, TDesignerHost host, QWidget* owner)
    : TVXForm(owner), FHost(std::move(host)), FDocument(std::make_unique<TDesignDocument>(std::move(report)))
{
    setObjectName(QStringLiteral("ReportWriter"));
    // A designer, not a dialog: Escape belongs to the workspace's tools.
    SetCloseOnEscape(false);
    setWindowTitle(DesignerCaption(FHost));
    SetDefaultSize({1304, 736});
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    FWorkspace = new TDesignerWorkspace(*FDocument);
    FInspector = new TObjectInspector(*FDocument);
    FInspector->setMinimumWidth(100);
    FScroll = new QScrollArea;
    FScroll->setObjectName(QStringLiteral("DesignArea"));
    FScroll->setWidget(FWorkspace);
    FScroll->setWidgetResizable(false);
    FScroll->setBackgroundRole(QPalette::Mid);
    FTopRuler = new TDesignerRuler(Qt::Horizontal, *FWorkspace);
    FLeftRuler = new TDesignerRuler(Qt::Vertical, *FWorkspace);
    FDesignArea = new QWidget;
    auto* design = new QGridLayout(FDesignArea);
    design->setContentsMargins(0, 0, 0, 0);
    design->setSpacing(0);
    design->addWidget(FTopRuler, 0, 1);
    design->addWidget(FLeftRuler, 1, 0);
    design->addWidget(FScroll, 1, 1);
    FScriptArea = MakeScriptArea();
    FCentre = Named<QStackedWidget>(QStringLiteral("Centre"));
    FCentre->addWidget(FDesignArea);
    FCentre->addWidget(FScriptArea);

    FTabs = Named<QTabBar>(QStringLiteral("PageTabs"));
    FTabs->setExpanding(false);
    FTabs->setMovable(true);
    FTabs->setDocumentMode(true);
    FTabs->setContextMenuPolicy(Qt::CustomContextMenu);

    // The inspector at the left edge; beside it the page tabs over the report tree, the page and the data tree. Each
    // pane has a splitter of its own, whose place is kept.
    FTrees = new TDesignerTrees(*FDocument, *FWorkspace, FHost, this);
    const auto splitter = [](const QString& name, QWidget* first, QWidget* last, int stretched) {
        auto* panes = Named<QSplitter>(name);
        panes->addWidget(first);
        panes->addWidget(last);
        panes->setChildrenCollapsible(false);
        panes->setStretchFactor(stretched, 1);
        return panes;
    };
    FDataTreeSplitter = splitter(QStringLiteral("splitterDataTree"), FCentre, &FTrees->DataTree(), 0);
    FReportTreeSplitter = splitter(QStringLiteral("splitterReportTree"), &FTrees->ReportTree(), FDataTreeSplitter, 1);
    auto* middle = new QWidget;
    harbane::SetContent(middle, Column{FTabs, Grow(FReportTreeSplitter)}.Spacing(0).Margins(0));
    FSplitter = splitter(QStringLiteral("splitterObjectInspector"), FInspector, middle, 1);

    MakeCommands();
    BindDialogs();
    BindScriptCommands();
    FRibbon = MakeRibbon();
    new THelpKey(*this, *(*FCommands)["HelpContentsCmd"]);
    SetContent(Column{FRibbon, Grow(FSplitter), MakeStatusBar()}.Spacing(0).Margins(0));

    connect(this, &TVXForm::FirstShown, this, [this] {
        RestorePlaces();
        FWorkspace->setFocus();
    });
    connect(this, &QDialog::finished, this, [this] { RunAction(this, [this] { SaveSettings(); }); });
    SetCloseQuery([this] { return QueryClose(); });

    TDesignDocument* document = FDocument.get();
    connect(document, &TDesignDocument::Changed, this, &TReportWriterWindow::FillTabs);
    connect(document, &TDesignDocument::PageChanged, this, &TReportWriterWindow::FillTabs);
    for (const auto signal :
         {&TDesignDocument::Changed, &TDesignDocument::SelectionChanged, &TDesignDocument::PageChanged})
        connect(document, signal, this, [this] {
            FollowState();
            FollowSelection();
        });
    connect(document, &TDesignDocument::ModifiedChanged, this, &TReportWriterWindow::FollowState);
    connect(FWorkspace, &TDesignerWorkspace::ScaleChanged, this, [this](qreal scale) {
        FZoomText->setText(QString::asprintf("%3d %%", qRound(scale * 100)));
        FFillingFormat = true;
        FZoomBar->setValue(qRound(scale * 100));
        FFillingFormat = false;
    });
    connect(FWorkspace, &TDesignerWorkspace::InsertionEnded, this,
            [this] { (*FCommands)["SelectToolCmd"]->setChecked(FWorkspace->Tool() == TDesignTool::Select); });
    connect(FWorkspace, &TDesignerWorkspace::MenuRequested, this, &TReportWriterWindow::ObjectMenu);
    connect(FWorkspace, &TDesignerWorkspace::Inserted, this, [this](TComponent& object) {
        // A sub-report's editor is its page, which has a tab of its own.
        if (FSettings.EditAfterInsert && !dynamic_cast<TSubreportView*>(&object))
            RunAction(this, [&] {
                auto context = EditorContext();
                EditObject(context, object, this);
            });
    });
    connect(FWorkspace, &TDesignerWorkspace::Pan, this, [this](const QPoint& delta) {
        FScroll->horizontalScrollBar()->setValue(FScroll->horizontalScrollBar()->value() + delta.x());
        FScroll->verticalScrollBar()->setValue(FScroll->verticalScrollBar()->value() + delta.y());
    });
    // The rulers start where the paper's corner is, wherever the page has been scrolled.
    const auto followScroll = [this] {
        const QPoint corner = FWorkspace->mapTo(FScroll, QPoint());
        FTopRuler->SetOffset(corner.x());
        FLeftRuler->SetOffset(corner.y());
    };
    connect(FScroll->horizontalScrollBar(), &QScrollBar::valueChanged, this, followScroll);
    connect(FScroll->verticalScrollBar(), &QScrollBar::valueChanged, this, followScroll);
    connect(FWorkspace, &TDesignerWorkspace::ScaleChanged, this, followScroll);
    FWorkspace->installEventFilter(this);

    // A click on the tab that looks chosen while the script is shown brings its page back too.
    connect(FTabs, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index == FTabs->currentIndex() && FScriptShown && FTabs->tabData(index).value<void*>())
            emit FTabs->currentChanged(index);
    });
    connect(FTabs, &QTabBar::currentChanged, this, [this](int index) {
        if (FFillingTabs || index < 0)
            return;
        if (ScriptRuns()) {
            FillTabs(); // the page stays while a script runs
            return;
        }
        auto* page = static_cast<TPage*>(FTabs->tabData(index).value<void*>());
        if (!page) {
            ShowScript();
            return;
        }
        FScriptShown = false;
        FCentre->setCurrentWidget(FDesignArea);
        // Each page comes back scrolled as it was left.
        if (FDocument->Page())
            FScrollPositions[FDocument->Page()] = {FScroll->horizontalScrollBar()->value(),
                                                   FScroll->verticalScrollBar()->value()};
        FDocument->SetPage(page);
        const QPoint scrolled = FScrollPositions.value(page);
        FScroll->horizontalScrollBar()->setValue(scrolled.x());
        FScroll->verticalScrollBar()->setValue(scrolled.y());
        FollowState();
    });
    connect(FTabs, &QTabBar::customContextMenuRequested, this, &TReportWriterWindow::PageMenu);
    FTabs->installEventFilter(this);

    // Paste follows the system's clipboard once a second, and the status bar the lock keys more often, as the
    // keyboard's lights do.
    auto* ticks = new QTimer(this);
    connect(ticks, &QTimer::timeout, this, [this] {
        FCommands->SetEnabled("PasteCmd",
                              FScriptShown || (FDocument->Page() && TDesignerWorkspace::ClipboardHasObjects()));
    });
    ticks->start(1000);
    auto* keymap = new TActiveKeymap;
    keymap->setParent(this);
    auto* keyTicks = new QTimer(this);
    connect(keyTicks, &QTimer::timeout, this, [this, keymap] { FollowKeys(keymap->LockKeys()); });
    keyTicks->start(250);
    auto* insertKey = new QShortcut(QKeySequence(Qt::Key_Insert), this);
    connect(insertKey, &QShortcut::activated, this, [this] { SetInsertMode(!FInsertMode); });

    FSettings = TDesignerSettings::Load(FHost.SettingsFile);
    ApplySettings();
    FillTabs();
    FollowState();
    FollowSelection();
}

TReportWriterWindow::~TReportWriterWindow()
{
    // The panes hold the document by reference: they go first.
    delete FFind;
    delete FTrees;
    delete FSplitter;
}

TDataTreeForm& TReportWriterWindow::DataTree()
{
    return FTrees->DataTree();
}

bool TReportWriterWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A dragged tab has moved when the mouse lets go: the whole drag is one step. Tabs know their pages by identity,
    // so any tab can be dragged, and the script's tab stays first.
    if (watched == FTabs && event->type() == QEvent::MouseButtonRelease) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                int to = FTabs->currentIndex();
                auto* dragged = static_cast<TPage*>(FTabs->tabData(to).value<void*>());
                const auto pages = FDocument->Pages();
                const auto from = std::ranges::find(pages, dragged);
                const int scriptTabs = FSettings.ShowCodeTab ? 1 : 0;
                to -= scriptTabs;
                if (!dragged || to < 0 || to >= int(pages.size()) || from == pages.end()
                    || *from == pages[size_t(to)]) {
                    FillTabs();
                    return;
                }
                RunAction(this, [&] { MovePage(*FDocument, *dragged, *pages[size_t(to)]); });
            },
            Qt::QueuedConnection);
    }
    if (watched == FUnitsPanel && event->type() == QEvent::MouseButtonDblClick) {
        // Not on a dot-matrix page, whose units are characters.
        if (dynamic_cast<const TReportPage*>(FDocument->Page()) && FUnits != TDesignerUnits::Characters) {
            FSettings.Units = NextUnits(FUnits);
            SetUnits(FSettings.Units);
        }
        return true;
    }
    if (watched == FWorkspace && event->type() == QEvent::Resize) {
        const QPoint corner = FWorkspace->mapTo(FScroll, QPoint());
        FTopRuler->SetOffset(corner.x());
        FLeftRuler->SetOffset(corner.y());
    }
    return TVXForm::eventFilter(watched, event);
}

void TReportWriterWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter in the font size box or on the zoom bar applies what it shows.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (FZoomBar->hasFocus()) {
            Zoom(FZoomBar->value() / 100.0);
            return;
        }
    }
    TVXForm::keyPressEvent(event);
}

void TReportWriterWindow::FollowKeys(const TLockKeys& keys)
{
    FKeys[0]->setEnabled(keys.Caps);
    FKeys[1]->setEnabled(keys.Num);
    FKeys[2]->setEnabled(keys.Scroll);
}

void TReportWriterWindow::SetInsertMode(bool insert)
{
    FInsertMode = insert;
    FKeys[3]->setText(insert ? QStringLiteral("INS") : QStringLiteral("OVR"));
    FScriptArea->Editor().setOverwriteMode(!insert);
}

void TReportWriterWindow::ShowScript()
{
    FScriptShown = true;
    FCentre->setCurrentWidget(FScriptArea);
    FDocument->SetPage(nullptr);
    if (FSettings.ShowCodeTab) {
        FFillingTabs = true;
        FTabs->setCurrentIndex(0);
        FFillingTabs = false;
    }
    FollowState();
}

void TReportWriterWindow::FillTabs()
{
    FFillingTabs = true;
    while (FTabs->count() > 0)
        FTabs->removeTab(0);
    if (FSettings.ShowCodeTab) {
        const int index = FTabs->addTab(tr("Script"));
        FTabs->setTabData(index, QVariant::fromValue<void*>(nullptr));
        if (FScriptShown)
            FTabs->setCurrentIndex(index);
    }
    for (TPage* page : FDocument->Pages()) {
        // A sub-report's page is named after what prints it.
        const TSubreportView* printer = SubreportOf(FDocument->Report(), *page);
        const int index = FTabs->addTab(printer ? printer->Name : page->Name);
        FTabs->setTabData(index, QVariant::fromValue<void*>(page));
        if (page == FDocument->Page())
            FTabs->setCurrentIndex(index);
    }
    if (!FScriptShown && !FDocument->Page())
        FTabs->setCurrentIndex(-1);
    FFillingTabs = false;
    if (FDocument->Page()) {
        FScriptShown = false;
        FCentre->setCurrentWidget(FDesignArea);
        // Each kind of page has its own units.
        SetUnits(dynamic_cast<const TDotMatrixPage*>(FDocument->Page()) ? TDesignerUnits::Characters
                 : dynamic_cast<const TReportPage*>(FDocument->Page())  ? FSettings.Units
                                                                        : TDesignerUnits::Pixels);
    }
}

void TReportWriterWindow::PageMenu(const QPoint& at)
{
    const int index = FTabs->tabAt(at);
    if (index >= 0)
        FTabs->setCurrentIndex(index);
    QMenu menu(this);
    for (const char* name : {"NewPageCmd", "EditPageNameCMD", "DeletePageCmd", "PageSettingsCmd"})
        menu.addAction((*FCommands)[name]);
    menu.exec(FTabs->mapToGlobal(at));
}

void TReportWriterWindow::EditPageName()
{
    TPage* page = FDocument->Page();
    if (!page || !dynamic_cast<TReportPage*>(page) || SubreportOf(FDocument->Report(), *page))
        return;
    if (const std::optional<QString> name = AskPageName(page->Name, this))
        RenamePage(*FDocument, *page, *name);
}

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
        FSettings.ShowRulers = on;
        FTopRuler->setVisible(on);
        FLeftRuler->setVisible(on);
    } else if (command == "InspectorTBCmd") {
        FSettings.ShowObjectInspector = on;
        FInspector->setVisible(on);
        if (on)
            FSplitter->setSizes({InspectorWidth, std::max(1, FSplitter->width() - InspectorWidth)});
        // The inspector edits the script's handlers, so the script's tab comes along.
        if (on && !FSettings.ShowCodeTab)
            SetSwitch(QStringLiteral("ReportScriptCmd"), true);
    } else if (command == "ReportScriptCmd") {
        if (!on && FSettings.ShowObjectInspector) {
            MessageDialog(windowTitle(),
                          tr("You cannot disable the script editor when the object inspector window is enabled."), {},
                          TTaskDialogIcon::tiQuestion, TMessageButton::OK, this);
            (*FCommands)[command]->setChecked(true);
            return;
        }
        FSettings.ShowCodeTab = on;
        if (!on && FScriptShown) {
            FScriptShown = false;
            const auto pages = FDocument->Pages();
            FDocument->SetPage(pages.empty() ? nullptr : pages.front());
        }
        FillTabs();
    } else if (command == "ClassReferenceCmd") {
        FSettings.ShowClassReference = on;
        FTrees->DataTree().SetPageVisible(TDataTreePage::Classes, on);
    } else if (command == "ScriptSnippetsCmd") {
        FSettings.ShowCodeSnippets = on;
        FTrees->DataTree().SetPageVisible(TDataTreePage::Snippets, on);
    } else if (command == "DataTreeTBCmd") {
        FTrees->ShowDataTree(on);
    } else if (command == "ReportTreeTBCmd") {
        FTrees->ShowReportTree(on);
    }
    (*FCommands)[command]->setChecked(on);
    FWorkspace->SetOptions(options);
}

void TReportWriterWindow::ApplySettings()
{
    TDesignPainter::TOptions options = FWorkspace->Options();
    options.Layout = FSettings.Layout(options.Layout.BandCaption);
    options.ShowGrid = FSettings.ShowGrid;
    options.ShowBandCaptions = FSettings.ShowBandCaptions;
    options.ShowGuides = FSettings.ShowGuides;
    FWorkspace->SetOptions(options);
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
    if (FSettings.WorkspaceColor.isValid()) {
        QPalette around = FWorkspace->palette();
        around.setColor(QPalette::Mid, FSettings.WorkspaceColor);
        FWorkspace->setPalette(around);
    }
    SetUnits(FSettings.Units);
    Zoom(FSettings.Scale);
    ApplyScriptSettings();
}

void TReportWriterWindow::SetUnits(TDesignerUnits units)
{
    FUnits = units;
    FUnitsPanel->setText(UnitsName(units));
    FInspector->SetUnits(units);
    FTopRuler->SetUnits(units);
    FLeftRuler->SetUnits(units);
    // The grid is the one of the units; a dialog's or the data page's has its own.
    TDesignPainter::TOptions options = FWorkspace->Options();
    TDesignerSettings grid = FSettings;
    grid.Units = units;
    options.Layout.Grid = units == TDesignerUnits::Pixels && !dynamic_cast<const TReportPage*>(FDocument->Page())
                              ? FSettings.Grids[3]
                              : grid.GridUnits();
    FWorkspace->SetOptions(options);
}

void TReportWriterWindow::Zoom(qreal scale)
{
    FWorkspace->SetScale(scale);
}

void TReportWriterWindow::FitPage(bool wholePage)
{
    const auto* page = dynamic_cast<const TReportPage*>(FDocument->Page());
    if (!page)
        return;
    const QSizeF paper = page->Paper.PageSize();
    const QSize room = FScroll->viewport()->size();
    const qreal percent = wholePage
                              ? std::min((room.height() - 20) / paper.height(), (room.width() - 20) / paper.width())
                              : (room.width() - 40) / paper.width();
    Zoom(qRound(percent * 100) / 100.0);
    FScroll->setFocus();
}

void TReportWriterWindow::RestorePlaces()
{
    LoadOrSaveFormSizeKey(*this, QStringLiteral("HBReportWriter"), FHost.FormSizeFile, true, true,
                          TSettingsAction::Load);
    // Outer panes first: the inner ones share what those leave.
    SplitterStateEx(*FSplitter, FHost.PreferenceFile, TSettingsAction::Load, {.DefaultPosition = DefaultPaneWidth});
    SplitterStateEx(*FReportTreeSplitter, FHost.PreferenceFile, TSettingsAction::Load,
                    {.DefaultPosition = DefaultPaneWidth});
    SplitterStateEx(*FDataTreeSplitter, FHost.PreferenceFile, TSettingsAction::Load,
                    {.Pane = TSizedPane::Last, .DefaultPosition = DefaultPaneWidth});
    SplitterState(ScriptSplitter(), FHost.PreferenceFile, TSettingsAction::Load);
}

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
    FSettings.Scale = FWorkspace->Scale();
    KeepScriptSettings();
    FSettings.Save(FHost.SettingsFile);
}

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
    return MayCloseDesign(
        *FDocument, [this] { return AskToSave(); }, [this] { return Save(); });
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
    FDocument->Load(NewDesign(FWorkspace->Options().Layout.BandCaption));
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

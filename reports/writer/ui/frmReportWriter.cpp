#include "reports/writer/ui/frmReportWriter.h"

#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/VXLayout.h"
#include "common/ui/dialogs/VXFileDialogs.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "common/ui/forms/VXSplitterState.h"
#include "reports/engine/ui/uPreviewControl.h"
#include "reports/writer/script/ui/frmFindReplace.h"
#include "reports/writer/script/ui/frmScriptArea.h"
#include "reports/writer/script/ui/frmScriptEditor.h"
#include "reports/writer/uDesignCommands.h"
#include "reports/writer/uInsertion.h"
#include "reports/writer/ui/frmDesignerWorkspace.h"
#include "reports/writer/ui/frmObjectInspector.h"

#include <QActionGroup>
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

namespace harbane::reports {

namespace {

constexpr std::array ZoomSteps{0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};

} // namespace

TReportWriterWindow::TReportWriterWindow(TReportTemplate report, TDesignerHost host, QWidget* owner)
    : TVXForm(owner), FHost(std::move(host)), FDocument(std::make_unique<TDesignDocument>(std::move(report)))
{
    setObjectName(QStringLiteral("ReportWriter"));
    setWindowTitle(DesignerCaption(FHost));
    SetDefaultSize({1304, 736});
    setSizeGripEnabled(true);

    FWorkspace = new TDesignerWorkspace(*FDocument);
    FInspector = new TObjectInspector(*FDocument);
    FScroll = new QScrollArea;
    FScroll->setObjectName(QStringLiteral("DesignArea"));
    FScroll->setWidget(FWorkspace);
    FScroll->setWidgetResizable(false);
    FScroll->setBackgroundRole(QPalette::Mid);
    FTabs = new QTabBar;
    FTabs->setObjectName(QStringLiteral("PageTabs"));
    FTabs->setExpanding(false);
    FTabs->setMovable(true);
    FTabs->setContextMenuPolicy(Qt::CustomContextMenu);
    FStatus = PlainLabel();
    FStatus->setObjectName(QStringLiteral("Status"));

    auto* splitter = FSplitter = new QSplitter;
    splitter->setObjectName(QStringLiteral("splitterObjectInspector"));
    splitter->addWidget(FInspector);
    splitter->addWidget(MakeCentre());
    splitter->setChildrenCollapsible(false);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 900});
    FInspector->setMinimumWidth(100);

    SetContent(Column{Row{MakeCommands(), MakeFormatting(), Stretch()}, Row{MakeInsertion(), Stretch()}, FTabs,
                      Grow(splitter), FStatus}
                   .Margins(4));
    connect(this, &TVXForm::FirstShown, this, [this] {
        RestorePlaces();
        FWorkspace->setFocus();
    });
    connect(this, &QDialog::finished, this, [this] { RunAction(this, [this] { SaveSettings(); }); });
    SetCloseQuery([this] { return QueryClose(); });

    connect(FDocument.get(), &TDesignDocument::Changed, this, &TReportWriterWindow::FillTabs);
    connect(FDocument.get(), &TDesignDocument::Changed, this, &TReportWriterWindow::FollowState);
    connect(FDocument.get(), &TDesignDocument::SelectionChanged, this, &TReportWriterWindow::FollowState);
    connect(FDocument.get(), &TDesignDocument::SelectionChanged, this, &TReportWriterWindow::FollowSelection);
    connect(FDocument.get(), &TDesignDocument::Changed, this, &TReportWriterWindow::FollowSelection);
    connect(FWorkspace, &TDesignerWorkspace::ScaleChanged, this,
            [this](qreal scale) { FZoomText->setText(QStringLiteral("%1%").arg(qRound(scale * 100))); });
    connect(FWorkspace, &TDesignerWorkspace::InsertionEnded, this, [this] { FSelectTool->setChecked(true); });
    connect(FDocument.get(), &TDesignDocument::ModifiedChanged, this, &TReportWriterWindow::FollowState);
    connect(FDocument.get(), &TDesignDocument::PageChanged, this, &TReportWriterWindow::FillTabs);
    connect(FTabs, &QTabBar::currentChanged, this, [this](int index) {
        if (FFillingTabs || index < 0)
            return;
        if (FScriptArea->Session().IsRunning()) {
            FillTabs(); // the page stays while a script runs
            return;
        }
        if (!FTabs->tabData(index).value<void*>()) {
            FDocument->SetPage(nullptr); // the "Script" tab
            return;
        }
        const auto pages = FDocument->Pages();
        const auto found = std::ranges::find(pages, FTabs->tabData(index).value<void*>());
        if (found != pages.end())
            FDocument->SetPage(*found);
    });
    FSettings = TDesignerSettings::Load(FHost.SettingsFile);
    ApplySettings();
    connect(FTabs, &QTabBar::customContextMenuRequested, this, &TReportWriterWindow::PageMenu);
    // While the script is shown, a click on the tab that is still selected goes back to its page.
    connect(FTabs, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0 && index == FTabs->currentIndex() && !FDocument->Page())
            if (auto* page = static_cast<TPage*>(FTabs->tabData(index).value<void*>()))
                FDocument->SetPage(page);
    });
    FTabs->installEventFilter(this);
    FillTabs();
    FollowState();
    FollowSelection();
}

bool TReportWriterWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A dragged tab has moved when the mouse lets go: the whole drag is one step. Tabs know their pages by identity,
    // so any tab can be dragged.
    if (watched == FTabs && event->type() == QEvent::MouseButtonRelease) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The "Script" tab stays first; a page dropped onto it goes first among the pages.
                const int scriptTabs = FSettings.ShowCodeTab ? 1 : 0;
                const int to = std::max(FTabs->currentIndex() - scriptTabs, 0);
                const auto pages = FDocument->Pages();
                auto* dragged = static_cast<TPage*>(FTabs->tabData(FTabs->currentIndex()).value<void*>());
                const auto from = std::ranges::find(pages, dragged);
                if (to >= int(pages.size()) || from == pages.end() || *from == pages[size_t(to)]) {
                    FillTabs();
                    return;
                }
                RunAction(this, [&] { MovePage(*FDocument, *dragged, *pages[size_t(to)]); });
            },
            Qt::QueuedConnection);
    }
    return TVXForm::eventFilter(watched, event);
}

void TReportWriterWindow::PageMenu(const QPoint& at)
{
    const int index = FTabs->tabAt(at);
    if (index >= 0)
        FTabs->setCurrentIndex(index);
    TPage* page = FDocument->Page();
    QMenu menu(this);
    OnClick(menu.addAction(tr("New Page")), [this] { NewPage(*FDocument); });
    QAction* rename = menu.addAction(tr("Edit Page Name"));
    rename->setEnabled(page != nullptr);
    OnClick(rename, [this, page] { EditPageName(*page); });
    QAction* remove = menu.addAction(tr("Delete Page"));
    remove->setEnabled(page && MayDeletePage(*FDocument, *page));
    OnClick(remove, [this, page] { DeletePage(*FDocument, *page); });
    menu.exec(FTabs->mapToGlobal(at));
}

void TReportWriterWindow::EditPageName(TPage& page)
{
    const TTaskAnswer answer = TaskInputDialog(tr("Page Name"), tr("Page Name"), {}, page.Name, tr("OK"), tr("Cancel"),
                                               {}, TTaskDialogIcon::tiBlank, this);
    if (answer.Button != FirstButton)
        return;
    const QString name = PageNameOf(answer.InputText.trimmed());
    if (name != answer.InputText.trimmed())
        TaskMessage(tr("Invalid Page Name"), tr("The page name cannot contain blank spaces."), {}, {},
                    TTaskDialogIcon::tiError, this);
    RenamePage(*FDocument, page, name);
}

void TReportWriterWindow::ApplySettings()
{
    TDesignPainter::TOptions options = FWorkspace->Options();
    options.Layout = FSettings.Layout(options.Layout.BandCaption);
    options.ShowGrid = FSettings.ShowGrid;
    options.ShowBandCaptions = FSettings.ShowBandCaptions;
    FWorkspace->SetOptions(options);
    FShowGrid->setChecked(FSettings.ShowGrid);
    FSnap->setChecked(FSettings.GridAlign);
    Zoom(FSettings.Scale);
    FScriptArea->SetWatches(FSettings.WatchList);
    FScriptArea->SetScriptFont(FSettings.ScriptFontName, FSettings.ScriptFontSize);
}

void TReportWriterWindow::RestorePlaces()
{
    LoadOrSaveFormSizeKey(*this, QStringLiteral("HBReportWriter"), FHost.FormSizeFile, true, true,
                          TSettingsAction::Load);
    SplitterState(*FSplitter, FHost.PreferenceFile, TSettingsAction::Load);
    SplitterState(FScriptArea->Splitter(), FHost.PreferenceFile, TSettingsAction::Load);
}

void TReportWriterWindow::SaveSettings()
{
    FSettings.Scale = FWorkspace->Scale();
    FSettings.ShowGrid = FShowGrid->isChecked();
    FSettings.GridAlign = FSnap->isChecked();
    FSettings.WatchList = FScriptArea->Watches();
    LoadOrSaveFormSizeKey(*this, QStringLiteral("HBReportWriter"), FHost.FormSizeFile, true, true,
                          TSettingsAction::Save);
    SplitterState(*FSplitter, FHost.PreferenceFile, TSettingsAction::Save);
    SplitterState(FScriptArea->Splitter(), FHost.PreferenceFile, TSettingsAction::Save);
    FSettings.Save(FHost.SettingsFile);
}

TReportWriterWindow::~TReportWriterWindow()
{
    // The panes hold the document by reference: they go first.
    delete FFind;
    delete FCentre;
    delete FInspector;
}

QWidget* TReportWriterWindow::MakeCommands()
{
    auto* bar = new QToolBar;
    bar->setObjectName(QStringLiteral("Commands"));
    QAction* newReport = bar->addAction(Icon("file-earmark"), tr("New Report"));
    OnClick(newReport, [this] { NewReport(); });
    QAction* open = bar->addAction(Icon("folder2-open"), tr("Open..."));
    open->setShortcut(QKeySequence::Open);
    OnClick(open, [this] { Open(); });
    FSave = bar->addAction(Icon("save"), tr("Save"));
    FSave->setShortcut(QKeySequence::Save);
    OnClick(FSave, [this] { Save(); });
    // Only the command that matters most has room for its name; the others show theirs as a tip.
    qobject_cast<QToolButton*>(bar->widgetForAction(FSave))->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addSeparator();
    QAction* preview = bar->addAction(Icon("eye"), tr("Preview"));
    OnClick(preview, [this] { Preview(); });
    FUndo = bar->addAction(Icon("arrow-counterclockwise"), tr("Undo"));
    FUndo->setShortcut(QKeySequence::Undo);
    OnClick(FUndo, [this] { Undo(); });
    FRedo = bar->addAction(Icon("arrow-clockwise"), tr("Redo"));
    FRedo->setShortcut(QKeySequence::Redo);
    OnClick(FRedo, [this] { Redo(); });
    FDelete = bar->addAction(Icon("trash"), tr("Delete"));
    OnClick(FDelete, [this] { DeleteSelection(*FDocument); });
    bar->addSeparator();
    bar->addActions(MakeScriptCommands());
    bar->addSeparator();

    auto* zoomOut = bar->addAction(Icon("zoom-out"), tr("Zoom Out"));
    OnClick(zoomOut, [this] {
        const auto smaller = std::ranges::find_if(ZoomSteps | std::views::reverse,
                                                  [this](qreal step) { return step < FWorkspace->Scale() - 0.001; });
        Zoom(smaller == (ZoomSteps | std::views::reverse).end() ? ZoomSteps.front() : *smaller);
    });
    FZoomText = PlainLabel("100%");
    FZoomText->setObjectName(QStringLiteral("ZoomText"));
    bar->addWidget(FZoomText);
    auto* zoomIn = bar->addAction(Icon("zoom-in"), tr("Zoom In"));
    OnClick(zoomIn, [this] {
        const auto larger =
            std::ranges::find_if(ZoomSteps, [this](qreal step) { return step > FWorkspace->Scale() + 0.001; });
        Zoom(larger == ZoomSteps.end() ? ZoomSteps.back() : *larger);
    });

    return bar;
}

QWidget* TReportWriterWindow::MakeFormatting()
{
    auto* bar = new QToolBar;
    bar->setObjectName(QStringLiteral("Formatting"));
    FFontName = new QFontComboBox;
    FFontName->setObjectName(QStringLiteral("FontName"));
    FFontName->setAccessibleName(tr("Font"));
    FFontName->setMaximumWidth(180);
    bar->addWidget(FFontName);
    FFontSize = new QComboBox;
    FFontSize->setObjectName(QStringLiteral("FontSize"));
    FFontSize->setAccessibleName(tr("Font Size"));
    FFontSize->setEditable(true);
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        FFontSize->addItem(QString::number(size));
    bar->addWidget(FFontSize);
    OnSignal(FFontName, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
        if (!FFillingFormat)
            Format(TFormatCommand::FontName, {.Text = font.family()});
    });
    OnSignal(FFontSize, &QComboBox::textActivated, this, [this](const QString& size) {
        if (!FFillingFormat)
            Format(TFormatCommand::FontSize, {.Text = size});
    });

    const auto toggle = [&](const QString& icon, const QString& text, TFormatCommand command) {
        QAction* action = bar->addAction(Icon(icon), text);
        action->setCheckable(true);
        OnClick(action, [this, action, command] { Format(command, {.Down = action->isChecked()}); });
        return action;
    };
    FBold = toggle("type-bold", tr("Bold"), TFormatCommand::Bold);
    FBold->setShortcut(QKeySequence::Bold);
    FItalic = toggle("type-italic", tr("Italic"), TFormatCommand::Italic);
    FItalic->setShortcut(QKeySequence::Italic);
    FUnderline = toggle("type-underline", tr("Underline"), TFormatCommand::Underline);
    FUnderline->setShortcut(QKeySequence::Underline);
    bar->addSeparator();
    const auto command = [&](const QString& icon, const QString& text, TFormatCommand number) {
        QAction* action = bar->addAction(Icon(icon), text);
        OnClick(action, [this, number] { Format(number, {}); });
    };
    command("text-left", tr("Align Left"), TFormatCommand::AlignLeft);
    command("text-center", tr("Center"), TFormatCommand::AlignCenter);
    command("text-right", tr("Align Right"), TFormatCommand::AlignRight);
    bar->addSeparator();
    command("border-all", tr("All Frame Lines"), TFormatCommand::FrameAll);
    command("border", tr("No Frame"), TFormatCommand::FrameClear);
    return bar;
}

QWidget* TReportWriterWindow::MakeInsertion()
{
    auto* bar = new QToolBar;
    bar->setObjectName(QStringLiteral("Insertion"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FInsertTools = new QActionGroup(bar);
    FSelectTool = bar->addAction(Icon("cursor"), tr("Selection"));
    FSelectTool->setCheckable(true);
    FSelectTool->setChecked(true);
    FInsertTools->addAction(FSelectTool);
    OnClick(FSelectTool, [this] { FWorkspace->StartInsertion(nullptr); });
    const auto object = [&](const QString& icon, const QString& text, const QString& kind) {
        QAction* action = bar->addAction(Icon(icon), text);
        action->setCheckable(true);
        FInsertTools->addAction(action);
        OnClick(action, [this, kind] { FWorkspace->StartInsertion(FindKind(kind)); });
    };
    object("textarea-t", tr("Text Field"), "Memo");
    object("input-cursor-text", tr("System Text"), "SystemText");
    object("image", tr("Picture"), "Picture");
    object("upc", tr("Barcode"), "Barcode");
    object("square", tr("Shapes"), "Shape");

    auto* bands = new QMenu(bar);
    for (int type = 0; type < BandTypeCount; ++type) {
        const TKind& kind = TBand(TBandType(type)).Kind();
        QAction* item = bands->addAction(kind.Caption);
        OnClick(item, [this, type] { InsertBand(*FDocument, TBandType(type), FWorkspace->Options().Layout); });
    }
    connect(bands, &QMenu::aboutToShow, this, [this, bands] {
        const auto* page = dynamic_cast<const TReportPage*>(FDocument->Page());
        const auto items = bands->actions();
        for (int type = 0; type < items.size(); ++type)
            items[type]->setEnabled(page && MayInsertBand(*page, TBandType(type)));
    });
    auto* insertBand = new QToolButton;
    insertBand->setObjectName(QStringLiteral("InsertBand"));
    insertBand->setText(tr("Insert Band"));
    insertBand->setIcon(Icon("view-stacked"));
    insertBand->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    insertBand->setPopupMode(QToolButton::InstantPopup);
    insertBand->setMenu(bands);
    bar->addWidget(insertBand);

    auto* arrange = new QMenu(bar);
    const auto item = [&](const QString& text, std::function<void(TDesignDocument&)> command) {
        OnClick(arrange->addAction(text), [this, command = std::move(command)] { command(*FDocument); });
    };
    using enum TObjectAlignment;
    for (const auto& [text, alignment] : std::initializer_list<std::pair<QString, TObjectAlignment>>{
             {tr("Align Left Edges"), Lefts},
             {tr("Align Right Edges"), Rights},
             {tr("Align Top Edges"), Tops},
             {tr("Align Bottom Edges"), Bottoms},
             {tr("Align Middles"), HorizontalCentres},
             {tr("Align Centers"), VerticalCentres},
             {tr("Center Horizontally"), CentreInBandHorizontally},
             {tr("Center Vertically"), CentreInBandVertically},
             {tr("Space Horizontally"), SpaceHorizontally},
             {tr("Space Vertically"), SpaceVertically},
             {tr("Same Width"), SameWidth},
             {tr("Same Height"), SameHeight}})
        item(text, [alignment](TDesignDocument& document) { AlignObjects(document, alignment); });
    arrange->addSeparator();
    item(tr("Group"), GroupSelection);
    item(tr("Ungroup"), UngroupSelection);
    item(tr("Bring to Front"), BringToFront);
    item(tr("Send to Back"), SendToBack);
    arrange->addSeparator();
    item(tr("Select All"), SelectAll);
    arrange->actions().back()->setShortcut(QKeySequence::SelectAll);
    addActions(arrange->actions());
    auto* arrangeButton = new QToolButton;
    arrangeButton->setObjectName(QStringLiteral("Arrange"));
    arrangeButton->setText(tr("Arrange"));
    arrangeButton->setIcon(Icon("distribute-vertical"));
    arrangeButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    arrangeButton->setPopupMode(QToolButton::InstantPopup);
    arrangeButton->setMenu(arrange);
    bar->addWidget(arrangeButton);
    bar->addSeparator();
    auto* grid = FShowGrid = bar->addAction(Icon("grid-3x3"), tr("Show Grid"));
    grid->setCheckable(true);
    grid->setChecked(FWorkspace->Options().ShowGrid);
    OnClick(grid, [this, grid] {
        auto options = FWorkspace->Options();
        options.ShowGrid = grid->isChecked();
        FWorkspace->SetOptions(options);
    });
    auto* snap = FSnap = bar->addAction(Icon("magnet"), tr("Align to Grid"));
    snap->setCheckable(true);
    snap->setChecked(FWorkspace->Options().Layout.SnapToGrid);
    OnClick(snap, [this, snap] {
        auto options = FWorkspace->Options();
        options.Layout.SnapToGrid = snap->isChecked();
        FWorkspace->SetOptions(options);
    });
    for (QAction* each : {grid, snap})
        qobject_cast<QToolButton*>(bar->widgetForAction(each))->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return bar;
}

void TReportWriterWindow::Format(TFormatCommand command, const TFormatValue& value)
{
    ApplyFormat(*FDocument, command, value, FWorkspace->Sample(), FWorkspace->Options().Layout);
    FollowSelection();
}

void TReportWriterWindow::FollowSelection()
{
    // Shows the font of the one selected object; with none or several the boxes are empty.
    FFillingFormat = true;
    const auto& selection = FDocument->Selection();
    const bool one = selection.size() == 1 && selection.front()->Kind().Find(u"Font.Name");
    const TFont font = one ? selection.front()->EffectiveFont() : TFont();
    FFontName->setCurrentIndex(one ? FFontName->findText(font.Name) : -1);
    // A font that this computer lacks is still the object's.
    FFontName->setEditText(one ? font.Name : QString());
    FFontSize->setEditText(one ? QString::number(font.Size) : QString());
    FBold->setChecked(one && font.Bold);
    FItalic->setChecked(one && font.Italic);
    FUnderline->setChecked(one && font.Underline);
    FFillingFormat = false;
}

void TReportWriterWindow::FillTabs()
{
    FFillingTabs = true;
    while (FTabs->count() > 0)
        FTabs->removeTab(0);
    if (FSettings.ShowCodeTab) {
        FTabs->addTab(Icon("code-slash"), tr("Script"));
        if (!FDocument->Page())
            FTabs->setCurrentIndex(0);
    }
    for (TPage* page : FDocument->Pages()) {
        const int index = FTabs->addTab(page->Name);
        FTabs->setTabData(index, QVariant::fromValue<void*>(page));
        if (page == FDocument->Page())
            FTabs->setCurrentIndex(index);
    }
    FFillingTabs = false;
}

void TReportWriterWindow::FollowState()
{
    FSave->setEnabled(FDocument->IsModified());
    const bool page = FDocument->Page() != nullptr;
    const QTextDocument& script = *FScriptArea->Editor().document();
    FUndo->setEnabled(page ? FDocument->CanUndo() : script.isUndoAvailable());
    FRedo->setEnabled(page ? FDocument->CanRedo() : script.isRedoAvailable());
    const auto& selection = FDocument->Selection();
    FDelete->setEnabled(std::ranges::any_of(
        selection, [](const TComponent* component) { return component->Kind().Family != TFamily::Page; }));
    FStatus->setText(selection.size() == 1 ? selection.front()->Name + ": " + selection.front()->Kind().Caption
                     : selection.empty()   ? QString()
                                           : tr("%n object(s) selected", nullptr, int(selection.size())));
}

void TReportWriterWindow::Zoom(qreal scale)
{
    FWorkspace->SetScale(scale);
}

bool TReportWriterWindow::Save()
{
    bool saved = false;
    const bool ran = RunAction(this, [this, &saved] { saved = SaveDesign(*FDocument, FHost, false); });
    if (ran && !saved)
        InfoMessage(windowTitle(), tr("The report could not be saved. Your changes are still open."), {}, {}, this);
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
    const int answer =
        MessageDialog(windowTitle(), tr("Do you want to save the report changes?"), {}, TTaskDialogIcon::tiQuestion,
                      TMessageButton::Yes | TMessageButton::No | TMessageButton::Cancel, this);
    return answer == FirstButton ? TSaveAnswer::Yes : answer == SecondButton ? TSaveAnswer::No : TSaveAnswer::Cancel;
}

bool TReportWriterWindow::QueryClose()
{
    if (FScriptArea->Session().IsRunning()) {
        InfoMessage(windowTitle(), tr("The script is still running. Stop it before closing the report writer."), {}, {},
                    this);
        return false;
    }
    return MayCloseDesign(
        *FDocument, [this] { return AskToSave(); }, [this] { return Save(); });
}

void TReportWriterWindow::NewReport()
{
    // A save that failed or was cancelled keeps the report that is open.
    if (!MayCloseDesign(
            *FDocument, [this] { return AskToSave(); }, [this] { return Save(); }))
        return;
    FDocument->Load(NewDesign(FWorkspace->Options().Layout.BandCaption));
    FHost.FileName.clear();
    setWindowTitle(DesignerCaption(FHost));
}

void TReportWriterWindow::Open()
{
    const auto fileName = OpenFileDialog(tr("Open Report"), tr("Reports (*.fr3)"), {}, this);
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
    setWindowTitle(DesignerCaption(FHost));
}

} // namespace harbane::reports

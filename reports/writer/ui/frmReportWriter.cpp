/*
 * Assembles the report writer's window around one design document and connects its parts. The
 * constructor builds in stages that lean on each other: workspace and inspector, then script area
 * and trees, then the commands, then the ribbon and status bar. After that, control runs by
 * signals. The document's changes refill the page tabs and refresh the command states, while the
 * workspace reports its scale, insertions, panning and menu requests to the window. The panes
 * borrow the document by reference, so the destructor removes them before the document goes.
 */
#include "reports/writer/ui/frmReportWriter.h"

#include "common/ribbon/ui/VXColorPicker.h"
#include "common/ribbon/ui/VXRibbon.h"
#include "common/system/keymap/VXActiveKeymap.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXLayout.h"
#include "reports/engine/template/uViews.h"
#include "reports/writer/editors/ui/frmObjectEditors.h"
#include "reports/writer/script/ui/frmFindReplace.h"
#include "reports/writer/script/ui/frmScriptArea.h"
#include "reports/writer/trees/ui/frmDataTree.h"
#include "reports/writer/trees/ui/frmDesignerTrees.h"
#include "reports/writer/trees/ui/frmReportTree.h"
#include "reports/writer/ui/frmDesignerRuler.h"
#include "reports/writer/ui/frmDesignerWorkspace.h"
#include "reports/writer/ui/frmObjectInspector.h"
#include "reports/writer/ui/frmWriterCommands.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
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

/// F1 in the editors and dialogs that the writer opens shows the writer's help as well. In the writer itself it is
/// the help command's shortcut, which a modal dialog in front of it would block.
class THelpKey : public QObject
{
public:
    // Being a child of the writer, the filter is deleted with it, and Qt then takes it off the
    // application.
    THelpKey(QWidget& writer, QAction& help) : QObject(&writer), FWriter(writer), FHelp(help)
    {
        // A filter on the application sees a key before the widget it is meant for, even in a
        // modal dialog.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter runs for each event of the application, so the cheapest test comes first.
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Qt also delivers a key press to the native window object, which is no widget; the cast
        // drops that one, so a single press is not handled twice.
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || !widget)
            return false;
        const QWidget* window = widget->window();
        // Left to the help command's own shortcut.
        if (window == &FWriter)
            return false;
        // Climbs from window to owner. A dialog opened by another dialog of the writer still ends
        // at the writer; a window that belongs elsewhere runs out of parents and ends at null.
        while (window && window != &FWriter)
            window = window->parentWidget();
        if (!window)
            return false;
        if (FHelp.isEnabled())
            FHelp.trigger();
        // The key is used up even while help is disabled, so the dialog does not act on it either.
        return true;
    }

private:
    QWidget& FWriter;
    QAction& FHelp;
};

} // namespace

// The widgets are made without a parent; the layouts, splitters and scroll area that take them in
// become their owners.
TReportWriterWindow::TReportWriterWindow(TReportTemplate report, TDesignerHost host, QWidget* owner)
    : TVXForm(owner), FHost(std::move(host)), FDocument(std::make_unique<TDesignDocument>(std::move(report)))
{
    setObjectName(QStringLiteral("ReportWriter"));
    // A designer, not a dialog: Escape belongs to the workspace's tools.
    SetCloseOnEscape(false);
    // Reads the member, since the parameter `host` has been moved from by now.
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
    // The workspace keeps its own size and is scrolled, instead of being stretched to the visible
    // area.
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
    // MakeScriptArea connects to FInspector, so the inspector has to exist already.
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
    // `stretched` is the index of the pane that takes up extra room. With 0 for splitterDataTree,
    // a wider window widens the centre and leaves the data tree's width alone.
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

    // The order matters: the bindings and the help key look commands up in FCommands, and
    // BindScriptCommands also needs the find form and the data tree made above.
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
    // `finished` comes whether the dialog was accepted or rejected, so the settings are saved
    // either way.
    connect(this, &QDialog::finished, this, [this] { RunAction(this, [this] { SaveSettings(); }); });
    SetCloseQuery([this] { return QueryClose(); });

    TDesignDocument* document = FDocument.get();
    // Qt calls slots in the order they were connected, so the tabs are filled again before the
    // states below are refreshed.
    connect(document, &TDesignDocument::Changed, this, &TReportWriterWindow::FillTabs);
    connect(document, &TDesignDocument::PageChanged, this, &TReportWriterWindow::FillTabs);
    for (const auto signal :
         {&TDesignDocument::Changed, &TDesignDocument::SelectionChanged, &TDesignDocument::PageChanged})
        connect(document, signal, this, [this] {
            FollowState();
            FollowSelection();
        });
    connect(document, &TDesignDocument::ModifiedChanged, this, &TReportWriterWindow::FollowState);
    // A scale of 0.756 gives 76 on the bar and " 76 %" in the text. The flag is up while the bar
    // is set from code, which lets a handler tell this from the user's drag.
    connect(FWorkspace, &TDesignerWorkspace::ScaleChanged, this, [this](qreal scale) {
        FZoomText->setText(QString::asprintf("%3d %%", qRound(scale * 100)));
        FFillingFormat = true;
        FZoomBar->setValue(qRound(scale * 100));
        FFillingFormat = false;
    });
    // A placed object leaves "Selection" down, unless "Edit Text" was, which goes on editing.
    connect(FWorkspace, &TDesignerWorkspace::InsertionEnded, this, [this] {
        // Triggering the command moves the check mark as well as the tool.
        if (FWorkspace->Tool() != TDesignTool::Text)
            (*FCommands)["SelectToolCmd"]->trigger();
    });
    connect(FWorkspace, &TDesignerWorkspace::MenuRequested, this, &TReportWriterWindow::ObjectMenu);
    connect(FWorkspace, &TDesignerWorkspace::Inserted, this, [this](TComponent& object) {
        // A sub-report's editor is its page, which has a tab of its own.
        if (FSettings.EditAfterInsert && !dynamic_cast<TSubreportView*>(&object))
            RunAction(this, [&] {
                auto context = EditorContext();
                EditObject(context, object, this);
            });
    });
    // Moving the bars also moves the rulers, through followScroll below. The bars keep the sum
    // within their range.
    connect(FWorkspace, &TDesignerWorkspace::Pan, this, [this](const QPoint& delta) {
        FScroll->horizontalScrollBar()->setValue(FScroll->horizontalScrollBar()->value() + delta.x());
        FScroll->verticalScrollBar()->setValue(FScroll->verticalScrollBar()->value() + delta.y());
    });
    // The rulers start where the paper's corner is, wherever the page has been scrolled.
    const auto followScroll = [this] {
        // The corner is measured from the scroll area, so scrolling 200 pixels to the right makes
        // x 200 smaller, usually negative.
        const QPoint corner = FWorkspace->mapTo(FScroll, QPoint());
        FTopRuler->SetOffset(corner.x());
        FLeftRuler->SetOffset(corner.y());
    };
    connect(FScroll->horizontalScrollBar(), &QScrollBar::valueChanged, this, followScroll);
    connect(FScroll->verticalScrollBar(), &QScrollBar::valueChanged, this, followScroll);
    connect(FWorkspace, &TDesignerWorkspace::ScaleChanged, this, followScroll);
    // A resize can move the paper's corner without changing a scroll bar's value; eventFilter sets
    // the rulers for that case.
    FWorkspace->installEventFilter(this);

    ConnectTabs();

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

    // Comes after the connections and widgets that the settings touch. The three calls that follow
    // fill the window once by hand, as the document has not signalled a change yet.
    FSettings = TDesignerSettings::Load(FHost.SettingsFile);
    ApplySettings();
    FillTabs();
    FollowState();
    FollowSelection();
}

// Members are destroyed before the base class deletes the child widgets, so without these deletes
// the panes would outlive FDocument. FFind goes before FSplitter because it works on the script
// editor inside it.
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
    // The filter sees the release before the tab bar does. Queuing the call lets the bar finish
    // its drag first.
    if (watched == FTabs && event->type() == QEvent::MouseButtonRelease)
        QMetaObject::invokeMethod(
            this, [this] { MoveDraggedTab(); }, Qt::QueuedConnection);
    if (watched == FUnitsPanel && event->type() == QEvent::MouseButtonDblClick) {
        // Not on a dot-matrix page, whose units are characters.
        if (dynamic_cast<const TReportPage*>(FDocument->Page()) && FUnits != TDesignerUnits::Characters) {
            // Steps on from the units in use and puts the choice in the settings too.
            FSettings.Units = NextUnits(FUnits);
            SetUnits(FSettings.Units);
        }
        // The double click is used up even where the units stay as they are.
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
        // Returning here keeps Enter from the dialog's base class, which would press a default
        // button.
        if (FZoomBar->hasFocus()) {
            // The bar counts in per cent: 150 becomes a scale of 1.5.
            Zoom(FZoomBar->value() / 100.0);
            return;
        }
    }
    TVXForm::keyPressEvent(event);
}

} // namespace harbane::reports

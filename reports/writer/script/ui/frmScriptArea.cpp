/*
 * Joins the script editor, the debugging session and the watch list, and keeps the document's
 * script equal to the editor's text. Edits flow to the document through textChanged, and a script
 * that differs comes back through FollowDocument, with FLoading set so that it is not written
 * back. A debugging command compiles the script if no run is under way, hands the breakpoints to
 * the session and lets FPreview lay out the report under the debugger. Changes of the session's
 * state come back to FollowSession, which marks the paused line, enables the commands and
 * evaluates the watches again. Compile errors and script errors of a run are shown at their place
 * in the editor.
 */
#include "reports/writer/script/ui/frmScriptArea.h"

#include "common/system/VXFiles.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/VXLayout.h"
#include "reports/engine/prepare/uReportScript.h"
#include "reports/writer/script/uScriptHandlers.h"
#include "reports/writer/script/ui/frmEvaluate.h"
#include "reports/writer/script/ui/frmScriptEditor.h"
#include "reports/writer/uDesignDocument.h"
#include "reports/writer/ui/uPaneButtons.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace harbane::reports {

TScriptArea::TScriptArea(TDesignDocument& document, TPreview preview, QWidget* parent)
    : QWidget(parent),
      FDocument(document),
      FPreview(std::move(preview)),
      FEditor(new TScriptEditor),
      FSplitter(Named<QSplitter>("SplitterCode", Qt::Vertical)),
      FCaret(PlainLabel()),
      FWatches(Named<QTreeWidget>("WatchList"))
{
    setObjectName(QStringLiteral("ScriptArea"));
    FCaret->setObjectName(QStringLiteral("CaretPlace"));
    FEditor->SetReport(&FDocument.Report());

    QWidget* below = MakeWatches();
    FSplitter->addWidget(FEditor);
    FSplitter->addWidget(below);
    FSplitter->setChildrenCollapsible(false);
    FSplitter->setStretchFactor(0, 1);
    FSplitter->setSizes({400, 120});
    below->setMinimumHeight(60);
    SetContent(this, Column{MakeToolBar(), Grow(FSplitter)}.Margins(0).Spacing(0));

    connect(FEditor, &QPlainTextEdit::textChanged, this, [this] {
        // While FollowDocument loads a script the text came from the document, so it is not sent
        // back there.
        if (!FLoading)
            FDocument.SetScript(FEditor->toPlainText());
    });
    connect(FEditor, &QPlainTextEdit::cursorPositionChanged, this, &TScriptArea::FollowCaret);
    connect(FEditor, &TScriptEditor::BreakpointClicked, this, [this](int line) { ToggleBreakpoint(line); });
    connect(&FSession, &TScriptSession::StateChanged, this, &TScriptArea::FollowSession);
    connect(&FDocument, &TDesignDocument::Changed, this, &TScriptArea::FollowDocument);
    // The first state is fetched by hand, as no signal has come yet. FollowSession uses the
    // actions that MakeToolBar creates, so these calls have to come after the layout above.
    FollowDocument();
    FollowCaret();
    FollowSession();
}

TScriptArea::~TScriptArea() = default;

namespace {

/// Shows the captions beside the icons while there is room for them all, and the icons alone, whose tips still name
/// them, in a narrower pane: beside the inspector and both trees at 1024 pixels.
class TFittingCaptions : public QObject
{
public:
    // The bar is the parent and so owns the filter, which needs no pointer kept elsewhere.
    explicit TFittingCaptions(QToolBar& bar) : QObject(&bar), FBar(bar) { bar.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Resize)
            return false;
        // The width needed is measured while the captions are shown, because the hint of a bar
        // with icons alone is smaller. If 620 was measured, a bar of 500 drops the captions and
        // gets them back when it reaches 620 again.
        if (FBar.toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            FWide = FBar.sizeHint().width();
        const Qt::ToolButtonStyle style = FBar.width() >= FWide ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly;
        if (style != FBar.toolButtonStyle())
            FBar.setToolButtonStyle(style);
        // The event is just watched; the bar still has to handle its own resizing.
        return false;
    }

private:
    QToolBar& FBar;
    int FWide = 0;
};

} // namespace

QWidget* TScriptArea::MakeToolBar()
{
    auto* bar = Named<QToolBar>("Scripting");
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Small icons leave room for every caption beside a 1024-pixel screen's inspector.
    bar->setIconSize({16, 16});
    // White like the editor below it, in every theme, and so with dark captions. A style sheet would hand its buttons
    // the program's colours again, light ones in a dark theme, so the palette alone does it.
    bar->setAutoFillBackground(true);
    QPalette colours = bar->palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
        colours.setColor(role, Qt::white);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        colours.setColor(role, Qt::black);
        colours.setColor(QPalette::Disabled, role, Qt::gray);
    }
    bar->setPalette(colours);
    new TFittingCaptions(*bar);
    const auto command = [&](const QString& icon, const QString& text, const QKeySequence& key,
                             std::function<void()> action) {
        QAction* item = bar->addAction(Icon(icon), text);
        item->setShortcut(key);
        item->setShortcutContext(Qt::WindowShortcut);
        OnClick(item, std::move(action));
        return item;
    };
    // The engine knows one language, so the list of languages has nothing to choose and is not shown.
    auto* languages = Named<QComboBox>("ScriptLanguage");
    languages->addItem(ScriptLanguage);
    languages->setAccessibleName(tr("Script Language:"));
    bar->addWidget(languages)->setVisible(false);
    // F4, F5, F7, F8 and Ctrl+F7 are the page's keys too; they debug only while the script is shown.
    const auto scriptShown = [this] { return FDocument.Page() == nullptr; };
    // Has no test for the script being shown, so F9 starts a run from a page as well.
    FRun = command("play-fill", tr("Run Script"), Qt::Key_F9,
                   [this] { Start([this](const TScriptSession::TRun& run) { FSession.Run(run); }); });
    FRunToCursor = command("skip-end-fill", tr("Run To Cursor"), Qt::Key_F4, [this, scriptShown] {
        if (scriptShown())
            Start([this](const TScriptSession::TRun& run) { FSession.RunToLine(FEditor->CaretLine(), run); });
    });
    FStep = command("arrow-return-right", tr("Step Thru Script"), Qt::Key_F7, [this, scriptShown] {
        if (scriptShown())
            Start([this](const TScriptSession::TRun& run) { FSession.Step(run); });
    });
    // F8 steps as F7 does.
    FStepAgain = new QAction(this);
    // This action stays enabled throughout. Triggering FStep while it is disabled does nothing, so
    // F8 obeys the same state as F7.
    FStepAgain->setShortcut(Qt::Key_F8);
    connect(FStepAgain, &QAction::triggered, FStep, &QAction::trigger);
    FStop = command("stop-fill", tr("Stop Script"), Qt::CTRL | Qt::Key_F2, [this] { FSession.Stop(); });
    FEvaluate = command("calculator", tr("Evaluate"), Qt::CTRL | Qt::Key_F7, [this, scriptShown] {
        if (scriptShown())
            Evaluate();
    });
    FBreakpoint = command("record-circle", tr("Set BreakPoint"), Qt::Key_F5, [this, scriptShown] {
        if (scriptShown())
            ToggleBreakpoint(FEditor->CaretLine());
    });
    return bar;
}

QWidget* TScriptArea::MakeWatches()
{
    FWatches->setColumnCount(2);
    FWatches->setHeaderLabels({tr("Watch"), tr("Value")});
    FWatches->setRootIsDecorated(false);
    FWatches->setAccessibleName(tr("Watch list"));
    FWatches->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    FWatches->header()->resizeSection(0, 220);
    FWatches->setFont(QFont(QStringLiteral("Open Sans"), 10));
    FWatches->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    connect(FWatches, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int column) {
        // A new expression in the first column needs a new value. Changes made by the code itself
        // under FLoading are passed over, or filling the list would evaluate it again and again.
        if (column == 0 && !FLoading)
            UpdateWatches();
    });

    auto* add = PaneButton("AddWatch", "plus-lg", tr("Add Watch"));
    auto* remove = PaneButton("DeleteWatch", "trash", tr("Delete Watch"));
    OnClick(add, [this] { AddWatch(); });
    OnClick(remove, [this] { DeleteWatch(); });
    auto* deleteKey = new QAction(FWatches);
    deleteKey->setShortcut(QKeySequence::Delete);
    // Delete removes a watch only while the list itself has the focus. During the editing of an
    // expression the focus is in the cell's line edit, where the key deletes text.
    deleteKey->setShortcutContext(Qt::WidgetShortcut);
    connect(deleteKey, &QAction::triggered, this, &TScriptArea::DeleteWatch);
    FWatches->addAction(deleteKey);

    auto* box = new QWidget;
    SetContent(box,
               Column{Row{FCaret, Stretch(), add, remove}.Margins({6, 0, 0, 0}), Grow(FWatches)}.Margins(0).Spacing(0));
    return box;
}

QList<QAction*> TScriptArea::Commands() const
{
    return {FRun, FRunToCursor, FStep, FStepAgain, FStop, FEvaluate, FBreakpoint};
}

void TScriptArea::ToggleBreakpoint(int line)
{
    FEditor->ToggleBreakpoint(line);
    // A run that waits stops at the new ones too, as far as its script is still the editor's.
    if (FSession.IsRunning())
        if (const auto script = Compiled())
            PassBreakpoints(*script);
}

void TScriptArea::PassBreakpoints(const TScript& script)
{
    // The session receives the lines that StoppingLines works out from the compiled script and the
    // marks, not the editor's marks as they are. It has to be called again when either changes.
    FSession.SetBreakpoints(StoppingLines(script, FEditor->blockCount(), FEditor->Breakpoints()));
}

void TScriptArea::Start(const std::function<void(const TScriptSession::TRun&)>& command)
{
    // A run that is already under way keeps the script it was started with, so nothing is compiled
    // again. If a new script does not compile, the command is not carried out; Compiled has then
    // shown the error.
    if (!FSession.IsRunning()) {
        const auto script = Compiled();
        if (!script)
            return;
        PassBreakpoints(*script);
    }
    // The session gets a function that performs the whole run: it lays the report out with the
    // session's debugger and afterwards shows an error of the script, if there was one.
    command([this](TDebugger& debugger) { ShowScriptError(FPreview(&debugger)); });
}

bool TScriptArea::ContinueIfPaused()
{
    if (FSession.State() != TScriptSession::TState::Paused)
        return false;
    // The run was started earlier and is merely waiting, so there is no new one to pass and an
    // empty function will do.
    FSession.Run({});
    return true;
}

bool TScriptArea::CheckScript()
{
    return Compiled().has_value();
}

std::optional<TScript> TScriptArea::Compiled()
{
    // CompileScript reads the report and not the editor, so the report must have the current text
    // first.
    FDocument.SetScript(FEditor->toPlainText());
    try {
        return CompileScript(FDocument.Report());
    } catch (const EScriptError& error) {
        emit ShowScript();
        FEditor->ShowError(error.Position(), error.Reason());
    }
    return std::nullopt;
}

void TScriptArea::ShowScriptError(const TPrepareResult& result)
{
    if (result.Outcome != TPrepareOutcome::Failed)
        return;
    // Errors without a place in the script are passed over. Of the others the first is shown and
    // the rest are left out, as the editor has one error label.
    for (const TReportError& error : result.Errors)
        if (const auto position = error.ScriptPosition) {
            emit ShowScript();
            FEditor->ShowError(*position, error.Message);
            return;
        }
}

bool TScriptArea::GoToHandler(const QString& name, const std::function<void()>& placed)
{
    // A script of nothing but white space is replaced by the empty program, so that HandlerEdit
    // has something to insert into.
    if (FEditor->toPlainText().trimmed().isEmpty())
        FEditor->setPlainText(EmptyScript);
    THandlerEdit edit;
    try {
        edit = HandlerEdit(FEditor->toPlainText(), name);
    } catch (const EScriptError& error) {
        emit ShowScript();
        FEditor->ShowError(error.Position(), error.Reason());
        return false;
    }
    // A negative offset means that the handler is there already and the text stays unchanged.
    if (edit.InsertAt >= 0) {
        // Through the editor, so that its own Undo takes the handler away again.
        QTextCursor cursor(FEditor->document());
        cursor.setPosition(int(edit.InsertAt));
        cursor.insertText(edit.Text);
    }
    if (placed)
        placed();
    emit ShowScript();
    const QTextBlock body = FEditor->document()->findBlockByNumber(edit.Body.Line - 1);
    QTextCursor caret(body);
    caret.movePosition(QTextCursor::EndOfBlock);
    FEditor->setTextCursor(caret);
    FEditor->centerCursor();
    FEditor->setFocus();
    return true;
}

QStringList TScriptArea::Watches() const
{
    QStringList expressions;
    for (int row = 0; row < FWatches->topLevelItemCount(); ++row)
        if (const QString text = FWatches->topLevelItem(row)->text(0).trimmed(); !text.isEmpty())
            expressions.append(text);
    return expressions;
}

void TScriptArea::SetWatches(const QStringList& expressions)
{
    // Keeps itemChanged from evaluating the list for each row added; the one call of UpdateWatches
    // at the end does it for all rows.
    FLoading = true;
    FWatches->clear();
    for (const QString& expression : expressions) {
        auto* item = new QTreeWidgetItem(FWatches, {expression});
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    FLoading = false;
    UpdateWatches();
}

void TScriptArea::SetScriptFont(const QString& name, int size)
{
    // A size of zero or less, as when none was chosen, becomes 10 points.
    QFont font(name, size > 0 ? size : 10);
    // A font that this computer lacks gives way to another of fixed width.
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    FEditor->setFont(font);
}

void TScriptArea::LoadScriptFile(const QString& fileName)
{
    // The text goes in as an edit, without FLoading, so textChanged passes it on to the document.
    // The file is read first, so a failure leaves the editor's text alone.
    FEditor->setPlainText(QString::fromUtf8(ReadFileBytes(fileName)));
}

void TScriptArea::SaveScriptFile(const QString& fileName) const
{
    WriteFileAtomically(fileName, FEditor->toPlainText().toUtf8(), TFileAccess::Ordinary);
}

void TScriptArea::FollowSession()
{
    // Three states decide the buttons. With no run the starting commands are enabled and Stop is
    // not; during a run that is not paused just Stop is; at a pause all four are.
    const auto paused = FSession.PausedAt();
    const bool running = FSession.IsRunning();
    FEditor->SetPausedLine(paused ? std::optional(paused->Line) : std::nullopt);
    // While a run is paused, the next command lets it go on.
    FRun->setEnabled(!running || paused);
    FRunToCursor->setEnabled(!running || paused);
    FStep->setEnabled(!running || paused);
    FStop->setEnabled(running);
    if (paused) {
        emit ShowScript();
        FEditor->setFocus();
    }
    UpdateWatches();
}

void TScriptArea::FollowDocument()
{
    // Another report was loaded; an undo on a page leaves the script alone.
    if (FDocument.Report().Script == FEditor->toPlainText())
        return;
    // Without the flag, textChanged would hand the document its own script back as if the user had
    // typed it.
    FLoading = true;
    FEditor->Load(FDocument.Report().Script);
    FLoading = false;
}

void TScriptArea::FollowCaret()
{
    FCaret->setText(tr("Line#: %1   Char#: %2").arg(FEditor->CaretLine()).arg(FEditor->CaretColumn()));
}

void TScriptArea::UpdateWatches()
{
    FLoading = true;
    for (int row = 0; row < FWatches->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = FWatches->topLevelItem(row);
        // Writing the value emits itemChanged too, which is why FLoading is set around the loop.
        item->setText(1, FSession.WatchText(item->text(0).trimmed()));
    }
    FLoading = false;
}

void TScriptArea::AddWatch()
{
    const QString selected = FEditor->textCursor().selectedText().trimmed();
    auto* item = new QTreeWidgetItem(FWatches, {selected});
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    FWatches->setCurrentItem(item);
    // Without a selection the new row opens for typing, and the end of that edit evaluates it
    // through itemChanged. A selected expression is complete, so its value is fetched at once.
    if (selected.isEmpty())
        FWatches->editItem(item, 0);
    else
        UpdateWatches();
}

void TScriptArea::DeleteWatch()
{
    // Deleting an item also takes it out of the tree. With no current item the pointer is null and
    // nothing happens.
    delete FWatches->currentItem();
}

void TScriptArea::Evaluate()
{
    const QString selected = FEditor->textCursor().selectedText().trimmed();
    TEvaluateForm::Open(FSession, selected, this);
}

} // namespace harbane::reports

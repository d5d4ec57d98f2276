#pragma once

#include "reports/engine/prepare/uPrepare.h"
#include "reports/writer/script/uScriptSession.h"

#include <QWidget>

class QLabel;
class QSplitter;
class QTreeWidget;

namespace harbane::reports {

class TDesignDocument;
class TScriptEditor;

/// What the report writer shows in place of a page while the script is shown: the "Scripting" tool bar, the script
/// editor, the caret's place and the watch list. It keeps the document's script as the editor has it, and runs the
/// script under the debugger.
class TScriptArea : public QWidget
{
    Q_OBJECT

public:
    /// Lays the design out, with the debugger when there is one, and shows the pages or the errors; returns what came
    /// of it. The window does this, as for "Preview".
    using TPreview = std::function<TPrepareResult(TDebugger* debugger)>;

    TScriptArea(TDesignDocument& document, TPreview preview, QWidget* parent = nullptr);
    ~TScriptArea() override;

    TScriptEditor& Editor() { return *FEditor; }
    TScriptSession& Session() { return FSession; }
    /// The editor above, the caret's place and the watch list below: "SplitterCode".
    QSplitter& Splitter() { return *FSplitter; }
    /// Run, step, run to the cursor, stop, evaluate and breakpoints, with their keys. The window adds them to itself
    /// so that the keys work wherever the focus is.
    QList<QAction*> Commands() const;

    /// For "Preview": true when a paused run was let go on instead, which then shows the preview itself.
    bool ContinueIfPaused();
    /// Compiles the script as a run would. An error is shown at its place in the editor, and the result is false.
    bool CheckScript();
    /// Shows the first error of a run that names a place in the script.
    void ShowScriptError(const TPrepareResult& result);

    /// Shows the handler's body, adding the handler before the main block when the script lacks it. False when the
    /// script does not compile, which is then shown at its error. `placed` runs once the handler is sure to be there,
    /// while the page is still shown.
    bool GoToHandler(const QString& name, const std::function<void()>& placed = {});

    QStringList Watches() const;
    void SetWatches(const QStringList& expressions);
    void SetScriptFont(const QString& name, int size);

    // "Open Script" and "Save Script". Both throw EFileError.
    void LoadScriptFile(const QString& fileName);
    void SaveScriptFile(const QString& fileName) const;

signals:
    /// The script must be shown, for an error or a pause.
    void ShowScript();

private:
    QWidget* MakeToolBar();
    QWidget* MakeWatches();
    void ToggleBreakpoint(int line);
    /// Compiles the script; none when it does not compile, which is then shown at its error.
    std::optional<TScript> Compiled();
    void PassBreakpoints(const TScript& script);
    void Start(const std::function<void(const TScriptSession::TRun&)>& command);
    void FollowSession();
    void FollowDocument();
    void FollowCaret();
    void UpdateWatches();
    void AddWatch();
    void DeleteWatch();
    void Evaluate();

    TDesignDocument& FDocument;
    TPreview FPreview;
    TScriptSession FSession;
    TScriptEditor* FEditor;
    QSplitter* FSplitter;
    QLabel* FCaret;
    QTreeWidget* FWatches;
    QAction* FRun = nullptr;
    QAction* FRunToCursor = nullptr;
    QAction* FStep = nullptr;
    QAction* FStepAgain = nullptr;
    QAction* FStop = nullptr;
    QAction* FEvaluate = nullptr;
    QAction* FBreakpoint = nullptr;
    bool FLoading = false;
};

} // namespace harbane::reports

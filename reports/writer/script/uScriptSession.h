#pragma once

#include "reports/engine/script/uDebugger.h"
#include "reports/engine/script/uScript.h"

#include <QElapsedTimer>
#include <QObject>

class QEventLoop;

namespace harbane::reports {

/// A run of the report's script under the debugger, as the script area drives it: "Run Script", "Step Thru Script",
/// "Run To Cursor" and "Stop Script". While the script is paused the program goes on taking input in a local event
/// loop, so the user can look at the watch list, evaluate and give the next command.
///
/// The run lays the report out, which the caller does on a copy of the design: what the user changes while it is
/// paused cannot pull the template away from under it.
class TScriptSession : public QObject
{
    Q_OBJECT

public:
    enum class TState { Idle, Running, Paused };
    /// Lays the report out with the debugger attached, and shows what came of it.
    using TRun = std::function<void(TDebugger& debugger)>;

    explicit TScriptSession(QObject* parent = nullptr);
    ~TScriptSession() override;

    TState State() const { return FState; }
    bool IsRunning() const { return FState != TState::Idle; }
    /// Where the script waits; none unless paused.
    std::optional<TSourcePosition> PausedAt() const;

    const QSet<int>& Breakpoints() const { return FDebugger.Breakpoints(); }
    void ToggleBreakpoint(int line);
    void SetBreakpoints(QSet<int> lines);

    /// Starts a run, or lets the paused one go on, to the next breakpoint.
    void Run(const TRun& run);
    /// Starts a run that pauses before its first statement, or lets the paused one take one statement.
    void Step(const TRun& run);
    /// Like Run, but pauses at that line too.
    void RunToLine(int line, const TRun& run);
    /// Ends the run with the script's next statement; a loop that never ends is stopped as well.
    void Stop();

    /// The value where the script waits, with the routine's own variables in sight. Throws EError.
    TValue Evaluate(const QString& expression);
    /// For the watch list: the value as text, or why there is none. Empty while nothing is paused.
    QString WatchText(const QString& expression);

signals:
    /// Started, paused, went on or ended.
    void StateChanged();

private:
    void Start(const TRun& run);
    void Pause(TSourcePosition position);
    void Poll();
    void SetState(TState state);

    TDebugger FDebugger;
    TState FState = TState::Idle;
    TSourcePosition FPausedAt;
    QEventLoop* FPause = nullptr;
    QElapsedTimer FSincePoll;
};

/// Where breakpoints set on these lines stop: a line without a statement, such as a routine's heading or a blank
/// line, passes its breakpoint on to the next line that has one.
QSet<int> StoppingLines(const TScript& script, int lineCount, const QSet<int>& breakpoints);

/// A value as the watch list and the evaluation dialog show it: a text in quotes, so that '' and ' ' can be told
/// apart from nothing.
QString ShownValue(const TValue& value);

/// Evaluates an expression that needs no running report, such as `Copy('Harbane', 1, 4)` or `2 * 21`. Fields and
/// variables have no values then, and say so. Throws EError.
TValue EvaluateAlone(const QString& expression);

} // namespace harbane::reports

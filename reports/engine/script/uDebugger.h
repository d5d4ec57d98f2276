#pragma once

#include "reports/engine/script/uScriptErrors.h"
#include "reports/engine/script/uValue.h"

#include <QSet>

#include <functional>
#include <optional>

namespace harbane::reports {

class TMachine;

/// Pauses a script before a statement. It serves one run after another and keeps its breakpoints.
///
/// Give one of the four commands before a run, and another from within `OnPause`: the script goes on when that returns,
/// so a window runs an event loop there.
class TDebugger
{
public:
    std::function<void(TSourcePosition)> OnPause;
    /// Called every few thousand steps, so that a window can take a click on "Stop" during a long loop.
    std::function<void()> OnPoll;

    const QSet<int>& Breakpoints() const { return FBreakpoints; }
    void SetBreakpoints(QSet<int> lines) { FBreakpoints = std::move(lines); }
    void ToggleBreakpoint(int line);

    /// Goes on to the next breakpoint. This is also what happens when `OnPause` gives no command.
    void Run() { FCommand = TCommand::Run; }
    /// Goes on to the next statement, wherever that is.
    void Step() { FCommand = TCommand::Step; }
    /// Goes on to that line, or to a breakpoint before it.
    void RunToLine(int line);
    /// Ends the run with EScriptStopped.
    void Stop() { FCommand = TCommand::Stop; }

    bool IsPaused() const { return FPaused != nullptr; }
    /// Evaluates where the script is paused, with the routine's own variables in sight. Throws EError, also when the
    /// script is not paused; the script can go on after that.
    TValue Evaluate(const QString& expression);

private:
    friend class TMachine;
    enum class TCommand { Run, Step, RunToLine, Stop };

    void BeforeStatement(TMachine& machine, TSourcePosition position, bool firstOnLine);
    void Poll();
    void ThrowIfStopped();

    QSet<int> FBreakpoints;
    TCommand FCommand = TCommand::Run;
    int FTargetLine = 0;
    TMachine* FPaused = nullptr;
};

} // namespace harbane::reports

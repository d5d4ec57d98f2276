/*
 * Decides before a statement whether the script pauses there, and turns a stop command into an
 * exception. OnPause and OnPoll may give a command, and a stop given there takes effect as soon as
 * they return. FPaused is set only while OnPause runs.
 */
#include "reports/engine/script/uDebugger.h"

#include "reports/engine/script/uMachine.h"

#include <QScopedValueRollback>

namespace harbane::reports {

void TDebugger::ToggleBreakpoint(int line)
{
    if (!FBreakpoints.remove(line))
        FBreakpoints.insert(line);
}

void TDebugger::RunToLine(int line)
{
    FCommand = TCommand::RunToLine;
    FTargetLine = line;
}

TValue TDebugger::Evaluate(const QString& expression)
{
    if (!FPaused)
        throw EError(QObject::tr("The script is not paused."));
    return FPaused->Watch(expression);
}

void TDebugger::BeforeStatement(TMachine& machine, TSourcePosition position, bool firstOnLine)
{
    if (FPaused) // a function that is being evaluated for a watch
        return;
    ThrowIfStopped();

    const bool isMarked =
        FBreakpoints.contains(position.Line) || (FCommand == TCommand::RunToLine && position.Line == FTargetLine);
    // A step pauses at any statement, a marked line only at its first.
    if (FCommand != TCommand::Step && !(isMarked && firstOnLine))
        return;

    // Reset before OnPause, so that a command given there is kept.
    FCommand = TCommand::Run;
    if (OnPause) {
        const QScopedValueRollback paused(FPaused, &machine);
        OnPause(position);
    }
    ThrowIfStopped();
}

void TDebugger::Poll()
{
    if (FPaused)
        return;
    if (OnPoll)
        OnPoll();
    ThrowIfStopped();
}

void TDebugger::ThrowIfStopped()
{
    if (FCommand != TCommand::Stop)
        return;
    // Cleared before the throw, or the next run would stop at once.
    FCommand = TCommand::Run;
    throw EScriptStopped();
}

} // namespace harbane::reports

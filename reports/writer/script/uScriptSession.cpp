/*
 * Drives a script run on the caller's own stack: Start does not return until a run it began has
 * ended, and the debugger calls back into Pause and Poll from within it. Run, Step and RunToLine
 * first tell the debugger how to go on and then call Start, which begins a run when idle or wakes
 * the waiting one when paused. SetState announces each of these steps through StateChanged.
 */
#include "reports/writer/script/uScriptSession.h"

#include "reports/engine/script/uInterpreter.h"
#include "reports/writer/script/uNoReport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QScopeGuard>

namespace harbane::reports {

namespace {

/// How often a running script lets the program take a click on "Stop Script".
constexpr qint64 PollMilliseconds = 50;

} // namespace

TScriptSession::TScriptSession(QObject* parent) : QObject(parent)
{
    FDebugger.OnPause = [this](TSourcePosition position) { Pause(position); };
    FDebugger.OnPoll = [this] { Poll(); };
}

TScriptSession::~TScriptSession()
{
    Q_ASSERT(!FPause);
}

std::optional<TSourcePosition> TScriptSession::PausedAt() const
{
    return FState == TState::Paused ? std::optional(FPausedAt) : std::nullopt;
}

void TScriptSession::ToggleBreakpoint(int line)
{
    FDebugger.ToggleBreakpoint(line);
    emit StateChanged();
}

void TScriptSession::SetBreakpoints(QSet<int> lines)
{
    FDebugger.SetBreakpoints(std::move(lines));
    emit StateChanged();
}

void TScriptSession::Run(const TRun& run)
{
    FDebugger.Run();
    Start(run);
}

void TScriptSession::Step(const TRun& run)
{
    FDebugger.Step();
    Start(run);
}

void TScriptSession::RunToLine(int line, const TRun& run)
{
    FDebugger.RunToLine(line);
    Start(run);
}

void TScriptSession::Stop()
{
    if (FState == TState::Idle)
        return;
    FDebugger.Stop();
    if (FPause)
        FPause->quit();
}

TValue TScriptSession::Evaluate(const QString& expression)
{
    return FDebugger.Evaluate(expression);
}

QString TScriptSession::WatchText(const QString& expression)
{
    if (FState != TState::Paused)
        return {};
    try {
        return ShownValue(FDebugger.Evaluate(expression));
    } catch (const EError& error) {
        return error.Message();
    }
}

void TScriptSession::Start(const TRun& run)
{
    switch (FState) {
    case TState::Paused:
        // The given run is not called here: the one that waits in Pause goes on, in the mode just
        // set on the debugger.
        FPause->quit();
        return;
    case TState::Running:
        return;
    case TState::Idle:
        break;
    }
    // A run that ends, however it ends, leaves the debugger ready for the next one.
    const auto idle = qScopeGuard([this] {
        // The mode is reset before the state is announced, so a listener that starts a new run
        // does not have its mode overwritten.
        FDebugger.Run();
        SetState(TState::Idle);
    });
    SetState(TState::Running);
    FSincePoll.start();
    run(FDebugger);
}

void TScriptSession::Pause(TSourcePosition position)
{
    QEventLoop loop;
    // The loop is local, so the pointer must be cleared before this function returns. The position
    // is stored before listeners hear of the pause and ask for it.
    FPause = &loop;
    FPausedAt = position;
    SetState(TState::Paused);
    loop.exec();
    FPause = nullptr;
    SetState(TState::Running);
    FSincePoll.start();
}

void TScriptSession::Poll()
{
    if (FSincePoll.elapsed() < PollMilliseconds)
        return;
    // Input handled here can call Stop in the middle of the run. The timer starts again
    // afterwards, so the time the input took is not counted.
    QCoreApplication::processEvents();
    FSincePoll.start();
}

void TScriptSession::SetState(TState state)
{
    FState = state;
    emit StateChanged();
}

QSet<int> StoppingLines(const TScript& script, int lineCount, const QSet<int>& breakpoints)
{
    QSet<int> lines;
    for (int line : breakpoints) {
        // With breakpoints on 3 and 4 and the next statement on 5, both become one entry, 5.
        // Without a statement up to the last line the breakpoint is dropped.
        while (line <= lineCount && !script.IsExecutableLine(line))
            ++line;
        if (line <= lineCount)
            lines.insert(line);
    }
    return lines;
}

QString ShownValue(const TValue& value)
{
    switch (value.Kind()) {
    case TValueKind::Null:
        return QStringLiteral("Null");
    case TValueKind::Text:
        // Inner quotes are doubled, as in script source: It's is shown as 'It''s'.
        return u'\'' + value.ToText().replace(u'\'', QStringLiteral("''")) + u'\'';
    default:
        return value.ToText();
    }
}

TValue EvaluateAlone(const QString& expression)
{
    TNoReport host;
    TInterpreter interpreter(host);
    return interpreter.Evaluate(TExpression::Compile(expression));
}

} // namespace harbane::reports

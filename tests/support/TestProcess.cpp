/*
 * Starts child processes for tests and ties their lives to the test program. RunTool feeds a
 * TChildProcess its input, waits for it and collects what it wrote; ToolOutput also insists on
 * exit code 0. Failures are thrown as EError with the program's own messages.
 */
#include "tests/support/TestProcess.h"

#include "common/system/VXErrors.h"

#include <QTcpServer>

#include <csignal>
#include <sys/prctl.h>

namespace harbane::test {

TToolRun RunTool(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    TChildProcess tool(program, arguments);
    tool.write(input);
    // Gives the tool its end of input; one that reads standard input would otherwise wait for
    // more.
    tool.closeWriteChannel();
    tool.waitForFinished(300'000);
    if (tool.IsRunning() || tool.exitStatus() != QProcess::NormalExit)
        throw EError(program + " hung or crashed: " + tool.readAllStandardError());
    return {tool.exitCode(), tool.readAllStandardOutput(), tool.readAllStandardError()};
}

QByteArray ToolOutput(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    const TToolRun run = RunTool(program, arguments, input);
    if (run.ExitCode != 0)
        throw EError(program + ' ' + arguments.join(' ') + " failed: " + run.Errors + run.Output);
    return run.Output;
}

TChildProcess::TChildProcess(const QString& program, const QStringList& arguments, const QStringList& variables)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only the first "=" separates, so "A=b=c" sets A to "b=c".
    for (const QString& variable : variables)
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    setProcessEnvironment(environment);
    // Runs in the child before the program is loaded, and the setting survives that. The kernel
    // sends the signal when the thread that started the child ends, so that thread must outlive
    // it.
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });

    start(program, arguments);
    if (!waitForStarted())
        throw EError("Cannot start " + program + ": " + errorString());
}

TChildProcess::~TChildProcess()
{
    terminate();
    // Also false when the process had already ended; Kill then has nothing to do.
    if (!waitForFinished(3000))
        Kill();
}

bool TChildProcess::IsRunning()
{
    // Lets QProcess notice an exit without an event loop; state() alone could still say Running.
    waitForFinished(0);
    return state() != NotRunning;
}

void TChildProcess::Kill()
{
    kill();
    waitForFinished();
}

QStringList ForeignHostVariables()
{
#ifdef SANITIZER_RUNTIME
    return {QStringLiteral("LD_PRELOAD=" SANITIZER_RUNTIME)};
#else
    return {};
#endif
}

quint16 FreePort()
{
    QTcpServer probe;
    // The system picks the port; the probe closes on return, so that the caller can bind it.
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace harbane::test

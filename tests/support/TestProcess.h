#pragma once

#include <QProcess>
#include <QStringList>

namespace harbane::test {

struct TToolRun
{
    int ExitCode = 0;
    QByteArray Output;
    QByteArray Errors;
};

/// Runs a program to its end. Throws when it cannot be started, crashes or hangs.
TToolRun RunTool(const QString& program, const QStringList& arguments, const QByteArray& input = {});

/// What the program wrote; throws unless it succeeds.
QByteArray ToolOutput(const QString& program, const QStringList& arguments, const QByteArray& input = {});

/// A program in the background. It ends with this object, and also when the test program is killed.
class TChildProcess : public QProcess
{
public:
    /// `variables` are "NAME=value", on top of our own environment. Throws when it cannot be started.
    TChildProcess(const QString& program, const QStringList& arguments, const QStringList& variables = {});
    ~TChildProcess() override;

    bool IsRunning();
    /// Ends it without warning, as a power cut would.
    void Kill();
};

/// What a program built without the sanitizers, such as Python, needs in its environment to load a library of ours
/// that was built with them; nothing in an ordinary build.
QStringList ForeignHostVariables();

/// A loopback port that nobody listens on.
quint16 FreePort();

} // namespace harbane::test

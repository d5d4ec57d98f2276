#pragma once

#include <QString>
#include <QStringList>

namespace harbane {

// Starting other programs. No shell is involved, and nothing waits for them to end.

/// Starts the program in its own folder. False when it could not be started.
bool StartProgram(const QString& fileName, const QStringList& arguments = {});

/// Starts the program in its own folder without arguments and without a terminal: its standard streams lead nowhere.
/// False when it could not be started.
bool StartHiddenProgram(const QString& fileName);

/// Runs the file when it is a program, else hands it to the desktop. False when it is missing or nothing opens it.
bool ShellOpenFile(const QString& fileName);

/// Hands a web address or a file's path to the desktop. False when it is empty or nothing opens it.
bool OpenURL(const QString& url);

} // namespace harbane

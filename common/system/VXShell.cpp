#include "common/system/VXShell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace harbane {

bool StartProgram(const QString& fileName, const QStringList& arguments)
{
    const QFileInfo program(fileName);
    return program.isFile() && QProcess::startDetached(program.absoluteFilePath(), arguments, program.absolutePath());
}

bool StartHiddenProgram(const QString& fileName)
{
    const QFileInfo program(fileName);
    if (!program.isFile())
        return false;
    QProcess process;
    process.setProgram(program.absoluteFilePath());
    process.setWorkingDirectory(program.absolutePath());
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

bool ShellOpenFile(const QString& fileName)
{
    const QFileInfo file(fileName);
    if (!file.exists())
        return false;
    // On a share every file may claim to be executable; our programs are those without an extension.
    if (file.isFile() && file.isExecutable() && file.suffix().isEmpty())
        return StartProgram(fileName);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

bool OpenURL(const QString& url)
{
    const QUrl address = QUrl::fromUserInput(url);
    if (!address.isValid() || (address.isLocalFile() && !QFileInfo::exists(address.toLocalFile())))
        return false;
    return QDesktopServices::openUrl(address);
}

} // namespace harbane

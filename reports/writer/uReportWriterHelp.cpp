/*
 * Looks a help topic up in hbhelp.ini and opens the file named there; a missing entry and a
 * missing file both come back as an empty string, which ShowHelpTopic passes over.
 */
#include "reports/writer/uReportWriterHelp.h"

#include "common/settings/VXIniFile.h"
#include "common/system/VXShell.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace harbane::reports {

QString HelpFileOf(const QString& programFolder, const QString& topic)
{
    const QDir folder(programFolder);
    const QString name = ReadIniString(folder.filePath("hbhelp.ini"), "HB8HELP", topic);
    if (name.isEmpty())
        return {};
    // A relative name is taken from the program folder; filePath returns an absolute one
    // unchanged.
    const QString file = folder.filePath(name);
    return QFileInfo(file).isFile() ? file : QString();
}

void ShowHelpTopic(const QString& topic, const QString& programFolder)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QString file = HelpFileOf(programFolder, topic);
    if (!file.isEmpty())
        OpenURL(file);
    QGuiApplication::restoreOverrideCursor();
}

} // namespace harbane::reports

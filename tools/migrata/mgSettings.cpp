#include "tools/migrata/mgSettings.h"

#include "common/settings/TOLMDB.h"

#include <QDir>
#include <QFileInfo>
#include <QTime>

namespace harbane::migrata {

QString SavedSourceFile()
{
    TTOLMDBSettings settings;
    if (!settings.LoadDBSettings(SourceSection) || settings.RDBMS)
        return {};
    return settings.DBDatabase;
}

void SaveSourceFile(const QString& file)
{
    TTOLMDBSettings settings;
    settings.LoadDBSettings(SourceSection);
    settings.RDBMS = false;
    settings.DBDatabase = file;
    settings.SaveDBSettings(SourceSection);
}

bool IsVersion1FileName(const QString& file)
{
    return file.endsWith(".rq1db", Qt::CaseInsensitive);
}

QString ElapsedText(qint64 milliseconds)
{
    constexpr qint64 day = 24LL * 60 * 60 * 1000;
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(milliseconds % day)).toString("hh:mm:ss");
}

bool DeleteTempFolder(const QString& programFolder, const QStringList& databaseFiles)
{
    const QString temp = QDir(programFolder).filePath("temp");
    const QFileInfo info(temp);
    if (info.isSymLink())
        return QFile::remove(temp);
    if (!info.exists())
        return true;

    const QString inside = QDir(info.canonicalFilePath()).absolutePath() + '/';
    for (const QString& file : databaseFiles) {
        const QFileInfo database(file);
        const QString path = database.exists() ? database.canonicalFilePath() : database.absoluteFilePath();
        if (!file.isEmpty() && path.startsWith(inside))
            return false;
    }
    // Qt removes links without following them.
    return QDir(temp).removeRecursively();
}

} // namespace harbane::migrata

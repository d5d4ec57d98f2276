#include "common/system/VXSimpleLog.h"

#include "common/system/VXClock.h"
#include "common/system/VXCodePage.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "common/system/VXLocks.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace harbane {
namespace {

bool IsMarkedAsUtf8(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) && file.read(Utf8ByteOrderMark.size()) == Utf8ByteOrderMark;
}

} // namespace

void AddToSimpleLog(const QString& fileName, const QString& text, bool inMakerFolder)
{
    const QString path = inMakerFolder ? MakerSettingsFolder() + fileName : fileName;
    const QString line = LogTimeStamp() + ": " + text + "\r\n";

    const TFolderLock lock(QFileInfo(path).path());
    if (IsMarkedAsUtf8(path)) {
        AppendToFile(path, line.toUtf8());
    } else if (FitsAnsi(line)) {
        AppendToFile(path, ToAnsi(line));
    } else {
        const QString earlier = QFile::exists(path) ? FromAnsi(ReadFileBytes(path)) : QString();
        WriteFileAtomically(path, Utf8ByteOrderMark.toByteArray() + (earlier + line).toUtf8(), TFileAccess::OwnerOnly);
    }
}

QString LogTimeStamp()
{
    const QLocale locale;
    const QDateTime now = Now();
    const QString date = locale.toString(now.date(), QLocale::ShortFormat);
    if (now.time() == QTime(0, 0))
        return date;

    static const QRegularExpression timeZone(R"([\s(\[]*t+[)\]]*)");
    return date + ' ' + locale.toString(now.time(), locale.timeFormat(QLocale::LongFormat).remove(timeZone).trimmed());
}

} // namespace harbane

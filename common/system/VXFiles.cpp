/*
 * Reads, replaces and appends whole files and creates folders, turning failures into EFileError.
 */
#include "common/system/VXFiles.h"

#include "common/system/VXErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace harbane {
namespace {

constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

[[noreturn]] void ThrowWriteError(const QFileDevice& file)
{
    throw EFileError(QObject::tr("Cannot write %1: %2").arg(file.fileName(), file.errorString()));
}

} // namespace

QByteArray ReadFileBytes(const QString& fileName)
{
    QFile file(fileName);
    QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // An empty file and a failed read both give no bytes, so only the error state tells them
    // apart.
    if (file.error() != QFile::NoError)
        throw EFileError(QObject::tr("Cannot read %1: %2").arg(fileName, file.errorString()));
    return bytes;
}

void WriteFileAtomically(const QString& fileName, const QByteArray& bytes, TFileAccess access)
{
    // The bytes go to a temporary file that commit renames over the target. If an exception leaves
    // this function first, the temporary file is discarded.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        ThrowWriteError(file);
    // A file system that knows no permissions refuses them; that is no reason to lose the data.
    if (access == TFileAccess::OwnerOnly)
        file.setPermissions(OwnerOnly);
    // The permissions come before the first byte, so that private content is not written under
    // wider ones.
    if (file.write(bytes) != bytes.size() || !file.commit())
        ThrowWriteError(file);
}

void AppendToFile(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    // The permissions count only when the file is created. The flush brings a full disk to light
    // here, where it can still be reported.
    if (!file.open(QIODevice::Append, OwnerOnly) || file.write(bytes) != bytes.size() || !file.flush())
        ThrowWriteError(file);
}

void CreatePrivateFolder(const QString& folder)
{
    // Cleaning removes a trailing slash, with which path() would give the folder itself and not
    // its parent.
    const QFileInfo info(QDir::cleanPath(folder));
    if (info.isDir())
        return;
    // Parents come first: with only /a present, /a/b/c leads to /a/b being made before c. The
    // second condition ends the climb when a path is its own parent.
    if (!info.dir().exists() && info.path() != info.filePath())
        CreatePrivateFolder(info.path());
    // Another program of the suite may be creating it just now.
    if (!QDir().mkdir(info.filePath(), OwnerOnly | QFile::ExeOwner) && !QFileInfo(info.filePath()).isDir())
        throw EFileError(QObject::tr("Cannot create the folder %1.").arg(info.filePath()));
}

} // namespace harbane

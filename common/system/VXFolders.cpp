/*
 * Works out where the suite's programs, settings, documents and temporary files are. The program
 * folder is found from the binary that contains this code, unless an override is set. The settings
 * folders are built on one another, from the user's application data downwards, so a change of
 * APPDATA moves them all. Paths are put together by plain appending, which relies on WithSlash
 * having ended each folder with a slash.
 */
#include "common/system/VXFolders.h"

#include "common/system/VXErrors.h"
#include "common/system/VXFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

namespace harbane {
namespace {

// Empty means that no override is set.
QString ProgramFolderOverride;

QString WithSlash(const QString& folder)
{
    // An empty path stays empty; a slash alone would turn it into the root folder, and would keep
    // SetProgramFolder from undoing an override.
    return folder.isEmpty() || folder.endsWith('/') ? folder : folder + '/';
}

/// A library may be loaded by a stranger's program, whose folder is of no use to it.
QString OwnBinary()
{
    Dl_info symbol{};
    void* extra = nullptr;
    // The address of a variable of our own leads to the binary that holds it, whichever program
    // has loaded it.
    dladdr1(&ProgramFolderOverride, &symbol, &extra, RTLD_DL_LINKMAP);
    const auto* binary = static_cast<const link_map*>(extra);
    // The loader leaves the name of the main program empty, so an empty name, like a failed
    // lookup, leads to /proc/self/exe.
    const bool isLibrary = binary && *binary->l_name;
    // Symbolic links are resolved, so a program started through a link still finds the files
    // beside its real binary.
    return QFileInfo(QFile::decodeName(isLibrary ? binary->l_name : "/proc/self/exe")).canonicalFilePath();
}

/// The name can be guessed and the parent is open to all, so another user may have been there first.
QString PrivateTempFolder()
{
    const QString folder = QDir::temp().filePath(QString("harbane-%1").arg(geteuid()));
    const QByteArray path = QFile::encodeName(folder);
    // The result is not looked at, since the folder usually exists from an earlier run; the checks
    // below decide.
    mkdir(path.constData(), S_IRWXU);

    // lstat looks at the entry itself, so a symbolic link is refused even when it leads to a
    // folder. Mode 0700 passes, while 0750 leaves group bits set and throws.
    struct stat status = {};
    if (lstat(path.constData(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid()
        || (status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        throw EFileError(QObject::tr("The temporary folder %1 is missing or not private.").arg(folder));
    return folder;
}

} // namespace

QString ProgramFolder()
{
    // The binary's folder is worked out once, but the override is checked on each call, so it can
    // be set and undone at any time.
    static const QString folder = WithSlash(QFileInfo(OwnBinary()).path());
    return ProgramFolderOverride.isEmpty() ? folder : ProgramFolderOverride;
}

void SetProgramFolder(const QString& folder)
{
    ProgramFolderOverride = WithSlash(folder);
}

QString ProgramFile(const QString& name)
{
    return ProgramFolder() + name;
}

QString LibraryFile(const QString& name)
{
    return ProgramFolder() + "lib" + name + ".so";
}

QString GetRoamingAppDataFolder()
{
    const QString folder = qEnvironmentVariable("APPDATA");
    return WithSlash(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                      : folder);
}

QString MakerSettingsFolder()
{
    return GetRoamingAppDataFolder() + "Tolmware/";
}

QString CheckInSettingsFolder()
{
    return MakerSettingsFolder() + "CheckInV2/";
}

QString MembershipSettingsFolder()
{
    return MakerSettingsFolder() + "HB8/";
}

QString DocumentsFolder()
{
    return WithSlash(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString TempFolder()
{
    const QString folder = qEnvironmentVariable("TEMP");
    if (folder.isEmpty())
        return WithSlash(PrivateTempFolder());
    // A folder named by TEMP may not exist yet, and callers expect to create files in it.
    CreatePrivateFolder(folder);
    return WithSlash(folder);
}

} // namespace harbane

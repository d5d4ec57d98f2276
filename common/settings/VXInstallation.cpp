/*
 * Reads single values from the installation.ini in the program folder, opening the file anew for
 * each request.
 */
#include "common/settings/VXInstallation.h"

#include "common/settings/VXIniFile.h"
#include "common/system/VXErrors.h"
#include "common/system/VXFolders.h"

#include <QObject>

namespace harbane {
namespace {

QString InstallationFile()
{
    return ProgramFolder() + "installation.ini";
}

} // namespace

QString InstallationSetting(const QString& section, const QString& key)
{
    return ReadIniString(InstallationFile(), section, key);
}

QString RequiredInstallationSetting(const QString& section, const QString& key)
{
    QString value = InstallationSetting(section, key);
    // A key with an empty value counts as not set, just like a missing key, section or file,
    // because the lookup returns an empty text for them all.
    if (value.isEmpty())
        throw EError(QObject::tr("%1 has no %2 in section [%3].").arg(InstallationFile(), key, section));
    return value;
}

} // namespace harbane

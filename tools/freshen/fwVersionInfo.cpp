#include "tools/freshen/fwVersionInfo.h"

#include "common/settings/VXIniFile.h"

#include <QFileInfo>

namespace harbane::freshen {

TInstalledVersion ReadInstalledVersion(const QString& programFolder)
{
    const TIniFile file(programFolder + "rq2ver.ini");
    return {.DisplayVersion = file.ReadString("VERSION", "VER"),
            .SystemVersion = std::max(file.ReadInteger("VERSION", "SYSTEMVER"), 0)};
}

TPublishedVersion ReadPublishedVersion(const QString& infoFile)
{
    const TIniFile file(infoFile);
    TPublishedVersion published{.DisplayVersion = file.ReadString("VERINFO", "VER"),
                                .SystemVersion = std::max(file.ReadInteger("VERINFO", "DLVER"), 0),
                                .SetupFileUrl = file.ReadString("SETUPINFO", "URL"),
                                .SetupFileName = file.ReadString("SETUPINFO", "FILE"),
                                .Signature = file.ReadString("SETUPINFO", "SIGNATURE")};
    // The name becomes a path here, so one that could lead elsewhere makes the whole file unreadable.
    if (!IsPlainFileName(published.SetupFileName))
        published.SystemVersion = 0;
    return published;
}

bool IsPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\')
           && !name.contains(QChar(0));
}

TCheckState CompareVersions(int installed, int published)
{
    if (published <= 0)
        return TCheckState::PublishedUnknown;
    if (installed <= 0)
        return TCheckState::InstalledUnknown;
    return installed < published ? TCheckState::UpdateAvailable : TCheckState::UpToDate;
}

} // namespace harbane::freshen

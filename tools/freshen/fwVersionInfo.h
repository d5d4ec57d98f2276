#pragma once

#include <QString>

namespace harbane::freshen {

/// What rq2ver.ini beside the programs says of them.
struct TInstalledVersion
{
    QString DisplayVersion;
    /// 0 when it is unknown.
    int SystemVersion = 0;
};

TInstalledVersion ReadInstalledVersion(const QString& programFolder);

/// What the update server publishes in rq2url.inf.
struct TPublishedVersion
{
    QString DisplayVersion;
    /// 0 when the file is missing or cannot be trusted to name a setup program.
    int SystemVersion = 0;
    QString SetupFileUrl;
    QString SetupFileName;
    /// The Base64 of the publisher's signature over the setup program.
    QString Signature;
};

TPublishedVersion ReadPublishedVersion(const QString& infoFile);

/// A name that stays inside the folder that it is written to.
bool IsPlainFileName(const QString& name);

enum class TCheckState { UpToDate = 1, UpdateAvailable = 2, PublishedUnknown = 3, InstalledUnknown = 4 };

/// A negative number counts as unknown.
TCheckState CompareVersions(int installed, int published);

} // namespace harbane::freshen

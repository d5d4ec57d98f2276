/*
 * Opens either a plain address or a numbered link, whose address it builds from the installation's
 * NAV_HOST setting.
 */
#include "checkin/app/options/ciNavLinks.h"

#include "common/settings/VXInstallation.h"
#include "common/system/VXShell.h"

namespace harbane::checkin {
namespace {

QString Host()
{
    return InstallationSetting("WEB", "NAV_HOST");
}

QString AddressOf(int linkID)
{
    const QString host = Host();
    if (host.isEmpty())
        return {};
    // A host that names its own scheme keeps it; any other gets https.
    return (host.contains("://") ? host : "https://" + host) + "/nav/nav.php?urlid=" + QString::number(linkID);
}

} // namespace

bool HasNavLinkService()
{
    return !Host().isEmpty();
}

bool OpenNavLink(const QString& url, int linkID)
{
    const QString address = linkID == NoNavLink ? url : AddressOf(linkID);
    if (address.isEmpty())
        return false;
    OpenURL(address);
    return true;
}

} // namespace harbane::checkin

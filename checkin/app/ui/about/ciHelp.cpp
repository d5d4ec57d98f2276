/*
 * Reads the help entry from the ini file and opens it as a file or else as an address; without an
 * entry nothing happens.
 */
#include "checkin/app/ui/about/ciHelp.h"

#include "checkin/frame/ciAppConfig.h"
#include "common/settings/VXIniFile.h"
#include "common/system/VXErrors.h"
#include "common/system/VXShell.h"

#include <QDir>

namespace harbane::checkin {

void ShowHelp(const TAppPaths& paths)
{
    const QString help = ReadIniString(paths.HBHelpINI, "HB8HELP", "RQHELP");
    if (help.isEmpty())
        return;
    // An entry "manual.pdf" becomes a path below CIAppPath; if no such file exists, the entry
    // itself is opened unchanged.
    const QString file = QDir(paths.CIAppPath).filePath(help);
    if (!OpenURL(QFile::exists(file) ? file : help))
        throw EError(QObject::tr("The help at %1 could not be opened.").arg(help));
}

} // namespace harbane::checkin

#pragma once

#include <QSize>
#include <QString>

namespace harbane {

/// "major.minor.release.build" of one of the suite's files, which are all of one version. A path that does not
/// exist is tried again as a name in the program folder. Empty for any file that is not in that folder.
QString GetFileVersionText(const QString& path);

/// In device pixels; empty without a screen.
QSize GetPrimaryScreenSize();

/// "Unknown" when the system does not tell.
QString GetComputerNameText();
QString GetSystemUserName();

bool IsSystem64Bit();

} // namespace harbane

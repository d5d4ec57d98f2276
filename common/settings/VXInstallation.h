#pragma once

#include <QString>

namespace harbane {

// installation.ini, beside the programs: the keys, hosts and addresses that are the same for all their users.

/// Empty when it is not set.
QString InstallationSetting(const QString& section, const QString& key);

/// Throws EError when it is not set.
QString RequiredInstallationSetting(const QString& section, const QString& key);

} // namespace harbane

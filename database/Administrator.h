#pragma once

#include <QString>

namespace harbane {

class TVXData;

inline const QString AdministratorUserID = "admin";

/// Adds the account that has every right, and returns its record number.
int AddAdministrator(TVXData& data, const QString& password);

/// A random password without characters that are easily mistaken for each other.
QString GeneratePassword();

} // namespace harbane

#pragma once

#include <QString>

namespace harbane {

/// A "$2a$" bcrypt hash of cost 11 over the password's UTF-8 bytes, with a new salt.
QString HashPassword(const QString& password);

/// Only a bcrypt hash can match: whatever else is stored matches no password.
bool PasswordMatches(const QString& password, const QString& storedHash);

} // namespace harbane

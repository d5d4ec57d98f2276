#pragma once

#include <QString>

namespace harbane {

// Cloudlink, the library with which a customer logs in and chooses a hosted database.

/// What Cloudlink knows the membership database by.
inline const QString HB8AppCode = "HB8";

bool IsCloudlinkInstalled();

/// The choice, if the user makes one, is in tolmdb.ini afterwards. Without the library or its export nothing happens;
/// a library that is there but cannot be loaded throws ELibraryError.
void CallShowClientLogin(const QString& appCode);
/// The same with the saved login, which is asked for only when it fails, and always with the list of databases.
void CallShowClientDatabases(const QString& appCode);

} // namespace harbane

#pragma once

#include "common/settings/TOLMDB.h"

#include <QStringList>

namespace harbane::test {

/// What the back end's own program, sqlite3 or mariadb, prints for a query: each row's values with "|" between them.
QStringList ClientRows(const TTOLMDBSettings& database, const QString& sql);

} // namespace harbane::test

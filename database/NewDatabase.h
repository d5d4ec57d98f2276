#pragma once

#include "common/settings/TOLMDB.h"
#include "database/Congregation.h"

#include <optional>

namespace harbane {

/// Makes the tables and their reference rows in an empty database.
void CreateSchema(TVXData& data);

/// Makes the file, or the database on a server, that `target` names: the schema, the administrator and, unless
/// `people` is 0, a sample congregation. Throws EError when the target exists, and leaves nothing behind on a failure.
std::optional<TSampleFamily> MakeDatabase(const TTOLMDBSettings& target, const QString& password, int people);

} // namespace harbane

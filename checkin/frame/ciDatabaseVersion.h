#pragma once

#include <QString>

#include <optional>

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

inline constexpr int CurrentSchemaVersion = 15000;

/// Nothing, and logged, when it cannot be read.
std::optional<int> ReadSchemaVersion(TVXData& data);

void SetSchemaVersion(TVXData& data, int system, const QString& version);

/// Brings an older database up to date. A version that cannot be raised is logged and left as it is.
void CheckDatabaseVersion(TVXData& data);

} // namespace harbane::checkin

#pragma once

#include <functional>

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

/// Runs `write` in one transaction. False, and logged, when the database refused it and nothing has changed.
/// A lost connection is still thrown, as no caller can carry on without one.
[[nodiscard]] bool TryWrite(TVXData& data, const std::function<void()>& write);

} // namespace harbane::checkin

#pragma once

#include <QDateTime>

#include <optional>

namespace harbane {

/// The station's local date and time. Nothing else asks the system for it, so that tests can set it.
QDateTime Now();
QDate Today();

/// Stops the clock at `moment`, or lets it run again. For tests.
void SetClock(const std::optional<QDateTime>& moment);

} // namespace harbane

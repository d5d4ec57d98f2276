/*
 * Gives the system's time, or a fixed moment held in one atomic number.
 */
#include "common/system/VXClock.h"

#include <atomic>
#include <limits>

namespace harbane {
namespace {

constexpr qint64 Running = std::numeric_limits<qint64>::min();
std::atomic<qint64> StoppedAt = Running;

} // namespace

QDateTime Now()
{
    // Read once, so that the test and the result agree even if another thread sets the clock in
    // between.
    const qint64 stoppedAt = StoppedAt;
    return stoppedAt == Running ? QDateTime::currentDateTime() : QDateTime::fromMSecsSinceEpoch(stoppedAt);
}

QDate Today()
{
    return Now().date();
}

void SetClock(const std::optional<QDateTime>& moment)
{
    StoppedAt = moment ? moment->toMSecsSinceEpoch() : Running;
}

} // namespace harbane

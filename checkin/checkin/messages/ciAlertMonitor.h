#pragma once

#include "checkin/checkin/engine/ciServices.h"
#include "checkin/checkin/messages/ciWorkers.h"

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

/// Mails the queued room alerts in the background, one pass at a time. A pass has a connection of its own, and its
/// failures are only logged: the next pass tries again.
class TAlertMonitor : public TAlertService
{
public:
    explicit TAlertMonitor(const TVXData& data) : FData(data) {}

    /// During a pass this causes one more afterwards.
    void Execute() override;

    bool IsIdle() const { return FWorkers.IsIdle(); }

private:
    const TVXData& FData;
    bool FAnotherPassDue = false;
    TWorkers FWorkers;
};

} // namespace harbane::checkin

/*
 * Starts a background pass over the queued alerts if none is running and a relay is configured; a
 * call during a pass is only noted, and the end of that pass acts on it.
 */
#include "checkin/checkin/messages/ciAlertMonitor.h"

#include "checkin/checkin/messages/ciAlertProcessor.h"
#include "common/data/VXData.h"

namespace harbane::checkin {

void TAlertMonitor::Execute()
{
    // A flag and not a counter: three calls during one pass cause a single further pass.
    FAnotherPassDue = !IsIdle();
    const auto relay = TAlertRelay::FromInstallation();
    if (FAnotherPassDue || !relay)
        return;

    FWorkers.Start(
        [relay = *relay, settings = FData.Settings()] {
            TVXData data;
            data.Connect(settings);
            ProcessAlerts(data, relay);
        },
        [this](bool) {
            if (FAnotherPassDue)
                Execute();
        });
}

} // namespace harbane::checkin

#pragma once

namespace harbane::checkin {

/// Whether the station still waits to be set up.
bool ReadStartupMode();

/// Whether DivazAr may start. If not, the set-up wizard has been started in its place.
bool CheckStartupMode();

// Each does nothing when its program is not installed.

void StartSetupWizard();
void StartSilentUpdateCheck();
/// False when the updater could not be started.
bool StartUpdater();

} // namespace harbane::checkin

#pragma once

namespace harbane {

/// Whether the station is on any network, a local one included. Nothing is sent to find out.
bool IsInternetConnected();

} // namespace harbane

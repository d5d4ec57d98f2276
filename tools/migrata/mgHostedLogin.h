#pragma once

#include "cloud/uRDBLogin.h"

namespace harbane::migrata {

/// Logs the customer in to the hosted service once, takes their only database or the one they choose, and names it
/// in the target section as the other programs do. Returns whether that section now names a hosted database.
bool LoginToHostedTarget(cloud::TCloudPrompts& prompts);

} // namespace harbane::migrata

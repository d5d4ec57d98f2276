#pragma once

#include <QString>

namespace harbane::checkin {

/// Starts playing sounds/NAME.wav of the program folder, and returns at once. Without a sound device there is silence.
void PlaySoundResource(const QString& name);

} // namespace harbane::checkin

#pragma once

#include "common/keyboard/format/VXKeyLayout.h"

namespace harbane {

/// Reads the readable form of a layout (docs/keyboard-layouts.md). Throws EConvertError, naming the line.
TVirtualKeyLayout ParseLayoutText(const QString& text);

} // namespace harbane

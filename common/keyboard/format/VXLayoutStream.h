#pragma once

#include "common/keyboard/format/VXKeyLayout.h"

#include <QByteArray>

class QIODevice;

namespace harbane {

/// Reads one binary layout. Another version than 1, or a stream that ends early, gives an empty layout.
TVirtualKeyLayout ReadLayout(QIODevice& stream);

/// The binary form. Throws EConvertError for a text that is too long for it.
QByteArray WriteLayout(TVirtualKeyLayout layout);

} // namespace harbane

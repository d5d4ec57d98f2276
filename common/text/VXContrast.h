#pragma once

#include <QColor>

namespace harbane {

/// From 1 for two equal colours to 21 for black and white, as the accessibility guidelines reckon it.
double ContrastRatio(const QColor& a, const QColor& b);

/// `text` itself when it has a contrast of 3:1 with `background`; otherwise black or white, whichever reads better.
QColor ReadableTextColor(const QColor& text, const QColor& background);

} // namespace harbane

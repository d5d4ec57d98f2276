#pragma once

#include "common/keyboard/format/VXKeyLayout.h"

#include <QRect>

namespace harbane {

/// A key of a layout at its place on a keyboard.
struct TKeyboardButton
{
    const TVirtualKey* Key = nullptr;
    QRect Bounds; ///< takes the taps; the buttons leave no gaps between them
    QRect Face;   ///< is drawn: the bounds less the margins
};

/// The layout's keys, in order, spread over a keyboard of `size`.
std::vector<TKeyboardButton> ArrangeKeys(const TVirtualKeyLayout& layout, QSize size);

} // namespace harbane

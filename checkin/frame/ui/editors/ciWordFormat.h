#pragma once

#include <QKeyEvent>

namespace harbane::checkin {

/// Which typed letters become capitals: none, the first of each word, the very first, or all.
enum class TWordFormat { wfNormal, wfProper, wfFirstChar, wfUpper };

/// The key press that an editor handles in place of `event`. Only "a" to "z" are ever changed.
QKeyEvent WithCapital(const QKeyEvent& event, TWordFormat format, QStringView textBeforeCaret);

} // namespace harbane::checkin

#pragma once

#include <QString>

namespace harbane {

/// Checks the syntax only: words or quoted texts joined by dots, "@", and a domain of two labels or more.
/// Blanks around the address do not count.
bool IsValidEmailAddress(const QString& text);

} // namespace harbane

#pragma once

#include <QStringView>

namespace harbane {

/// Below, at or above 0. Runs of digits compare as numbers, letters without regard to case and accents; punctuation
/// comes before digits, and digits before letters. It is the same in every locale.
int CompareNatural(QStringView a, QStringView b);

inline bool NaturalLess(QStringView a, QStringView b)
{
    return CompareNatural(a, b) < 0;
}

} // namespace harbane

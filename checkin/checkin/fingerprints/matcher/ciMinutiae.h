#pragma once

#include <vector>

namespace harbane::checkin {

enum class TMinutiaKind { Other, RidgeEnding, Bifurcation };

/// One point where a ridge ends or forks, in pixels from the image's top left corner.
struct TMinutia
{
    int X = 0;
    int Y = 0;
    /// The way the ridge runs from the point, in degrees, 0 to 359, counter-clockwise from the image's x axis.
    int Angle = 0;
    /// 0 to 100; 0 when nobody knows.
    int Quality = 0;
    TMinutiaKind Kind = TMinutiaKind::Other;

    bool operator==(const TMinutia&) const = default;
};

/// What the system keeps of one finger: its minutiae and the size of the image they came from. The image
/// itself is never kept.
struct TFingerTemplate
{
    int Width = 0;
    int Height = 0;
    /// Pixels per centimetre; 197 is 500 dots per inch.
    int Resolution = 197;
    /// 2 for the first finger of an enrolment, 3 for the second.
    int FingerPosition = 0;
    int Quality = 0;
    std::vector<TMinutia> Minutiae;

    bool operator==(const TFingerTemplate&) const = default;
};

} // namespace harbane::checkin

#include "checkin/checkin/fingerprints/ciRidgeDirection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace harbane::checkin {

namespace {

// About one and a half ridge periods at 500 dots per inch.
constexpr int Radius = 8;
// How far along the ridge the side of the ridge is looked for.
constexpr int Reach = 9;

} // namespace

TRidgeDirection RidgeDirectionAt(const TRidgeImage& image, int x, int y)
{
    const auto at = [&](int column, int row) {
        return double(image.Pixels[size_t(std::clamp(row, 0, image.Height - 1)) * size_t(image.Width)
                                   + size_t(std::clamp(column, 0, image.Width - 1))]);
    };
    // The structure tensor of the gradients: its main axis lies across the ridges.
    double xx = 0;
    double yy = 0;
    double xy = 0;
    for (int row = y - Radius; row <= y + Radius; ++row) {
        for (int column = x - Radius; column <= x + Radius; ++column) {
            const double gx = at(column + 1, row) - at(column - 1, row);
            const double gy = at(column, row + 1) - at(column, row - 1);
            xx += gx * gx;
            yy += gy * gy;
            xy += gx * gy;
        }
    }
    const double strength = xx + yy;
    if (strength <= 0)
        return {};

    // In the image's frame, whose y axis points down; the ridges run across the gradient.
    const double across = 0.5 * std::atan2(2 * xy, xx - yy);
    double along = across + std::numbers::pi / 2;
    // A ridge that ends goes on to one side of the point only, and so does the ridge from which two fork: the
    // minutia points along it, to the darker side.
    double darkness = 0;
    for (int step = 3; step <= Reach; ++step) {
        const double dx = std::cos(along) * step;
        const double dy = std::sin(along) * step;
        darkness += at(int(std::lround(x - dx)), int(std::lround(y - dy)))
                    - at(int(std::lround(x + dx)), int(std::lround(y + dy)));
    }
    if (darkness < 0)
        along += std::numbers::pi;
    // Counter-clockwise is the other way round in that frame.
    int degrees = int(std::lround(-along * 180 / std::numbers::pi)) % 360;
    if (degrees < 0)
        degrees += 360;
    const double coherence = std::sqrt((xx - yy) * (xx - yy) + 4 * xy * xy) / strength;
    return {.Angle = degrees, .Quality = int(std::lround(std::clamp(coherence, 0.0, 1.0) * 100))};
}

} // namespace harbane::checkin

#pragma once

namespace harbane::checkin {

/// A grey or black-and-white image, one byte a pixel, row after row.
struct TRidgeImage
{
    const unsigned char* Pixels;
    int Width;
    int Height;
};

struct TRidgeDirection
{
    /// The way the ridge runs from the point, in degrees below 360, counter-clockwise from the x axis.
    int Angle = 0;
    /// How clearly the ridges around the point run one way: 0 to 100.
    int Quality = 0;
};

/// The direction of a minutia, from the grey values' gradients in a small window and from the side on which the
/// ridge goes on: the reader library says where minutiae lie, but not which way they point.
[[nodiscard]] TRidgeDirection RidgeDirectionAt(const TRidgeImage& image, int x, int y);

} // namespace harbane::checkin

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
    /// The ridges' line through the point, in degrees below 180, counter-clockwise from the x axis.
    int Angle = 0;
    /// How clearly the ridges around the point run one way: 0 to 100.
    int Quality = 0;
};

/// The direction of the ridges around a point, from the grey values' gradients in a small window: the reader
/// library says where minutiae lie, but not which way they point.
[[nodiscard]] TRidgeDirection RidgeDirectionAt(const TRidgeImage& image, int x, int y);

} // namespace harbane::checkin

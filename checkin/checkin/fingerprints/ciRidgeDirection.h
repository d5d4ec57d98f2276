#pragma once

#include <vector>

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

/// The directions of minutiae in one image of dark ridges: the reader library says where minutiae lie, but not
/// which way they point.
///
/// The line of a minutia comes from the grey values' gradients in a window around it. The way along that line comes
/// from the ridges and the valleys thinned to lines one pixel wide: a ridge that ends is a thinned ridge that ends
/// there, and a fork of the ridges is a thinned valley that ends between its branches, so one of the two has an end
/// at the minutia whichever the reader library found, and the minutia points the way that line goes on from its
/// end. One impression of a finger may show as a fork what another shows as an end, and both then point alike. The
/// nearest end or fork of either kind decides; at a fork, the way is that of its two branches, away from the line
/// from which they fork. With neither near, the ridge is taken to go on to the darker side.
class TRidgeDirections
{
public:
    /// Thins the image's ridges and valleys once, for all its minutiae. The image must outlive this object.
    explicit TRidgeDirections(const TRidgeImage& image);

    [[nodiscard]] TRidgeDirection At(int x, int y) const;

private:
    /// The way along the ridges at the point from the thinned lines, in radians in the image's frame; false when
    /// no end or fork that tells it lies near.
    [[nodiscard]] bool TracedWay(int x, int y, double* way) const;

    /// The number of separate runs of a thinned pixel's line among its neighbours: 1 at an end, 3 or more at a fork.
    [[nodiscard]] int Runs(int x, int y) const;
    /// The way a thinned line goes on from its end, if it goes on far enough not to be a spur or a speck.
    [[nodiscard]] bool FollowFromEnd(int x, int y, double* way) const;
    /// The directions, in radians in the image's frame, in which the thinned line through a fork leaves it.
    [[nodiscard]] std::vector<double> Branches(int x, int y) const;
    /// Ridge, Valley or 0 for a pixel, 0 outside the image.
    [[nodiscard]] unsigned char Line(int x, int y) const;

    TRidgeImage FImage;
    /// 1 where a thinned ridge runs, 2 where a thinned valley does, else 0.
    std::vector<unsigned char> FLines;
};

} // namespace harbane::checkin

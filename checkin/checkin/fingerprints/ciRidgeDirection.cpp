#include "checkin/checkin/fingerprints/ciRidgeDirection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace harbane::checkin {

namespace {

// About three ridge periods across at 500 dots per inch: wide enough for a steady line, small enough for a bend.
constexpr int Radius = 12;
// How far along the ridge the side of the ridge is looked for, where no thinned line tells the way.
constexpr int Reach = 9;
// How far from the minutia an end or a fork of a thinned line may lie: the reader library puts the point on the
// ridge or in the valley beside it, and thinning draws a line's end back by about half a ridge's width.
constexpr int Nearby = 5;
// How far a thinned line is followed, and how far it must go before it meets a fork or ends: shorter ones are
// spurs of the thinning or specks.
constexpr int Trace = 10;
constexpr int ShortestTrace = 5;
// The ring around a fork on which its branches are found: about a ridge period out, where they have parted.
constexpr int RingInner = 6;
constexpr int RingOuter = 8;

constexpr unsigned char Ridge = 1;
constexpr unsigned char Valley = 2;

/// The eight neighbours, clockwise from the one above, in the image's frame.
constexpr std::array<int, 8> NeighbourX = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr std::array<int, 8> NeighbourY = {-1, -1, 0, 1, 1, 1, 0, -1};

/// Thins the set pixels of a mask to lines one pixel wide (Zhang and Suen's two sub-iterations); pixels outside the
/// image count as clear.
void Thin(std::vector<unsigned char>& mask, int width, int height)
{
    const auto on = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height && mask[size_t(y) * size_t(width) + size_t(x)] != 0;
    };
    std::vector<size_t> clear;
    for (bool changed = true; changed;) {
        changed = false;
        for (int pass = 0; pass < 2; ++pass) {
            clear.clear();
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    if (!on(x, y))
                        continue;
                    std::array<bool, 8> p{};
                    int set = 0;
                    for (size_t k = 0; k < 8; ++k)
                        set += p[k] = on(x + NeighbourX[k], y + NeighbourY[k]);
                    int rises = 0;
                    for (size_t k = 0; k < 8; ++k)
                        rises += !p[k] && p[(k + 1) % 8];
                    // Above, right, below and left are p[0], p[2], p[4] and p[6].
                    const bool side = pass == 0 ? !(p[0] && p[2] && p[4]) && !(p[2] && p[4] && p[6])
                                                : !(p[0] && p[2] && p[6]) && !(p[0] && p[4] && p[6]);
                    if (set >= 2 && set <= 6 && rises == 1 && side)
                        clear.push_back(size_t(y) * size_t(width) + size_t(x));
                }
            }
            for (const size_t at : clear)
                mask[at] = 0;
            changed = changed || !clear.empty();
        }
    }
}

} // namespace

TRidgeDirections::TRidgeDirections(const TRidgeImage& image)
    : FImage(image), FLines(size_t(std::max(0, image.Width)) * size_t(std::max(0, image.Height)))
{
    std::vector<unsigned char> ridges(FLines.size());
    std::vector<unsigned char> valleys(FLines.size());
    for (size_t i = 0; i < FLines.size(); ++i) {
        ridges[i] = image.Pixels[i] < 128;
        valleys[i] = !ridges[i];
    }
    Thin(ridges, image.Width, image.Height);
    Thin(valleys, image.Width, image.Height);
    for (size_t i = 0; i < FLines.size(); ++i)
        FLines[i] = ridges[i] ? Ridge : valleys[i] ? Valley : 0;
}

std::vector<double> TRidgeDirections::Branches(int x, int y) const
{
    const unsigned char kind = Line(x, y);
    // A fork's pixels may be a small knot rather than one point, so its branches are where the line leaves a ring
    // around it: the pixels of the line that can be reached from the fork without leaving the disc, and among them
    // those on the ring.
    std::vector<std::pair<int, int>> reached{{x, y}};
    std::vector<std::pair<int, int>> ring;
    for (size_t next = 0; next < reached.size(); ++next) {
        const auto [column, row] = reached[next];
        for (size_t k = 0; k < 8; ++k) {
            const int nx = column + NeighbourX[k];
            const int ny = row + NeighbourY[k];
            const int distance = (nx - x) * (nx - x) + (ny - y) * (ny - y);
            if (Line(nx, ny) != kind || distance > RingOuter * RingOuter
                || std::ranges::find(reached, std::pair{nx, ny}) != reached.end())
                continue;
            reached.emplace_back(nx, ny);
            if (distance >= RingInner * RingInner)
                ring.emplace_back(nx, ny);
        }
    }
    // Each group of touching pixels on the ring is one branch, in the direction of its middle.
    std::vector<double> branches;
    std::vector<bool> grouped(ring.size());
    for (size_t first = 0; first < ring.size(); ++first) {
        if (grouped[first])
            continue;
        grouped[first] = true;
        std::vector<size_t> group{first};
        for (size_t member = 0; member < group.size(); ++member) {
            for (size_t other = 0; other < ring.size(); ++other) {
                if (!grouped[other] && std::abs(ring[other].first - ring[group[member]].first) <= 1
                    && std::abs(ring[other].second - ring[group[member]].second) <= 1) {
                    grouped[other] = true;
                    group.push_back(other);
                }
            }
        }
        double sumX = 0;
        double sumY = 0;
        for (const size_t member : group) {
            sumX += ring[member].first - x;
            sumY += ring[member].second - y;
        }
        branches.push_back(std::atan2(sumY, sumX));
    }
    return branches;
}

int TRidgeDirections::Runs(int x, int y) const
{
    const unsigned char kind = Line(x, y);
    int runs = 0;
    for (size_t k = 0; k < 8; ++k)
        runs += Line(x + NeighbourX[k], y + NeighbourY[k]) != kind
                && Line(x + NeighbourX[(k + 1) % 8], y + NeighbourY[(k + 1) % 8]) == kind;
    return runs;
}

bool TRidgeDirections::FollowFromEnd(int x, int y, double* way) const
{
    const unsigned char kind = Line(x, y);
    std::vector<std::pair<int, int>> seen;
    int column = x;
    int row = y;
    int steps = 0;
    for (; steps < Trace; ++steps) {
        seen.emplace_back(column, row);
        if (steps > 0 && Runs(column, row) >= 3)
            break;
        // Away from the end. The other pixel of a staircase's corner is passed by, and every neighbour counts as
        // seen, so that the line is not walked back.
        int next = -1;
        int farthest = 0;
        for (size_t k = 0; k < 8; ++k) {
            const int nx = column + NeighbourX[k];
            const int ny = row + NeighbourY[k];
            const int distance = (nx - x) * (nx - x) + (ny - y) * (ny - y);
            if (Line(nx, ny) == kind && distance > farthest
                && std::ranges::find(seen, std::pair{nx, ny}) == seen.end()) {
                next = int(k);
                farthest = distance;
            }
        }
        if (next < 0)
            break;
        for (size_t k = 0; k < 8; ++k)
            if (Line(column + NeighbourX[k], row + NeighbourY[k]) == kind)
                seen.emplace_back(column + NeighbourX[k], row + NeighbourY[k]);
        column += NeighbourX[size_t(next)];
        row += NeighbourY[size_t(next)];
    }
    if (steps < ShortestTrace)
        return false;
    *way = std::atan2(double(row - y), double(column - x));
    return true;
}

bool TRidgeDirections::TracedWay(int x, int y, double* way) const
{
    // The ends and forks near the point, nearest first; an end before a fork as near, since a fork needs three
    // clear branches.
    struct TFeature
    {
        int Distance;
        int X;
        int Y;
        bool End;
    };
    std::vector<TFeature> features;
    for (int row = y - Nearby; row <= y + Nearby; ++row) {
        for (int column = x - Nearby; column <= x + Nearby; ++column) {
            const int distance = (column - x) * (column - x) + (row - y) * (row - y);
            if (distance > Nearby * Nearby || Line(column, row) == 0)
                continue;
            const int runs = Runs(column, row);
            if (runs == 1 || runs >= 3)
                features.push_back({distance, column, row, runs == 1});
        }
    }
    std::ranges::sort(features, [](const TFeature& a, const TFeature& b) {
        return std::pair{a.Distance, !a.End} < std::pair{b.Distance, !b.End};
    });

    for (const TFeature& feature : features) {
        if (feature.End) {
            if (FollowFromEnd(feature.X, feature.Y, way))
                return true;
            continue;
        }
        // A fork: the branch that runs against the other two is the line from which they fork, and the line of the
        // other kind ends between the two, going on their way.
        const std::vector<double> branches = Branches(feature.X, feature.Y);
        if (branches.size() != 3)
            continue;
        const auto apart = [](double a, double b) { return std::abs(std::remainder(a - b, 2 * std::numbers::pi)); };
        size_t stem = 0;
        for (size_t i = 1; i < 3; ++i)
            if (apart(branches[(i + 1) % 3], branches[(i + 2) % 3])
                < apart(branches[(stem + 1) % 3], branches[(stem + 2) % 3]))
                stem = i;
        *way = branches[stem] + std::numbers::pi;
        return true;
    }
    return false;
}

unsigned char TRidgeDirections::Line(int x, int y) const
{
    return x >= 0 && y >= 0 && x < FImage.Width && y < FImage.Height
               ? FLines[size_t(y) * size_t(FImage.Width) + size_t(x)]
               : (unsigned char)0;
}

TRidgeDirection TRidgeDirections::At(int x, int y) const
{
    const TRidgeImage& image = FImage;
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
    double way = 0;
    if (TracedWay(x, y, &way)) {
        if (std::cos(way - along) < 0)
            along += std::numbers::pi;
    } else {
        // A ridge that ends goes on to one side of the point only: the minutia points along it, to the darker side.
        double darkness = 0;
        for (int step = 3; step <= Reach; ++step) {
            const double dx = std::cos(along) * step;
            const double dy = std::sin(along) * step;
            darkness += at(int(std::lround(x - dx)), int(std::lround(y - dy)))
                        - at(int(std::lround(x + dx)), int(std::lround(y + dy)));
        }
        if (darkness < 0)
            along += std::numbers::pi;
    }
    // Counter-clockwise is the other way round in that frame.
    int degrees = int(std::lround(-along * 180 / std::numbers::pi)) % 360;
    if (degrees < 0)
        degrees += 360;
    const double coherence = std::sqrt((xx - yy) * (xx - yy) + 4 * xy * xy) / strength;
    return {.Angle = degrees, .Quality = int(std::lround(std::clamp(coherence, 0.0, 1.0) * 100))};
}

} // namespace harbane::checkin

#include "checkin/checkin/fingerprints/matcher/ciMinutiaeMatcher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace harbane::checkin {

namespace {

constexpr int RotationStep = 5;
constexpr int RotationSteps = 2 * TMinutiaeMatcher::MaxRotation / RotationStep + 1;
// Votes fall into cells of this many pixels; the accumulator holds shifts of up to Grid * Cell / 2 either way.
constexpr int Cell = 10;
constexpr int Grid = 128;
constexpr int Candidates = 4;

int RotationOf(int step)
{
    return step * RotationStep - TMinutiaeMatcher::MaxRotation;
}

/// The difference of two directions, -180 to 180 degrees.
float AngleDifference(float a, float b)
{
    float difference = std::fmod(a - b, 360.0F);
    if (difference < -180)
        difference += 360;
    else if (difference >= 180)
        difference -= 360;
    return difference;
}

/// An angle that is counted counter-clockwise, in a frame whose y axis points down as the image's does.
float DirectionOf(int angle)
{
    return std::fmod(std::fmod(-float(angle), 360.0F) + 360.0F, 360.0F);
}

/// Moves the points' centre of gravity to the origin, so that a turn moves the points of a finger little.
template <typename TPoints>
void Centre(TPoints& points)
{
    if (points.empty())
        return;
    float x = 0;
    float y = 0;
    for (const auto& point : points) {
        x += point.X;
        y += point.Y;
    }
    x /= float(points.size());
    y /= float(points.size());
    for (auto& point : points) {
        point.X -= x;
        point.Y -= y;
    }
}

/// The votes of one comparison. It is kept from one comparison to the next, and only the cells that were voted
/// for are cleared, because clearing all of it would cost more than the voting.
struct TVotes
{
    std::vector<std::uint16_t> Cells = std::vector<std::uint16_t>(size_t(RotationSteps) * Grid * Grid);
    std::vector<int> Touched;
};

TVotes& Votes()
{
    thread_local TVotes votes;
    return votes;
}

} // namespace

TMinutiaeMatcher::TMinutiaeMatcher(const TFingerTemplate& probe) : FProbe(probe)
{
    FPoints.reserve(probe.Minutiae.size());
    for (const TMinutia& minutia : probe.Minutiae)
        FPoints.push_back({float(minutia.X), float(minutia.Y), DirectionOf(minutia.Angle)});
    Centre(FPoints);
    FTurned.resize(RotationSteps);
    for (int step = 0; step < RotationSteps; ++step) {
        const double radians = RotationOf(step) * std::numbers::pi / 180;
        const auto cosine = float(std::cos(radians));
        const auto sine = float(std::sin(radians));
        for (const TPoint& point : FPoints)
            FTurned[step].push_back({point.X * cosine - point.Y * sine, point.X * sine + point.Y * cosine,
                                     std::fmod(point.Direction + float(RotationOf(step)) + 360.0F, 360.0F)});
    }
}

TMinutiaeComparison TMinutiaeMatcher::Compare(const TFingerTemplate& stored) const
{
    if (FProbe.Minutiae.empty() || stored.Minutiae.empty())
        return {};
    if (FProbe.Minutiae == stored.Minutiae)
        return {.Score = 0, .Agreeing = int(stored.Minutiae.size()), .Share = 1};

    std::vector<TPoint> points;
    points.reserve(stored.Minutiae.size());
    for (const TMinutia& minutia : stored.Minutiae)
        points.push_back({float(minutia.X), float(minutia.Y), DirectionOf(minutia.Angle)});
    Centre(points);

    TVotes& votes = Votes();
    for (size_t i = 0; i < FPoints.size(); ++i) {
        for (const TPoint& target : points) {
            // The turns within the tolerance; a pair that needs more than MaxRotation and the tolerance votes for none.
            const float turn = AngleDifference(target.Direction, FPoints[i].Direction) + float(MaxRotation);
            const int first = std::max(0, int(std::ceil((turn - float(AngleTolerance)) / RotationStep)));
            const int last =
                std::min(RotationSteps - 1, int(std::floor((turn + float(AngleTolerance)) / RotationStep)));
            for (int step = first; step <= last; ++step) {
                const TPoint& turned = FTurned[step][i];
                const int cellX = int(std::floor((target.X - turned.X) / Cell)) + Grid / 2;
                const int cellY = int(std::floor((target.Y - turned.Y) / Cell)) + Grid / 2;
                if (cellX < 0 || cellX >= Grid || cellY < 0 || cellY >= Grid)
                    continue;
                const int cell = (step * Grid + cellX) * Grid + cellY;
                if (votes.Cells[cell]++ == 0)
                    votes.Touched.push_back(cell);
            }
        }
    }

    // The cells with most votes, and the cells are cleared on the way.
    std::array<std::pair<int, int>, Candidates> best{};
    for (const int cell : votes.Touched) {
        const std::pair<int, int> candidate{votes.Cells[cell], cell};
        votes.Cells[cell] = 0;
        if (candidate > best.back()) {
            best.back() = candidate;
            std::ranges::sort(best, std::greater());
        }
    }
    votes.Touched.clear();

    int agreeing = 0;
    for (const auto& [count, cell] : best) {
        if (count == 0)
            break;
        const int step = cell / (Grid * Grid);
        // The centre of the cell.
        const TAlignment alignment{step, (float(cell / Grid % Grid - Grid / 2) + 0.5F) * Cell,
                                   (float(cell % Grid - Grid / 2) + 0.5F) * Cell};
        float meanDX = 0;
        float meanDY = 0;
        int paired = Pair(points, alignment, &meanDX, &meanDY);
        // The cell's centre is only near the true shift; the partners found say where it lies.
        TAlignment refined = alignment;
        refined.DX += meanDX;
        refined.DY += meanDY;
        const int pairedRefined = Pair(points, refined, &meanDX, &meanDY);
        paired = std::max(paired, pairedRefined);
        agreeing = std::max(agreeing, paired);
    }

    TMinutiaeComparison result;
    result.Agreeing = agreeing;
    if (agreeing == 0)
        return result;
    result.Share = agreeing / std::sqrt(double(FPoints.size()) * double(points.size()));
    const double evidence = std::min(agreeing / double(MinAgreeing), result.Share / MinShare);
    result.Score = int(std::clamp(std::lround(MatchThreshold / evidence), 1L, long(NoMatchScore) - 1));
    return result;
}

int TMinutiaeMatcher::Pair(const std::vector<TPoint>& stored, const TAlignment& alignment, float* meanDX,
                           float* meanDY) const
{
    struct TPartner
    {
        float Distance;
        int Probe;
        int Stored;
    };
    const std::vector<TPoint>& turned = FTurned[alignment.Rotation];
    constexpr auto reach = float(DistanceTolerance * DistanceTolerance);
    std::vector<TPartner> partners;
    for (int i = 0; i < int(turned.size()); ++i) {
        const float x = turned[i].X + alignment.DX;
        const float y = turned[i].Y + alignment.DY;
        for (int j = 0; j < int(stored.size()); ++j) {
            const float dx = stored[j].X - x;
            const float dy = stored[j].Y - y;
            const float distance = dx * dx + dy * dy;
            if (distance <= reach
                && std::abs(AngleDifference(stored[j].Direction, turned[i].Direction)) <= float(AngleTolerance))
                partners.push_back({distance, i, j});
        }
    }
    std::ranges::sort(partners, {}, &TPartner::Distance);

    std::vector<bool> probeTaken(turned.size());
    std::vector<bool> storedTaken(stored.size());
    int paired = 0;
    double sumDX = 0;
    double sumDY = 0;
    for (const TPartner& partner : partners) {
        if (probeTaken[partner.Probe] || storedTaken[partner.Stored])
            continue;
        probeTaken[partner.Probe] = true;
        storedTaken[partner.Stored] = true;
        ++paired;
        sumDX += stored[partner.Stored].X - (turned[partner.Probe].X + alignment.DX);
        sumDY += stored[partner.Stored].Y - (turned[partner.Probe].Y + alignment.DY);
    }
    *meanDX = paired ? float(sumDX / paired) : 0;
    *meanDY = paired ? float(sumDY / paired) : 0;
    return paired;
}

int CompareTemplates(const TFingerTemplate& probe, const TFingerTemplate& stored)
{
    return TMinutiaeMatcher(probe).Compare(stored).Score;
}

} // namespace harbane::checkin

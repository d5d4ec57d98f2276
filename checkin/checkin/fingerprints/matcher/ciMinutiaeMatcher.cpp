#include "checkin/checkin/fingerprints/matcher/ciMinutiaeMatcher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace harbane::checkin {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Degree = Pi / 180;

// A pair is two minutiae this far apart: closer ones give too rough a heading, farther ones are seldom both found.
constexpr float ShortestPair = 15;
constexpr float LongestPair = 90;
// Each minutia pairs with its nearest neighbours; the probe with more of them, because its table is built once and
// a neighbour that the stored template lost must not hide the next one.
constexpr int ProbeNeighbours = 12;
constexpr int StoredNeighbours = 5;

// The cells of the probe's table: the pair's length, then the first and the second direction against the heading.
// The probe enters each pair in the two cells nearest to each of its values, so that a stored pair finds it in one.
constexpr float LengthCell = 4;
constexpr int LengthCells = int((LongestPair - ShortestPair) / LengthCell) + 1;
constexpr int AngleCells = 48;
constexpr float AngleCell = 2 * Pi / AngleCells;
constexpr int TableCells = LengthCells * AngleCells * AngleCells;

// The votes: cells of turn and shift, and the number of alignments that are tried.
constexpr float TurnReach = float(TMinutiaeMatcher::MaxRotation + 10) * Degree;
constexpr float TurnCell = 8 * Degree;
constexpr int TurnCells = int(2 * TurnReach / TurnCell) + 1;
constexpr float ShiftCell = 16;
constexpr int ShiftCells = 48;
constexpr int VoteCells = TurnCells * ShiftCells * ShiftCells;
constexpr int Candidates = 5;
// How often an alignment is fitted again on the minutiae that agree in full.
constexpr int PolishRounds = 3;

/// An angle within two turns either way brought to 0 to pi: a line has no way along it.
float HalfTurn(float angle)
{
    while (angle < 0)
        angle += Pi;
    while (angle >= Pi)
        angle -= Pi;
    return angle;
}

/// An angle within two turns either way brought to 0 to 2 pi.
float FullTurn(float angle)
{
    while (angle < 0)
        angle += 2 * Pi;
    while (angle >= 2 * Pi)
        angle -= 2 * Pi;
    return angle;
}

/// An angle within two turns either way brought to -pi to pi.
float Wrapped(float angle)
{
    while (angle < -Pi)
        angle += 2 * Pi;
    while (angle >= Pi)
        angle -= 2 * Pi;
    return angle;
}

/// How far two lines differ, 0 to pi / 2.
float LineDifference(float a, float b)
{
    const float difference = HalfTurn(a - b);
    return std::min(difference, Pi - difference);
}

/// The turns that are voted for, from -TurnReach in steps of TurnCell.
float TurnOf(int cell)
{
    return (float(cell) + 0.5F) * TurnCell - TurnReach;
}

/// The minutiae about the middle of their image, so that a turn moves them little, with the line of each: the
/// record's angle counts counter-clockwise, and the image's y axis points down.
template <typename TPoint>
std::vector<TPoint> PointsOf(const TFingerTemplate& finger)
{
    float middleX = float(finger.Width) / 2;
    float middleY = float(finger.Height) / 2;
    if (finger.Width <= 0 || finger.Height <= 0) {
        middleX = 0;
        middleY = 0;
        for (const TMinutia& minutia : finger.Minutiae) {
            middleX += float(minutia.X);
            middleY += float(minutia.Y);
        }
        middleX /= float(std::max<size_t>(1, finger.Minutiae.size()));
        middleY /= float(std::max<size_t>(1, finger.Minutiae.size()));
    }
    std::vector<TPoint> points;
    points.reserve(finger.Minutiae.size());
    for (const TMinutia& minutia : finger.Minutiae) {
        const float direction = float((360 - minutia.Angle % 360) % 360) * Degree;
        points.push_back({float(minutia.X) - middleX, float(minutia.Y) - middleY, HalfTurn(direction), direction});
    }
    return points;
}

/// Each point's nearest neighbours at a pair's length, as pairs of indices. The points are looked at in the order
/// of their x, outwards from each point, until they lie farther off than the neighbours found.
template <typename TPoint>
void NearestPairs(const std::vector<TPoint>& points, int neighbours, std::vector<int>& byX,
                  std::vector<std::pair<int, int>>& pairs)
{
    byX.resize(points.size());
    for (int i = 0; i < int(points.size()); ++i)
        byX[size_t(i)] = i;
    std::ranges::sort(byX, {}, [&](int i) { return points[size_t(i)].X; });

    pairs.clear();
    constexpr float shortest = ShortestPair * ShortestPair;
    constexpr float longest = LongestPair * LongestPair;
    std::array<std::pair<float, int>, ProbeNeighbours> nearest{};
    const int count = int(points.size());
    for (int at = 0; at < count; ++at) {
        const TPoint& point = points[size_t(byX[size_t(at)])];
        int found = 0;
        const auto consider = [&](int other) {
            const TPoint& candidate = points[size_t(byX[size_t(other)])];
            const float dx = candidate.X - point.X;
            const float reach = found == neighbours ? nearest[size_t(found - 1)].first : longest;
            if (dx * dx > reach)
                return false;
            const float dy = candidate.Y - point.Y;
            const float distance = dx * dx + dy * dy;
            if (distance < shortest || distance >= reach)
                return true;
            int slot = std::min(found, neighbours - 1);
            while (slot > 0 && nearest[size_t(slot - 1)].first > distance) {
                nearest[size_t(slot)] = nearest[size_t(slot - 1)];
                --slot;
            }
            nearest[size_t(slot)] = {distance, byX[size_t(other)]};
            found = std::min(found + 1, neighbours);
            return true;
        };
        bool left = true;
        bool right = true;
        for (int step = 1; left || right; ++step) {
            left = left && at - step >= 0 && consider(at - step);
            right = right && at + step < count && consider(at + step);
        }
        for (int k = 0; k < found; ++k)
            pairs.emplace_back(byX[size_t(at)], nearest[size_t(k)].second);
    }
}

struct TPairShape
{
    float Length;
    float FirstDirection;
    float SecondDirection;
    float Heading;
};

template <typename TPoint>
TPairShape ShapeOf(const TPoint& first, const TPoint& second)
{
    const float dx = second.X - first.X;
    const float dy = second.Y - first.Y;
    const float heading = std::atan2(dy, dx);
    return {std::sqrt(dx * dx + dy * dy), FullTurn(first.Direction - heading), FullTurn(second.Direction - heading),
            heading};
}

int TableCell(int length, int first, int second)
{
    return (length * AngleCells + (first + AngleCells) % AngleCells) * AngleCells + (second + AngleCells) % AngleCells;
}

/// The rigid turn and shift that bring the probe's points of the partners closest to the stored ones, by least
/// squares.
template <typename TPoint>
void Fit(const std::vector<TPoint>& probe, const std::vector<TPoint>& stored,
         const std::vector<std::pair<int, int>>& partners, float* turn, float* dx, float* dy)
{
    double px = 0;
    double py = 0;
    double sx = 0;
    double sy = 0;
    for (const auto& [i, j] : partners) {
        px += probe[i].X;
        py += probe[i].Y;
        sx += stored[j].X;
        sy += stored[j].Y;
    }
    const auto count = double(partners.size());
    px /= count;
    py /= count;
    sx /= count;
    sy /= count;
    double along = 0;
    double across = 0;
    for (const auto& [i, j] : partners) {
        const double ax = probe[i].X - px;
        const double ay = probe[i].Y - py;
        const double bx = stored[j].X - sx;
        const double by = stored[j].Y - sy;
        along += ax * bx + ay * by;
        across += ax * by - ay * bx;
    }
    const double angle = std::clamp(std::atan2(across, along), -double(TurnReach), double(TurnReach));
    *turn = float(angle);
    *dx = float(sx - (std::cos(angle) * px - std::sin(angle) * py));
    *dy = float(sy - (std::sin(angle) * px + std::cos(angle) * py));
}

} // namespace

struct TMinutiaeMatcher::TVote
{
    float Turn;
    float DX;
    float DY;
    /// The vote's place among the cells, in cells: the whole part is the cell.
    float U;
    float V;
    float W;
};

/// What one comparison needs besides the probe; kept from one comparison to the next, so that comparing with
/// thousands of templates allocates nothing.
struct TMinutiaeMatcher::TScratch
{
    std::vector<TPoint> Points;
    /// The stored points' indices by their x, and their x in that order, for finding partners quickly.
    std::vector<int> ByX;
    std::vector<float> SortedX;
    std::vector<std::pair<int, int>> Pairs;
    std::vector<TVote> Votes;
    std::vector<std::uint32_t> Cells = std::vector<std::uint32_t>(VoteCells);
    std::vector<int> Touched;
    std::vector<std::pair<int, int>> Partners;
    std::vector<std::pair<float, std::pair<int, int>>> Near;
    std::vector<bool> ProbeTaken;
    std::vector<bool> StoredTaken;
};

TMinutiaeMatcher::TMinutiaeMatcher(const TFingerTemplate& probe)
    : FMinutiae(probe.Minutiae), FPoints(PointsOf<TPoint>(probe))
{
    std::vector<std::pair<int, int>> nearest;
    std::vector<int> byX;
    NearestPairs(FPoints, ProbeNeighbours, byX, nearest);
    // Both ways round, once each: the stored template may see either minutia first.
    std::vector<bool> known(FPoints.size() * FPoints.size());
    for (const auto& [i, j] : nearest) {
        for (const auto& [first, second] : {std::pair{i, j}, std::pair{j, i}}) {
            if (known[size_t(first) * FPoints.size() + size_t(second)])
                continue;
            known[size_t(first) * FPoints.size() + size_t(second)] = true;
            const TPoint& a = FPoints[size_t(first)];
            const TPoint& b = FPoints[size_t(second)];
            FPairs.push_back({first, second, ShapeOf(a, b).Heading, (a.X + b.X) / 2, (a.Y + b.Y) / 2});
        }
    }

    FTurnedMiddles.reserve(FPairs.size() * TurnCells);
    for (const TPair& pair : FPairs) {
        for (int cell = 0; cell < TurnCells; ++cell) {
            const float cosine = std::cos(TurnOf(cell));
            const float sine = std::sin(TurnOf(cell));
            FTurnedMiddles.emplace_back(cosine * pair.MiddleX - sine * pair.MiddleY,
                                        sine * pair.MiddleX + cosine * pair.MiddleY);
        }
    }

    // The table, counted first and then filled.
    std::vector<std::array<int, 8>> cellsOf;
    cellsOf.reserve(FPairs.size());
    FCellStart.assign(TableCells + 1, 0);
    for (const TPair& pair : FPairs) {
        const TPairShape shape = ShapeOf(FPoints[size_t(pair.First)], FPoints[size_t(pair.Second)]);
        const int length = int(std::floor((shape.Length - ShortestPair) / LengthCell - 0.5F));
        const int first = int(std::floor(shape.FirstDirection / AngleCell - 0.5F));
        const int second = int(std::floor(shape.SecondDirection / AngleCell - 0.5F));
        std::array<int, 8> cells{};
        int k = 0;
        for (int l = std::max(0, length); l <= std::min(LengthCells - 1, length + 1); ++l)
            for (int f = first; f <= first + 1; ++f)
                for (int s = second; s <= second + 1; ++s)
                    cells[size_t(k++)] = TableCell(l, f, s);
        for (; k < 8; ++k)
            cells[size_t(k)] = -1;
        for (const int cell : cells)
            if (cell >= 0)
                ++FCellStart[size_t(cell) + 1];
        cellsOf.push_back(cells);
    }
    for (int cell = 0; cell < TableCells; ++cell)
        FCellStart[size_t(cell) + 1] += FCellStart[size_t(cell)];
    FEntries.resize(size_t(FCellStart.back()));
    std::vector<int> filled(FCellStart.begin(), FCellStart.end() - 1);
    for (int pair = 0; pair < int(FPairs.size()); ++pair)
        for (const int cell : cellsOf[size_t(pair)])
            if (cell >= 0)
                FEntries[size_t(filled[size_t(cell)]++)] = pair;
}

TMinutiaeComparison TMinutiaeMatcher::Compare(const TFingerTemplate& stored) const
{
    if (FMinutiae.empty() || stored.Minutiae.empty())
        return {};
    // The same points are the same print, but a fragment stays a fragment even when it meets itself.
    if (FMinutiae == stored.Minutiae && int(stored.Minutiae.size()) > MinAgreeing)
        return {.Score = 0, .Agreeing = int(stored.Minutiae.size()), .Share = 1};

    thread_local TScratch scratch;
    scratch.Points = PointsOf<TPoint>(stored);
    const std::vector<TPoint>& points = scratch.Points;
    NearestPairs(points, StoredNeighbours, scratch.ByX, scratch.Pairs);
    scratch.SortedX.clear();
    for (const int i : scratch.ByX)
        scratch.SortedX.push_back(points[size_t(i)].X);

    // Every stored pair votes for the alignments of the probe's pairs of its shape.
    scratch.Votes.clear();
    for (const auto& [i, j] : scratch.Pairs) {
        const TPoint& a = points[size_t(i)];
        const TPoint& b = points[size_t(j)];
        const TPairShape shape = ShapeOf(a, b);
        const int cell = TableCell(std::min(LengthCells - 1, int((shape.Length - ShortestPair) / LengthCell)),
                                   int(shape.FirstDirection / AngleCell) % AngleCells,
                                   int(shape.SecondDirection / AngleCell) % AngleCells);
        const float middleX = (a.X + b.X) / 2;
        const float middleY = (a.Y + b.Y) / 2;
        for (int entry = FCellStart[size_t(cell)]; entry < FCellStart[size_t(cell) + 1]; ++entry) {
            const int pair = FEntries[size_t(entry)];
            const float turn = Wrapped(shape.Heading - FPairs[size_t(pair)].Heading);
            if (std::abs(turn) >= TurnReach)
                continue;
            const int turnCell = int((turn + TurnReach) / TurnCell);
            const auto& [turnedX, turnedY] = FTurnedMiddles[size_t(pair) * TurnCells + size_t(turnCell)];
            const float dx = middleX - turnedX;
            const float dy = middleY - turnedY;
            const float u = (turn + TurnReach) / TurnCell;
            const float v = dx / ShiftCell + float(ShiftCells / 2);
            const float w = dy / ShiftCell + float(ShiftCells / 2);
            if (v < 0 || v >= float(ShiftCells) || w < 0 || w >= float(ShiftCells))
                continue;
            scratch.Votes.push_back({turn, dx, dy, u, v, w});
            const int voteCell = (turnCell * ShiftCells + int(v)) * ShiftCells + int(w);
            if (scratch.Cells[size_t(voteCell)]++ == 0)
                scratch.Touched.push_back(voteCell);
        }
    }

    // The cells with most votes.
    std::array<std::pair<std::uint32_t, int>, 4 * Candidates> best{};
    for (const int cell : scratch.Touched) {
        const std::pair<std::uint32_t, int> candidate{scratch.Cells[size_t(cell)], cell};
        scratch.Cells[size_t(cell)] = 0;
        if (candidate > best.back()) {
            auto at = best.end() - 1;
            while (at != best.begin() && *(at - 1) < candidate) {
                *at = *(at - 1);
                --at;
            }
            *at = candidate;
        }
    }
    scratch.Touched.clear();

    int agreeing = 0;
    std::vector<int> tried;
    for (const auto& [count, cell] : best) {
        if (int(tried.size()) == Candidates || count < 2)
            break;
        const int turnCell = cell / (ShiftCells * ShiftCells);
        const int cellX = cell / ShiftCells % ShiftCells;
        const int cellY = cell % ShiftCells;
        const auto overlaps = [&](int other) {
            return std::abs(other / (ShiftCells * ShiftCells) - turnCell) <= 1
                   && std::abs(other / ShiftCells % ShiftCells - cellX) <= 1
                   && std::abs(other % ShiftCells - cellY) <= 1;
        };
        if (std::ranges::any_of(tried, overlaps))
            continue;
        tried.push_back(cell);

        // The mean alignment of the votes of the cell and of those around it, then the one that fits the partners
        // it finds.
        double turn = 0;
        double dx = 0;
        double dy = 0;
        int votes = 0;
        for (const TVote& vote : scratch.Votes) {
            if (std::abs(vote.U - float(turnCell) - 0.5F) < 1.5F && std::abs(vote.V - float(cellX) - 0.5F) < 1.5F
                && std::abs(vote.W - float(cellY) - 0.5F) < 1.5F) {
                turn += vote.Turn;
                dx += vote.DX;
                dy += vote.DY;
                ++votes;
            }
        }
        if (votes == 0)
            continue;
        float bestTurn = float(turn / votes);
        float bestDX = float(dx / votes);
        float bestDY = float(dy / votes);
        // Partners of either way along their line, with some room, are enough to correct the alignment; an
        // alignment that brings fewer of them together than another has minutiae that agree is given up.
        float reach = 2.0F * float(DistanceTolerance);
        bool promising = true;
        for (int round = 0; round < 3 && promising; ++round) {
            const int partners = Agreeing(points, scratch, bestTurn, bestDX, bestDY, reach, false, &scratch.Partners);
            promising = partners >= 3 && partners > agreeing;
            if (promising)
                Fit(FPoints, points, scratch.Partners, &bestTurn, &bestDX, &bestDY);
            reach = std::max(float(DistanceTolerance), reach * 0.75F);
        }
        if (!promising)
            continue;
        // Fitted again on the partners that agree in full, for as long as more come to agree: partners that only
        // share a line can pull an alignment a few degrees aside.
        int found =
            Agreeing(points, scratch, bestTurn, bestDX, bestDY, float(DistanceTolerance), true, &scratch.Partners);
        for (int round = 0; round < PolishRounds && found >= 3; ++round) {
            float polishedTurn = bestTurn;
            float polishedDX = bestDX;
            float polishedDY = bestDY;
            Fit(FPoints, points, scratch.Partners, &polishedTurn, &polishedDX, &polishedDY);
            const int again = Agreeing(points, scratch, polishedTurn, polishedDX, polishedDY, float(DistanceTolerance),
                                       true, &scratch.Partners);
            if (again <= found)
                break;
            found = again;
            bestTurn = polishedTurn;
            bestDX = polishedDX;
            bestDY = polishedDY;
        }
        agreeing = std::max(agreeing, found);
    }

    TMinutiaeComparison result;
    result.Agreeing = agreeing;
    if (agreeing == 0)
        return result;
    result.Share = agreeing / double(std::max(FPoints.size(), points.size()));
    const double evidence = std::min(agreeing / double(MinAgreeing), result.Share / MinShare);
    // Rounded down, so that the score is below the threshold exactly when the evidence is above one.
    result.Score = int(std::clamp(std::floor(MatchThreshold / evidence), 1.0, double(NoMatchScore) - 1));
    return result;
}

int TMinutiaeMatcher::Agreeing(const std::vector<TPoint>& stored, TScratch& scratch, float turn, float dx, float dy,
                               float reach, bool sameWay, std::vector<std::pair<int, int>>* partners) const
{
    auto& near = scratch.Near;
    near.clear();
    const float cosine = std::cos(turn);
    const float sine = std::sin(turn);
    const float reachSquared = reach * reach;
    constexpr float tolerance = float(AngleTolerance) * Degree;
    for (int i = 0; i < int(FPoints.size()); ++i) {
        const TPoint& point = FPoints[size_t(i)];
        const float x = cosine * point.X - sine * point.Y + dx;
        const float y = sine * point.X + cosine * point.Y + dy;
        const float line = point.Line + turn;
        const auto from = std::ranges::lower_bound(scratch.SortedX, x - reach) - scratch.SortedX.begin();
        for (auto k = from; k < std::ssize(scratch.SortedX) && scratch.SortedX[size_t(k)] <= x + reach; ++k) {
            const int j = scratch.ByX[size_t(k)];
            const float ex = stored[size_t(j)].X - x;
            const float ey = stored[size_t(j)].Y - y;
            const float distance = ex * ex + ey * ey;
            if (distance > reachSquared || LineDifference(stored[size_t(j)].Line, line) > tolerance)
                continue;
            if (sameWay && std::abs(Wrapped(stored[size_t(j)].Direction - point.Direction - turn)) > tolerance)
                continue;
            near.push_back({distance, {i, j}});
        }
    }
    std::ranges::sort(near, {}, &std::pair<float, std::pair<int, int>>::first);

    auto& probeTaken = scratch.ProbeTaken;
    auto& storedTaken = scratch.StoredTaken;
    probeTaken.assign(FPoints.size(), false);
    storedTaken.assign(stored.size(), false);
    if (partners)
        partners->clear();
    int paired = 0;
    for (const auto& [distance, pair] : near) {
        const auto& [i, j] = pair;
        if (probeTaken[size_t(i)] || storedTaken[size_t(j)])
            continue;
        probeTaken[size_t(i)] = true;
        storedTaken[size_t(j)] = true;
        ++paired;
        if (partners)
            partners->push_back(pair);
    }
    return paired;
}

int CompareTemplates(const TFingerTemplate& probe, const TFingerTemplate& stored)
{
    return TMinutiaeMatcher(probe).Compare(stored).Score;
}

} // namespace harbane::checkin

#pragma once

#include "checkin/checkin/fingerprints/matcher/ciMinutiae.h"

#include <limits>
#include <vector>

namespace harbane::checkin {

/// A score below this is a match.
inline constexpr int MatchThreshold = 100;
/// The score of templates that have nothing in common.
inline constexpr int NoMatchScore = std::numeric_limits<int>::max();

/// How far two templates agree under the best alignment that was found.
struct TMinutiaeComparison
{
    /// 0 for identical minutiae; the smaller, the closer; below MatchThreshold a match.
    int Score = NoMatchScore;
    /// Minutiae that found a partner pointing the same way, within the tolerances.
    int Agreeing = 0;
    /// Agreeing against the larger of both counts, so that a template crowded with points gains nothing by them.
    double Share = 0;
};

/// Compares the minutiae of one captured finger with stored templates.
///
/// The finger may lie shifted and turned on the reader, only partly, and the extractor loses and invents minutiae,
/// so no single point can be trusted. Two nearby minutiae of one finger form a pair whose length and whose
/// directions against the line joining them stay the same however the finger lies. The probe's pairs are kept in a
/// table by those three values; each pair of a stored template looks up its like and votes for the turn and shift
/// that would bring the one onto the other. The alignments with most votes are refined on the minutiae they bring
/// together, whichever way along their lines they point, since one that points the wrong way still shows where the
/// other lies; then the one whose minutiae agree in place and direction with most of the stored ones decides. A
/// match needs both an absolute number of agreeing minutiae, so that a fragment matches nobody, and a share of both
/// templates, so that a template crowded with points does not.
///
/// The probe's table is built once, so one matcher compares quickly with many stored templates. Compare may be
/// called from several threads at once.
class TMinutiaeMatcher
{
public:
    explicit TMinutiaeMatcher(const TFingerTemplate& probe);

    [[nodiscard]] TMinutiaeComparison Compare(const TFingerTemplate& stored) const;

    /// The largest turn that is looked for, either way, in degrees.
    static constexpr int MaxRotation = 45;
    /// Partners lie this close, in pixels at 500 dots per inch, and their lines differ by at most this many degrees.
    static constexpr int DistanceTolerance = 5;
    static constexpr int AngleTolerance = 15;
    /// A match needs more agreeing minutiae than this, and a larger share.
    static constexpr int MinAgreeing = 16;
    static constexpr double MinShare = 0.15;

private:
    /// One minutia as the matcher sees it, about the middle of its image, in the image's frame (y growing down).
    struct TPoint
    {
        float X;
        float Y;
        /// The line of its ridge, in radians from 0 to pi, and the way along it, from 0 to 2 pi.
        float Line;
        float Direction;
    };
    /// Two minutiae a short way apart, seen from the first.
    struct TPair
    {
        int First;
        int Second;
        /// The direction from the first to the second, in radians.
        float Heading;
        /// The point halfway between them.
        float MiddleX;
        float MiddleY;
    };
    struct TVote;
    struct TScratch;

    /// How many of the probe's minutiae, turned and shifted, pair one to one, nearest first, with stored ones within
    /// `reach` whose lines agree, and with `sameWay` whose directions agree too; `partners`, when given, gets the
    /// pairs.
    [[nodiscard]] int Agreeing(const std::vector<TPoint>& stored, TScratch& scratch, float turn, float dx, float dy,
                               float reach, bool sameWay, std::vector<std::pair<int, int>>* partners) const;

    std::vector<TMinutia> FMinutiae;
    std::vector<TPoint> FPoints;
    std::vector<TPair> FPairs;
    /// Each pair's middle turned by the middle of each turn cell: pair after pair, cell after cell.
    std::vector<std::pair<float, float>> FTurnedMiddles;
    /// For each cell of the pairs' table, where its entries begin in FEntries; one more at the end.
    std::vector<int> FCellStart;
    /// Indices into FPairs, cell after cell.
    std::vector<int> FEntries;
};

/// The score of one comparison, for callers that compare once.
[[nodiscard]] int CompareTemplates(const TFingerTemplate& probe, const TFingerTemplate& stored);

} // namespace harbane::checkin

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
    /// Agreeing against the geometric mean of both counts.
    double Share = 0;
};

/// Compares the minutiae of one captured finger with stored templates.
///
/// The finger may lie shifted and turned on the reader, only partly, and the extractor loses and invents minutiae,
/// so no point can be trusted on its own. Every pair of minutiae whose directions differ by a plausible turn votes for
/// the alignment that would bring one onto the other; the alignments with most votes are then tried, and the one
/// that pairs most minutiae one to one decides. A match needs both an absolute number of agreeing minutiae, so that
/// a fragment matches nobody, and a share of both templates, so that a template crowded with points does not.
class TMinutiaeMatcher
{
public:
    explicit TMinutiaeMatcher(const TFingerTemplate& probe);

    [[nodiscard]] TMinutiaeComparison Compare(const TFingerTemplate& stored) const;

    /// The largest turn that is looked for, either way, in degrees.
    static constexpr int MaxRotation = 45;
    /// Partners lie this close, in pixels at 500 dots per inch, and point the same way within this many degrees.
    static constexpr int DistanceTolerance = 6;
    static constexpr int AngleTolerance = 12;
    /// A match needs more agreeing minutiae than this, and a larger share.
    static constexpr int MinAgreeing = 17;
    static constexpr double MinShare = 0.17;

private:
    struct TPoint
    {
        float X;
        float Y;
        /// In degrees, 0 to 360, in the image's own frame (y growing downwards).
        float Direction;
    };
    struct TAlignment
    {
        int Rotation;
        float DX;
        float DY;
    };

    [[nodiscard]] int Pair(const std::vector<TPoint>& stored, const TAlignment& alignment, float* meanDX,
                           float* meanDY) const;

    TFingerTemplate FProbe;
    std::vector<TPoint> FPoints;
    /// The probe's points turned by each rotation step.
    std::vector<std::vector<TPoint>> FTurned;
};

/// The score of one comparison, for callers that compare once.
[[nodiscard]] int CompareTemplates(const TFingerTemplate& probe, const TFingerTemplate& stored);

} // namespace harbane::checkin

/*
 * Checks the minutiae matcher from both sides: distorted impressions of a finger must score below
 * MatchThreshold, and other fingers, small fragments and crowded templates must not. Scores run
 * from 0 for identical templates upwards, with NoMatchScore when there is nothing to compare. The
 * fingers are made up from seeds, so a failure can be repeated from the seed or index in its
 * message. A matcher is built from one template and then compares it with any number of stored
 * ones.
 */
#include "checkin/checkin/fingerprints/matcher/ciMinutiaeMatcher.h"
#include "tests/checkin/fingerprints/fixture/MadeUpFingers.h"
#include "tests/support/Test.h"

namespace harbane::test {
namespace {

using namespace checkin;

TEST(MinutiaeMatcher, ScoresIdenticalTemplatesZero)
{
    const TFingerTemplate finger = TMadeUpFinger(1).Template();
    EXPECT_EQ(CompareTemplates(finger, finger), 0);
}

TEST(MinutiaeMatcher, MatchesAnotherImpressionOfTheSameFinger)
{
    // What the reader library does to a real finger: about half of the minutiae come back, a little off.
    const TImpression usual{.Jitter = 3, .Lost = 0.35, .Invented = 0.25};
    const std::vector<std::pair<const char*, TImpression>> cases = {
        {"shifted", {.DX = 20, .DY = -20, .Jitter = 3, .Lost = 0.35, .Invented = 0.25}},
        {"turned left", {.Degrees = 30, .Jitter = 3, .Lost = 0.35, .Invented = 0.25}},
        {"turned right and shifted",
         {.Degrees = -30, .DX = -15, .DY = 10, .Jitter = 3, .Lost = 0.35, .Invented = 0.25}},
        {"half of it lost", {.Degrees = 10, .Jitter = 3, .Lost = 0.5, .Invented = 0.3}},
        {"moved far", {.Degrees = 5, .DX = 60, .DY = 50, .Jitter = 2, .Lost = 0.2}},
    };
    // Twenty fingers in five conditions make 100 comparisons. The impression takes the finger's
    // seed, so that the random losses and shifts differ from finger to finger and yet repeat from
    // run to run.
    for (quint32 seed = 1; seed <= 20; ++seed) {
        const TFingerTemplate finger = TMadeUpFinger(seed).Template();
        for (const auto& [what, how] : cases) {
            TImpression impression = how;
            impression.Seed = seed;
            const TMinutiaeComparison result = TMinutiaeMatcher(Impress(finger, impression)).Compare(finger);
            EXPECT_LT(result.Score, MatchThreshold)
                << what << ", finger " << seed << ": " << result.Agreeing << " agree, share " << result.Share;
        }
    }
    // An ordinary impression must not score 0, or the score could not tell an identical template
    // from a merely similar one.
    EXPECT_GT(CompareTemplates(Impress(TMadeUpFinger(1).Template(), usual), TMadeUpFinger(1).Template()), 0);
}

TEST(MinutiaeMatcher, MatchesAFingerOfWhichAQuarterIsMissing)
{
    for (quint32 seed = 1; seed <= 10; ++seed) {
        const TFingerTemplate finger = TMadeUpFinger(seed).Template();
        TFingerTemplate part = Impress(finger, {.Degrees = -12, .DX = 8, .Jitter = 3, .Lost = 0.3, .Seed = seed});
        // This removes the quarter with small X and small Y, on top of the 30 percent already
        // lost. If the points are spread evenly, 0.75 times 0.7, or about half, remain.
        std::erase_if(part.Minutiae, [&](const TMinutia& m) { return m.X < part.Width / 2 && m.Y < part.Height / 2; });
        EXPECT_LT(CompareTemplates(part, finger), MatchThreshold) << "finger " << seed;
    }
}

TEST(MinutiaeMatcher, MatchesNoOtherFingerFragmentOrCrowd)
{
    std::vector<TFingerTemplate> fingers;
    for (quint32 seed = 1; seed <= 60; ++seed)
        fingers.push_back(TMadeUpFinger(seed).Template());

    // Only the lowest score matters, since a single one below the threshold would be a false
    // match. Sixty fingers against the 59 others give 3540 comparisons.
    int best = NoMatchScore;
    for (size_t i = 0; i < fingers.size(); ++i) {
        const TMinutiaeMatcher probe(Impress(fingers[i], {.Degrees = 8, .Jitter = 3, .Lost = 0.35, .Invented = 0.25}));
        for (size_t j = 0; j < fingers.size(); ++j)
            if (i != j)
                best = std::min(best, probe.Compare(fingers[j]).Score);
    }
    EXPECT_GE(best, MatchThreshold);

    // A few minutiae of the right finger, exactly in place, are still too few to be sure.
    TFingerTemplate fragment = fingers[0];
    // All of these points agree, even when the fragment meets itself, and the result must still
    // not count as a match. Reaching MinAgreeing is thus not enough by itself.
    fragment.Minutiae.resize(TMinutiaeMatcher::MinAgreeing);
    EXPECT_GE(CompareTemplates(fragment, fingers[0]), MatchThreshold);
    EXPECT_GE(CompareTemplates(fragment, fragment), MatchThreshold) << "not even a damaged row of as few";

    // A template crowded with points agrees with many of anybody's by chance.
    TFingerTemplate crowd =
        Impress(TFingerTemplate{.Width = 256, .Height = 256, .Minutiae = {{.X = 1, .Y = 1}}}, {.Invented = 254});
    for (const TFingerTemplate& finger : fingers)
        EXPECT_GE(CompareTemplates(crowd, finger), MatchThreshold);
}

TEST(MinutiaeMatcher, GivesEachStoredTemplateTheSameResultInARowAsAlone)
{
    // One matcher compares with a whole church's templates; nothing of one comparison may reach the next.
    const TFingerTemplate finger = TMadeUpFinger(5).Template();
    const TMinutiaeMatcher probe(Impress(finger, {.Degrees = -20, .DX = 12, .Jitter = 3, .Lost = 0.35, .Seed = 3}));
    std::vector<TFingerTemplate> church;
    for (quint32 seed = 20; seed < 40; ++seed)
        church.push_back(TMadeUpFinger(seed).Template(seed % 2 ? 90 : 255));
    // Seeds 20 to 26 stand before it, so the right finger has index 7. Its neighbours alternate
    // between 255 and 90 minutiae, so anything left over from a large template would show in the
    // smaller one that follows.
    church.insert(church.begin() + 7, finger);
    std::vector<TMinutiaeComparison> inARow;
    for (const TFingerTemplate& stored : church)
        inARow.push_back(probe.Compare(stored));
    // The matcher built afresh for each template uses the same impression settings and the same
    // seed as the probe; with another seed the scores would differ for that reason alone.
    for (size_t i = 0; i < church.size(); ++i) {
        const TMinutiaeComparison alone =
            TMinutiaeMatcher(Impress(finger, {.Degrees = -20, .DX = 12, .Jitter = 3, .Lost = 0.35, .Seed = 3}))
                .Compare(church[i]);
        EXPECT_EQ(inARow[i].Score, alone.Score) << i;
        EXPECT_EQ(inARow[i].Agreeing, alone.Agreeing) << i;
    }
    EXPECT_LT(inARow[7].Score, MatchThreshold);
}

TEST(MinutiaeMatcher, MatchesNothingWithoutMinutiae)
{
    // Two empty templates are equal, but they must give NoMatchScore and not the 0 of identical
    // fingers; otherwise an empty scan would match an empty stored template.
    const TFingerTemplate empty{.Width = 256, .Height = 256};
    const TFingerTemplate finger = TMadeUpFinger(2).Template();
    EXPECT_EQ(CompareTemplates(empty, finger), NoMatchScore);
    EXPECT_EQ(CompareTemplates(finger, empty), NoMatchScore);
    EXPECT_EQ(CompareTemplates(empty, empty), NoMatchScore);
}

} // namespace
} // namespace harbane::test

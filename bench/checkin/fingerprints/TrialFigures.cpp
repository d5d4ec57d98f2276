#include "bench/support/Figure.h"
#include "checkin/checkin/fingerprints/ciFingerprintReader.h"
#include "checkin/checkin/fingerprints/matcher/ciMinutiaeMatcher.h"
#include "checkin/checkin/fingerprints/matcher/ciTemplateRecord.h"
#include "tests/checkin/fingerprints/fixture/FingerImages.h"
#include "tests/checkin/fingerprints/fixture/MadeUpFingers.h"
#include "tests/checkin/fingerprints/fixture/VirtualReader.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <thread>

namespace harbane::bench {
namespace {

using namespace checkin;
using namespace test;

/// How far two angles in degrees differ, 0 to 180.
int DegreesApart(int a, int b)
{
    const int difference = ((a - b) % 360 + 360) % 360;
    return std::min(difference, 360 - difference);
}

struct TAgreement
{
    int Paired = 0;
    int Lines = 0;
    int Directions = 0;
};

/// The minutiae of the untouched image that come back in the altered one where the known turn and shift put them,
/// and how many of those have the line, and the direction, turned as the image was.
TAgreement Agreement(const TFingerTemplate& original, const TFingerTemplate& altered, const TAlteration& alteration)
{
    constexpr double reach = 6;
    constexpr int tolerance = 20;
    const double radians = alteration.Degrees * std::numbers::pi / 180;
    const double centreX = original.Width / 2.0;
    const double centreY = original.Height / 2.0;
    std::vector<std::pair<double, std::pair<size_t, size_t>>> near;
    for (size_t i = 0; i < original.Minutiae.size(); ++i) {
        const double x = original.Minutiae[i].X - centreX;
        const double y = original.Minutiae[i].Y - centreY;
        const double expectedX = centreX + x * std::cos(radians) + y * std::sin(radians) + alteration.DX;
        const double expectedY = centreY - x * std::sin(radians) + y * std::cos(radians) + alteration.DY;
        for (size_t j = 0; j < altered.Minutiae.size(); ++j) {
            const double distance = std::hypot(altered.Minutiae[j].X - expectedX, altered.Minutiae[j].Y - expectedY);
            if (distance <= reach)
                near.push_back({distance, {i, j}});
        }
    }
    std::ranges::sort(near, {}, &std::pair<double, std::pair<size_t, size_t>>::first);
    std::vector<bool> originalTaken(original.Minutiae.size());
    std::vector<bool> alteredTaken(altered.Minutiae.size());
    TAgreement agreement;
    const int turn = int(std::lround(alteration.Degrees));
    for (const auto& [distance, pair] : near) {
        const auto [i, j] = pair;
        if (originalTaken[i] || alteredTaken[j])
            continue;
        originalTaken[i] = alteredTaken[j] = true;
        const int apart = DegreesApart(altered.Minutiae[j].Angle, original.Minutiae[i].Angle + turn);
        ++agreement.Paired;
        agreement.Lines += std::min(apart, 180 - apart) <= tolerance;
        agreement.Directions += apart <= tolerance;
    }
    return agreement;
}

/// The changes of the trials: each turn, shift and covering of a finger on the reader that a match must survive, and
/// two of them together.
const std::vector<std::pair<const char*, TAlteration>>& TrialAlterations()
{
    static const std::vector<std::pair<const char*, TAlteration>> alterations = {
        {"turned 10", {.Degrees = 10}},
        {"turned -10", {.Degrees = -10}},
        {"turned 20", {.Degrees = 20}},
        {"turned -20", {.Degrees = -20}},
        {"turned 30", {.Degrees = 30}},
        {"turned -30", {.Degrees = -30}},
        {"turned 15, shifted", {.Degrees = 15, .DX = 10, .DY = 10}},
        {"shifted 20 across", {.DX = 20}},
        {"shifted 20 up", {.DY = -20}},
        {"quarter blanked", {.BlankQuarter = true}},
        {"turned 20, quarter blanked", {.Degrees = 20, .BlankQuarter = true}},
    };
    return alterations;
}

/// The virtual reader, opened, turning images into templates.
class TTrialReader
{
public:
    bool Open()
    {
        const std::vector<TFingerprintReaderInfo> found = FReaders.List();
        if (found.size() != 1 || !FReaders.Open(found.front().ID)) {
            std::fprintf(stderr, "The virtual reader was not found.\n");
            return false;
        }
        return true;
    }

    TFingerTemplate Capture(const QImage& image)
    {
        FReader.Put(image);
        const TCaptureResult result = FReaders.Capture(std::chrono::seconds(10));
        return (result.Image ? result.Image->Extract(2) : std::nullopt).value_or(TFingerTemplate());
    }

private:
    TVirtualReader FReader;
    TFingerprintReaders FReaders;
};

/// Not a budget: how often the extractor gives a minutia that comes back after a turn, a shift or a covered quarter
/// the same direction, turned as the finger was. The matcher counts only minutiae whose directions agree.
const TFigure Directions("fingerprint-directions", [] {
    const QList<QImage> images = FourFingerImages();
    TTrialReader reader;
    if (!reader.Open())
        return;
    TAgreement total;
    for (qsizetype i = 0; i < images.size(); ++i) {
        const TFingerTemplate original = reader.Capture(images[i]);
        std::printf("image %lld: %zu minutiae\n", static_cast<long long>(i), original.Minutiae.size());
        for (const auto& [what, alteration] : TrialAlterations()) {
            const TAgreement agreement = Agreement(original, reader.Capture(Alter(images[i], alteration)), alteration);
            std::printf("  %-27s %3d come back, lines agree %5.1f %%, directions %5.1f %%\n", what, agreement.Paired,
                        100.0 * agreement.Lines / std::max(1, agreement.Paired),
                        100.0 * agreement.Directions / std::max(1, agreement.Paired));
            total.Paired += agreement.Paired;
            total.Lines += agreement.Lines;
            total.Directions += agreement.Directions;
        }
    }
    std::printf("fingerprint-directions: of %d minutiae that came back, %.1f %% have their line and %.1f %% their "
                "direction within 20 degrees of the turn\n",
                total.Paired, 100.0 * total.Lines / std::max(1, total.Paired),
                100.0 * total.Directions / std::max(1, total.Paired));
});

/// Not a budget: the matcher on altered copies of the four images, and of four made-up ones, against their own
/// templates, the other images' and 5,000 generated ones. Prints the agreeing minutiae of each right finger, and
/// after the slash those that agree within 20 degrees at the alteration's known turn and shift; how many wrong ones
/// reached each count; refusals, false matches and the scores between.
const TFigure Trials("fingerprint-trials", [] {
    QList<QImage> images = SharedFingerImages();
    for (const quint32 seed : {1, 2, 3, 4, 20, 25, 34, 39})
        images.append(TMadeUpFinger(seed).Image());
    TTrialReader reader;
    if (!reader.Open())
        return;
    // As the station compares them: both in the form in which prints are stored.
    const auto asStored = [](const TFingerTemplate& finger) {
        return ReadTemplateRecord(WriteTemplateRecord(finger)).value_or(TFingerTemplate());
    };
    std::vector<TFingerTemplate> stored;
    for (const QImage& image : images)
        stored.push_back(asStored(reader.Capture(image)));
    const int own = int(stored.size());
    for (int i = 0; i < 5000; ++i)
        stored.push_back(asStored(TMadeUpFinger(quint32(1000 + i)).Template(90)));

    std::map<int, long> wrongCounts;
    long comparisons = 0;
    long falseMatches = 0;
    int refusals = 0;
    int trials = 0;
    int worstRight = 0;
    int bestWrong = NoMatchScore;
    double largestWrongShare = 0;
    for (int i = 0; i < own; ++i) {
        std::printf("image %d (%s):", i, i < own - 8 ? "public" : "made up");
        for (const auto& [what, alteration] : TrialAlterations()) {
            const TFingerTemplate probe = asStored(reader.Capture(Alter(images[qsizetype(i)], alteration)));
            const TMinutiaeMatcher matcher(probe);
            std::vector<TMinutiaeComparison> results(stored.size());
            std::vector<std::thread> workers;
            for (size_t part = 0; part < 2; ++part)
                workers.emplace_back([&, part] {
                    for (size_t row = part; row < stored.size(); row += 2)
                        results[row] = matcher.Compare(stored[row]);
                });
            for (std::thread& worker : workers)
                worker.join();
            for (size_t row = 0; row < stored.size(); ++row) {
                const TMinutiaeComparison& result = results[row];
                if (int(row) == i) {
                    ++trials;
                    std::printf(" %d/%d", result.Agreeing, Agreement(stored[row], probe, alteration).Directions);
                    worstRight = std::max(worstRight, result.Score);
                    refusals += result.Score >= MatchThreshold;
                    if (result.Score >= MatchThreshold)
                        std::printf("(refused: %s)", what);
                    continue;
                }
                ++comparisons;
                ++wrongCounts[result.Agreeing];
                falseMatches += result.Score < MatchThreshold;
                bestWrong = std::min(bestWrong, result.Score);
                largestWrongShare = std::max(largestWrongShare, result.Share);
            }
        }
        std::printf("\n");
    }
    std::printf("wrong fingers by agreeing minutiae:");
    for (const auto& [agreeing, count] : wrongCounts)
        if (agreeing >= 6)
            std::printf(" %d:%ld", agreeing, count);
    std::printf("\nfingerprint-trials: %d of %d right fingers refused, %ld false matches of %ld comparisons; worst "
                "right score %d, best wrong %d, largest wrong share %.3f\n",
                refusals, trials, falseMatches, comparisons, worstRight, bestWrong, largestWrongShare);
});

} // namespace
} // namespace harbane::bench

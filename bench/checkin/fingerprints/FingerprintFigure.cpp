#include "bench/support/Figure.h"
#include "checkin/checkin/fingerprints/ciFingerprintReader.h"
#include "checkin/checkin/fingerprints/matcher/ciMinutiaeMatcher.h"
#include "checkin/checkin/fingerprints/matcher/ciTemplateRecord.h"
#include "tests/checkin/fingerprints/fixture/MadeUpFingers.h"
#include "tests/checkin/fingerprints/fixture/VirtualReader.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace harbane::bench {
namespace {

using namespace checkin;
using namespace test;

/// The stored records of a church with `count` enrolled fingers that are none of the probe's.
QList<QByteArray> Enrolled(int count)
{
    QList<QByteArray> records;
    for (int i = 0; i < count; ++i)
        records.append(WriteTemplateRecord(TMadeUpFinger(quint32(1000 + i)).Template(90)));
    return records;
}

/// A captured image's template; empty when nothing was captured.
TFingerTemplate Capture(TFingerprintReaders& readers, TVirtualReader& reader, const QImage& image)
{
    reader.Put(image);
    const TCaptureResult capture = readers.Capture(std::chrono::seconds(10));
    const std::optional<TFingerTemplate> finger = capture.Image ? capture.Image->Extract(2) : std::nullopt;
    return finger.value_or(TFingerTemplate());
}

/// The scores of the captured image's template against every record, as the search would compute them: with the
/// probe in the form in which prints are stored.
std::vector<int> Scores(const TFingerTemplate& probe, const QList<QByteArray>& rows)
{
    const TMinutiaeMatcher matcher(ReadTemplateRecord(WriteTemplateRecord(probe)).value_or(TFingerTemplate()));
    std::vector<int> scores;
    scores.reserve(size_t(rows.size()));
    for (const QByteArray& row : rows) {
        const std::optional<TFingerTemplate> stored = ReadTemplateRecord(row);
        scores.push_back(stored ? matcher.Compare(*stored).Score : NoMatchScore);
    }
    return scores;
}

const TFigure Fingerprint("fingerprint", [] {
    QList<QImage> images = SharedFingerImages();
    if (images.isEmpty())
        for (quint32 seed = 1; seed <= 4; ++seed)
            images.append(TMadeUpFinger(seed).Image());

    TVirtualReader reader;
    TFingerprintReaders readers;
    const std::vector<TFingerprintReaderInfo> found = readers.List();
    if (found.size() != 1 || !readers.Open(found.front().ID)) {
        std::fprintf(stderr, "The virtual reader was not found.\n");
        return;
    }

    // The images' own fingers come first, then those of the rest of the church.
    QList<QByteArray> large;
    for (const QImage& image : images)
        large.append(WriteTemplateRecord(Capture(readers, reader, image)));
    large.append(Enrolled(5000 - int(images.size())));
    const QList<QByteArray> small = large.mid(0, 1000);

    // The row that the search would choose: the lowest score below the threshold; none when no row matches.
    const auto identified = [](const std::vector<int>& scores) {
        const auto lowest = std::ranges::min_element(scores);
        return lowest != scores.end() && *lowest < MatchThreshold ? lowest - scores.begin() : -1;
    };
    const QImage probe = Impress(images.front(), 10, 20, -10);
    bool right = true;
    const double inLarge = MedianMilliseconds(
        5, [&] { right = right && identified(Scores(Capture(readers, reader, probe), large)) == 0; });
    const double inSmall = MedianMilliseconds(
        5, [&] { right = right && identified(Scores(Capture(readers, reader, probe), small)) == 0; });
    // Without the database: the rows are read from memory. A wrong person or nobody is a miss, whatever the time.
    if (!right)
        std::printf("fingerprint: the probe did not identify its own finger\n");
    Report("fingerprint/without-database", right ? inLarge : std::numeric_limits<double>::infinity(), "ms",
           std::min(2000.0, 6 * inSmall));

    // Altered copies of each image: a right finger that does not match is a refusal, any other row that matches a
    // false match.
    struct TChange
    {
        double Degrees;
        int DX, DY;
        bool Quarter;
    };
    const std::vector<TChange> changes = {{0, 20, 0, false},  {0, 0, -20, false},  {30, 0, 0, false},
                                          {-30, 0, 0, false}, {15, 10, 10, false}, {0, 0, 0, true}};
    int falseMatches = 0;
    int refusals = 0;
    int worstRight = 0;
    int bestWrong = NoMatchScore;
    for (qsizetype i = 0; i < images.size(); ++i) {
        for (const TChange& change : changes) {
            const std::vector<int> scores = Scores(
                Capture(readers, reader, Impress(images[i], change.Degrees, change.DX, change.DY, change.Quarter)),
                large);
            for (size_t row = 0; row < scores.size(); ++row) {
                if (qsizetype(row) == i) {
                    worstRight = std::max(worstRight, scores[row]);
                    refusals += scores[row] >= MatchThreshold;
                } else {
                    bestWrong = std::min(bestWrong, scores[row]);
                    falseMatches += scores[row] < MatchThreshold;
                }
            }
        }
    }
    const auto probes = double(images.size() * qsizetype(changes.size()));
    Report("fingerprint/false-matches", falseMatches, "rows", 0);
    // Refusals and the scores have no budget; they are printed for the record.
    std::printf("fingerprint: %d of %.0f altered copies refused; worst score of a right finger %d, best of a wrong "
                "one %d\n",
                refusals, probes, worstRight, bestWrong);
});

} // namespace
} // namespace harbane::bench

#include "bench/support/Figure.h"
#include "checkin/checkin/fingerprints/ciFingerprintReader.h"
#include "checkin/checkin/fingerprints/matcher/ciMinutiaeMatcher.h"
#include "checkin/checkin/fingerprints/matcher/ciTemplateRecord.h"
#include "tests/checkin/fingerprints/fixture/MadeUpFingers.h"
#include "tests/checkin/fingerprints/fixture/VirtualReader.h"

#include <cstdio>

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

/// The captured image's template against every record; the number of records that match.
int Identify(TFingerprintReaders& readers, TVirtualReader& reader, const QImage& image, const QList<QByteArray>& rows)
{
    reader.Put(image);
    const TCaptureResult capture = readers.Capture(std::chrono::seconds(10));
    const std::optional<TFingerTemplate> probe = capture.Image ? capture.Image->Extract(2) : std::nullopt;
    if (!probe)
        return -1;
    const TMinutiaeMatcher matcher(*probe);
    int matches = 0;
    for (const QByteArray& row : rows) {
        const std::optional<TFingerTemplate> stored = ReadTemplateRecord(row);
        if (stored && matcher.Compare(*stored).Score < MatchThreshold)
            ++matches;
    }
    return matches;
}

const TFigure Fingerprint("fingerprint", [] {
    QList<QImage> images = SharedFingerImages();
    if (images.isEmpty())
        images.append(TMadeUpFinger(1).Image());
    const QImage probe = Impress(images.front(), 10, 20, -10);

    TVirtualReader reader;
    TFingerprintReaders readers;
    const std::vector<TFingerprintReaderInfo> found = readers.List();
    if (found.size() != 1 || !readers.Open(found.front().ID)) {
        std::fprintf(stderr, "The virtual reader was not found.\n");
        return;
    }

    const QList<QByteArray> large = Enrolled(5000);
    const QList<QByteArray> small = large.mid(0, 1000);
    int falseMatches = 0;
    const double inLarge = MedianMilliseconds(5, [&] { falseMatches = Identify(readers, reader, probe, large); });
    const double inSmall = MedianMilliseconds(5, [&] { Identify(readers, reader, probe, small); });
    // Without the database: the rows are read from memory, and the search of the system is not built yet.
    Report("fingerprint/without-database", inLarge, "ms", std::min(2000.0, 6 * inSmall));
    Report("fingerprint/false-matches", falseMatches, "rows", 0);
});

} // namespace
} // namespace harbane::bench

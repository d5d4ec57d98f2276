/*
 * Stores four captured fingers for two people among thousands of made-up ones, then measures how
 * long the station takes to name the person whose finger is on the reader. One system and one
 * virtual reader serve throughout, so the image last put on the reader is what the next capture or
 * search works on. The order of the steps matters: the full table is timed and probed first, then
 * A is unlinked, and last the table is thinned for the comparison time that helps to set the
 * budget.
 */
#include "bench/support/Figure.h"
#include "checkin/checkin/fingerprints/ciFingerprintSystem.h"
#include "checkin/checkin/fingerprints/matcher/ciTemplateRecord.h"
#include "tests/checkin/fingerprints/fixture/FingerImages.h"
#include "tests/checkin/fingerprints/fixture/MadeUpFingers.h"
#include "tests/checkin/fingerprints/fixture/VirtualReader.h"
#include "tests/support/TestDatabase.h"

#include <cstdio>

namespace harbane::bench {
namespace {

using namespace checkin;
using namespace test;

constexpr int ChurchSize = 5000;

/// The station's own search, from the finger on the reader to the person, over the rows of cifingerprints.
const TFigure Station("fingerprint-station", [] {
    const QList<QImage> images = FourFingerImages();
    const TTestDatabase database(TBackEnd::SQLite);
    TVXData data;
    data.Connect(database.Settings());
    TVirtualReader reader;
    TFingerprintSystem system(data);

    // Two adults with two fingers each, and the rest of the church with one finger each that is none of theirs.
    const QStringList owners{"A", "A", "B", "B"};
    {
        std::vector<TFingerTemplate> fingers;
        for (const QImage& image : images) {
            reader.Put(image);
            fingers.push_back(system.CaptureSample(FirstFinger).Finger.value_or(TFingerTemplate()));
        }
        system.SaveFingerprints("A", fingers[0], fingers[1]);
        system.SaveFingerprints("B", fingers[2], fingers[3]);
        TWriteTransaction transaction(data);
        // 5000 less the four images leaves 4996 made-up people, G0 to G4995, whose fingers are
        // made from the numbers 1000 to 5995.
        for (int i = 0; i < ChurchSize - int(images.size()); ++i) {
            data.InsertRow("cifingerprints",
                           {{"hbpersonid", QString("G%1").arg(i)},
                            {"finger", "I"},
                            {"fingerprint", WriteTemplateRecord(TMadeUpFinger(quint32(1000 + i)).Template(90))}});
        }
        transaction.Commit();
    }

    const auto identify = [&](const QImage& image) {
        reader.Put(image);
        return system.ciCaptureCheckFingerprint();
    };
    const QImage probe = Impress(images.front(), 10, 20, -10);
    const double inLarge = MedianMilliseconds(5, [&] { (void)identify(probe); });

    int wrongPerson = 0;
    int refused = 0;
    for (qsizetype i = 0; i < images.size(); ++i) {
        for (const TAlteration& alteration : Alterations()) {
            const std::optional<QString> found = identify(Alter(images[i], alteration));
            // A refusal names nobody, so it adds nothing here and is counted by the next line
            // instead.
            wrongPerson += found && *found != owners[i];
            refused += !found;
        }
    }
    // Once A's prints are unlinked, A's fingers are nobody's.
    system.DeleteFingerprints("A");
    int foundAfterUnlink = 0;
    for (qsizetype i = 0; i < 2; ++i)
        for (const TAlteration& alteration : Alterations())
            foundAfterUnlink += identify(Alter(images[i], alteration)).has_value();

    // Made-up rows with a rec_id up to 1000 stay, and B's rows do not match the pattern, so there
    // is still a small table to search.
    data.Execute("delete from cifingerprints where hbpersonid like 'G%' and rec_id > 1000");
    // The probe has to be a finger of B's, because A's are no longer stored.
    const double inSmall = MedianMilliseconds(5, [&] { (void)identify(Impress(images[2], 10, 20, -10)); });

    // If the small table takes 50 ms, the budget is 300 ms; from about 334 ms upwards the fixed
    // 2000 ms is the lower of the two.
    Report("fingerprint-station/sqlite", inLarge, "ms", std::min(2000.0, 6 * inSmall));
    Report("fingerprint-station/wrong-person", wrongPerson, "probes", 0);
    Report("fingerprint-station/after-unlink", foundAfterUnlink, "probes", 0);
    // Refusals have no budget: a refusal asks for another try.
    std::printf("fingerprint-station: %d of %zu altered copies refused among %d stored prints\n", refused,
                size_t(images.size()) * Alterations().size(), ChurchSize);
});

} // namespace
} // namespace harbane::bench

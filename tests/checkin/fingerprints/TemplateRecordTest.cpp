/*
 * Checks how finger templates are written to fixed-size byte records and read back. Most tests
 * make a round trip and compare what returns, allowing for what the format cannot hold: odd
 * angles, too many minutiae and very large images. The last one damages a good record in one place
 * at a time and expects the reader to return nothing.
 */
#include "checkin/checkin/fingerprints/matcher/ciTemplateRecord.h"
#include "tests/checkin/fingerprints/fixture/MadeUpFingers.h"
#include "tests/support/Test.h"

namespace harbane::test {
namespace {

using namespace checkin;

// Reads two bytes, high byte first: 0x02 and 0x3C give 572. The casts matter because char may be
// signed, and a byte from 0x80 up would then turn negative. The caller must keep at + 1 inside the
// array.
int Word(const QByteArray& bytes, int at)
{
    return (quint8(bytes[at]) << 8) | quint8(bytes[at + 1]);
}

TEST(TemplateRecord, KeepsEveryMinutiaInARecordOfTheStoredSize)
{
    TFingerTemplate finger = TMadeUpFinger(4).Template(90);
    // Even angles survive the round trip unchanged. The 7 set below does not: it comes back as 8,
    // which is why the expected template is altered before the final comparison.
    for (TMinutia& minutia : finger.Minutiae)
        minutia.Angle -= minutia.Angle % 2;
    finger.Minutiae[0].Angle = 7; // the record counts in steps of two degrees
    const QByteArray record = WriteTemplateRecord(finger);

    ASSERT_EQ(record.size(), TemplateRecordSize);
    // The size is given because the text contains zero bytes, at the first of which a plain
    // literal would end.
    EXPECT_EQ(record.left(8), QByteArray("FMR\0 20\0", 8));
    // For 90 minutiae this is 572, the length in use; the record itself has TemplateRecordSize
    // bytes whatever the count.
    EXPECT_EQ(Word(record, 8), 26 + 4 + 6 * 90 + 2);
    EXPECT_EQ(Word(record, 16), finger.Width);
    EXPECT_EQ(Word(record, 18), finger.Height);
    EXPECT_EQ(Word(record, 20), 197);
    EXPECT_EQ(quint8(record[29]), 90);

    const std::optional<TFingerTemplate> read = ReadTemplateRecord(record);
    ASSERT_TRUE(read);
    finger.Minutiae[0].Angle = 8;
    EXPECT_EQ(*read, finger);
}

TEST(TemplateRecord, KeepsTheBestMinutiaeWhenThereAreTooMany)
{
    TFingerTemplate finger = TMadeUpFinger(5).Template(300);
    // The last of the 300 gets the highest quality and must come back first, so minutiae are
    // chosen by quality and not by position. Its angle is even and returns unchanged.
    finger.Minutiae[299].Quality = 100;
    finger.Minutiae[299].Angle = 176;
    const std::optional<TFingerTemplate> read = ReadTemplateRecord(WriteTemplateRecord(finger));

    ASSERT_TRUE(read);
    EXPECT_EQ(read->Minutiae.size(), MaxRecordMinutiae);
    EXPECT_EQ(read->Minutiae.front(), finger.Minutiae[299]);
}

TEST(TemplateRecord, KeepsThePointsOfAnImageTooLargeForTheRecordInsideIt)
{
    // Both sides are cut to 16383, and a point must lie below that. X 19999 therefore becomes
    // 16382, and so does Y 16383, which would otherwise sit just on the edge.
    const TFingerTemplate finger{
        .Width = 20'000, .Height = 70'000, .Minutiae = {{.X = 19'999, .Y = 16'383, .Kind = TMinutiaKind::RidgeEnding}}};
    const std::optional<TFingerTemplate> read = ReadTemplateRecord(WriteTemplateRecord(finger));

    ASSERT_TRUE(read);
    EXPECT_EQ(read->Width, 16'383);
    EXPECT_EQ(read->Height, 16'383);
    ASSERT_EQ(read->Minutiae.size(), 1U);
    EXPECT_EQ(read->Minutiae[0].X, 16'382);
    EXPECT_EQ(read->Minutiae[0].Y, 16'382);
}

TEST(TemplateRecord, RefusesEveryRecordWhoseLengthsOrValuesDisagree)
{
    const QByteArray good = WriteTemplateRecord(TMadeUpFinger(6).Template(20));
    const int length = 26 + 4 + 6 * 20 + 2;
    // Works on a copy and replaces as many bytes as it is given, so the size stays the same and
    // good can serve every case.
    const auto changed = [&](int at, QByteArray bytes) { return QByteArray(good).replace(at, bytes.size(), bytes); };

    // With 20 minutiae the length is 152, or 0x98, so 0x90 is too short and 0x99 one too long. A
    // count of 0x13 is 19, one fewer than the length implies. An angle byte of 180 means 360
    // degrees, just past the largest allowed step of 179.
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"empty", {}},
        {"all zeros", QByteArray(TemplateRecordSize, '\0')},
        {"another format", changed(0, "FIR")},
        {"another version", changed(4, " 30")},
        {"cut short", good.left(length - 1)},
        {"cut in the header", good.left(20)},
        {"length beyond the bytes", changed(8, QByteArray("\x07\x00", 2))},
        {"length shorter than its minutiae", changed(8, QByteArray("\x00\x90", 2))},
        {"length longer than its minutiae", changed(8, QByteArray("\x00\x99", 2))},
        {"no view", changed(24, QByteArray(1, '\0'))},
        {"no width", changed(16, QByteArray(2, '\0'))},
        {"more minutiae than the record holds", changed(29, QByteArray(1, '\xff'))},
        {"fewer minutiae than the record holds", changed(29, QByteArray(1, '\x13'))},
        {"an angle beyond 358 degrees", changed(30 + 4, QByteArray(1, char(180)))},
        {"a point right of the image", changed(30, QByteArray("\x7f\xff", 2))},
        {"a finger that does not exist", changed(26, QByteArray(1, char(11)))},
        {"extended data beyond the record", changed(length - 2, QByteArray("\x00\x05", 2))},
    };
    for (const auto& [what, record] : cases)
        EXPECT_FALSE(ReadTemplateRecord(record)) << what;
}

} // namespace
} // namespace harbane::test

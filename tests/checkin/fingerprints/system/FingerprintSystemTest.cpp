/*
 * Tests the station's fingerprint service against a real table and a virtual reader, and the
 * enrolment rules on their own. An image is put on the reader first, and then the call that
 * captures it is made; enrolling, identifying and verifying all follow that order through the
 * fixture's helpers. A search answers with the owner's hbpersonid, or with nothing when no print
 * or more than one person matches. The tests at the end need no database rows: they cover a
 * missing reader and feed made-up templates straight into TFingerEnrolment.
 */
#include "checkin/checkin/fingerprints/ciFingerprintSystem.h"
#include "checkin/checkin/fingerprints/matcher/ciMinutiaeMatcher.h"
#include "checkin/checkin/fingerprints/matcher/ciTemplateRecord.h"
#include "tests/checkin/fingerprints/fixture/FingerImages.h"
#include "tests/checkin/fingerprints/fixture/MadeUpFingers.h"
#include "tests/checkin/fingerprints/fixture/VirtualReader.h"
#include "tests/checkin/fixture/TestStation.h"
#include "tests/support/TestFolders.h"

#include <QPainter>
#include <QRandomGenerator>

namespace harbane::test {
namespace {

using namespace checkin;
using namespace std::chrono_literals;

QImage Blank(const QImage& like)
{
    // A new QImage has undefined pixels, so it has to be filled before use.
    QImage blank(like.size(), QImage::Format_Grayscale8);
    blank.fill(Qt::white);
    return blank;
}

QImage Noise(const QImage& like)
{
    QImage noise(like.size(), QImage::Format_Grayscale8);
    // The fixed seed gives the same noise in every run, so a result can be repeated.
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.scanLine(y)[x] = uchar(random.bounded(256));
    return noise;
}

/// A small piece from the middle of the finger, on white.
QImage Fragment(const QImage& finger)
{
    QImage piece = Blank(finger);
    QPainter painter(&piece);
    // A square of 48 by 48 pixels around the centre: in an image 200 pixels wide it starts at 100
    // - 24 = 76 and ends at 123. It is drawn back at the same place.
    const QRect middle(finger.width() / 2 - 24, finger.height() / 2 - 24, 48, 48);
    painter.drawImage(middle.topLeft(), finger.copy(middle));
    return piece;
}

// Lobby's system does the capturing and searching. The Lees come from the base fixture, and the
// Parks are added as a second family, so that a match can also go to the wrong people.
class FingerprintSystem : public TCheckInTest
{
protected:
    /// The template that the station makes of the image.
    TFingerTemplate Enrolled(const QImage& image, int position)
    {
        Finger.Put(image);
        const TEnrolmentSample sample = System.CaptureSample(position);
        EXPECT_EQ(sample.Status, TCaptureStatus::Captured);
        // A failed capture is reported above and then gives an empty template, so the test goes on
        // without reading an empty optional.
        return sample.Finger.value_or(TFingerTemplate());
    }

    // Captures both fingers before anything is stored, because SaveFingerprints takes the pair.
    void Enrol(const QString& indID, const QImage& first, const QImage& second)
    {
        const TFingerTemplate one = Enrolled(first, FirstFinger);
        const TFingerTemplate two = Enrolled(second, SecondFinger);
        System.SaveFingerprints(indID, one, two);
    }

    std::optional<QString> Identify(const QImage& image)
    {
        Finger.Put(image);
        return System.ciCaptureCheckFingerprint();
    }

    // Compares the finger with the prints of the given person, unlike Identify, which is told no
    // person.
    bool Verify(const QString& indID, const QImage& image)
    {
        Finger.Put(image);
        return System.ciStartFingerprintVerification(indID);
    }

    // The reader is declared before the system, so it exists when the system is built and is still
    // there when the system is destroyed.
    TVirtualReader Finger;
    TFingerprintSystem System{Lobby.Data};
    const QList<QImage> Images = FourFingerImages();
    const TTestFamily Parks = AddFamily(Data, 2, "Park");
};

ON_BOTH_BACK_ENDS(FingerprintSystem);

TEST_P(FingerprintSystem, StoresTwoRecordsOfFullSizeUnderTheirLetters)
{
    Enrol(Lees.Father, Images[0], Images[1]);

    EXPECT_THAT(Rows("select hbpersonid, finger, length(fingerprint) from cifingerprints order by finger"),
                testing::ElementsAre(Lees.Father + "|I|1562", Lees.Father + "|M|1562"));
    // The stored bytes are read back with the same function that reads a record, so this checks
    // the content as well as the length.
    const QByteArray stored =
        Data.QueryValue("select fingerprint from cifingerprints where finger = 'M'").toByteArray();
    const std::optional<TFingerTemplate> record = ReadTemplateRecord(stored);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->FingerPosition, SecondFinger);
    EXPECT_GE(std::ssize(record->Minutiae), TFingerEnrolment::MinMinutiae);
}

TEST_P(FingerprintSystem, EachFingerOpensItsOwnerAgainAndAgainAlsoWhenMovedOrPartlyCovered)
{
    Enrol(Lees.Father, Images[0], Images[1]);
    Enrol(Parks.Mother, Images[2], Images[3]);
    // Parallel to Images: 0 and 1 belong to Lees.Father, 2 and 3 to Parks.Mother.
    const QStringList owners{Lees.Father, Lees.Father, Parks.Mother, Parks.Mother};

    for (qsizetype i = 0; i < Images.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Identify(Images[i]), owners[i]);
        // The same image a second time shows that a match leaves nothing behind that would block
        // the next search.
        EXPECT_EQ(Identify(Images[i]), owners[i]);
        EXPECT_EQ(Identify(Impress(Images[i], 0, 20, 0)), owners[i]);
        EXPECT_EQ(Identify(Impress(Images[i], 10, 0, -20)), owners[i]);
        EXPECT_EQ(Identify(Impress(Images[i], 0, 0, 0, true)), owners[i]);
    }
    // A print linked at another station counts at the next search.
    Hall.Data.Execute("delete from cifingerprints where hbpersonid = :person", {{"person", Parks.Mother}});
    // The rows were deleted through Hall's connection after Lobby had matched them, so templates
    // remembered from an earlier search would still name Parks.Mother here.
    EXPECT_EQ(Identify(Images[2]), std::nullopt);
}

TEST_P(FingerprintSystem, EachFingerOpensItsOwnerWhenTurnedFarOrTurnedAndPartlyCovered)
{
    Enrol(Lees.Father, Images[0], Images[1]);
    Enrol(Parks.Mother, Images[2], Images[3]);
    const QStringList owners{Lees.Father, Lees.Father, Parks.Mother, Parks.Mother};
    // Positive degrees turn to the left. Four images with three alterations each make twelve
    // searches; fields that are not named keep their defaults.
    const std::vector<std::pair<const char*, TAlteration>> cases = {
        {"turned 30 degrees left", {.Degrees = 30}},
        {"turned 30 degrees right", {.Degrees = -30}},
        {"turned 20 degrees with a quarter blanked", {.Degrees = 20, .BlankQuarter = true}},
    };

    for (qsizetype i = 0; i < Images.size(); ++i)
        for (const auto& [what, alteration] : cases)
            EXPECT_EQ(Identify(Alter(Images[i], alteration)), owners[i]) << "image " << i << ", " << what;
}

TEST_P(FingerprintSystem, AFingerStoredForTwoPeopleOpensNobodyAndNamesBothInTheLog)
{
    Enrol(Lees.Father, Images[0], Images[1]);
    // Images[0] is now stored for both fathers, while Images[2] belongs to Parks.Father alone.
    Enrol(Parks.Father, Images[0], Images[2]);

    // With two owners the search must not settle for the first row that matches; it names nobody
    // and logs both IDs.
    EXPECT_EQ(Identify(Images[0]), std::nullopt);
    EXPECT_THAT(ErrorLog().toStdString(), testing::HasSubstr(Lees.Father.toStdString()));
    EXPECT_THAT(ErrorLog().toStdString(), testing::HasSubstr(Parks.Father.toStdString()));
    // Two rows of one person are one match.
    EXPECT_EQ(Identify(Images[2]), Parks.Father);

    System.DeleteFingerprints(Parks.Father);
    // Once one of the two owners is gone the same finger is unambiguous again.
    EXPECT_EQ(Identify(Images[0]), Lees.Father);
    System.DeleteFingerprints(Lees.Father);
    EXPECT_EQ(Identify(Images[0]), std::nullopt);
}

TEST_P(FingerprintSystem, WhatIsNoFingerOpensNobody)
{
    Enrol(Lees.Father, Images[0], Images[1]);
    for (const QImage& image : {Blank(Images[0]), Noise(Images[0]), Fragment(Images[0])})
        EXPECT_EQ(Identify(image), std::nullopt);

    // No image is put on the reader for the next two calls, so each has to wait for its time to
    // run out.
    System.IdentifyTimeout = 300ms;
    EXPECT_EQ(System.ciCaptureCheckFingerprint(), std::nullopt);
    // Only what was captured now counts: the finger of the last search is not used again.
    EXPECT_FALSE(System.ciStartFingerprintVerification(Lees.Father));
    EXPECT_EQ(Identify(Images[0]), Lees.Father);

    // A search for readers finds the reader without opening it; the next capture opens it.
    ASSERT_TRUE(System.GetFingerprintDevices());
    EXPECT_EQ(Identify(Images[0]), Lees.Father);
}

TEST_P(FingerprintSystem, DamagedRowsMatchNobodyAndTheSearchGoesOn)
{
    // Enrolled captures without saving, so the rows below are the only ones in the table.
    const QByteArray good = WriteTemplateRecord(Enrolled(Images[0], FirstFinger));
    QByteArray overwritten = good;
    // Two changed bytes leave the length as it was, so a check of the length alone would let this
    // record through.
    overwritten[30] = char(0xff);
    overwritten[31] = char(0xff);
    // SQLite keeps whatever kind of value a row was given, also a number in place of the bytes.
    const QList<QVariant> damaged{QVariant(),  QByteArray(), good.left(200), QByteArray(1562, 'x'),
                                  overwritten, QVariant(42), QVariant(1.5)};
    for (const QVariant& row : damaged)
        Data.InsertRow("cifingerprints", {{"hbpersonid", Parks.Father}, {"finger", "I"}, {"fingerprint", row}});
    // This print matches but has no owner; it must neither be returned nor count as a second
    // person beside Lees.Mother.
    Data.InsertRow("cifingerprints", {{"hbpersonid", QVariant()}, {"finger", "I"}, {"fingerprint", good}});
    // The good row goes in last, after the damaged ones, so a search that stopped at a bad row
    // could miss it.
    Data.InsertRow("cifingerprints", {{"hbpersonid", Lees.Mother}, {"finger", "I"}, {"fingerprint", good}});

    EXPECT_EQ(Identify(Images[0]), Lees.Mother);
    EXPECT_FALSE(Verify(Parks.Father, Images[0]));
}

TEST_P(FingerprintSystem, VerifiesOnlyThePersonsOwnFingerAlsoWithoutACheckInRow)
{
    // Makes sure the row counted below was created by saving the prints.
    ASSERT_EQ(Count("ciindividuals where hbpersonid = :person", {{"person", Lees.Mother}}), 0);
    Enrol(Lees.Mother, Images[0], Images[1]);
    Enrol(Parks.Father, Images[2], Images[3]);
    EXPECT_EQ(Count("ciindividuals where hbpersonid = :person and hbfamilyid = :family",
                    {{"person", Lees.Mother}, {"family", Lees.FamilyID}}),
              1);

    EXPECT_TRUE(Verify(Lees.Mother, Impress(Images[1], -10, 10, 0)));
    EXPECT_FALSE(Verify(Lees.Mother, Images[2]));
    // Without stored prints nobody is asked for a finger.
    EXPECT_FALSE(System.ciStartFingerprintVerification(Lees.Father));

    // Only among those who hold the pass code.
    Finger.Put(Images[2]);
    // The finger and its stored print are the same in both calls and the pass code alone differs:
    // with the Lees' code Parks.Father is not among the candidates.
    EXPECT_EQ(System.ciCaptureCheckFingerprintFromPasscode(Parks.PassCode), Parks.Father);
    Finger.Put(Images[2]);
    EXPECT_EQ(System.ciCaptureCheckFingerprintFromPasscode(Lees.PassCode), std::nullopt);
}

TEST_P(FingerprintSystem, ADatabaseErrorIsAnErrorAndTheReaderIsClosedAfterIt)
{
    Enrol(Lees.Father, Images[0], Images[1]);
    {
        const TStatementFault fault(Lobby.Data, "from cifingerprints");
        // A failed query must not look like an unknown finger, so it throws instead of returning
        // nothing.
        EXPECT_THROW(Identify(Images[0]), EDatabaseError);
    }
    // This capture can work only if the exception did not leave the reader in use.
    EXPECT_EQ(Identify(Images[0]), Lees.Father);
}

TEST_P(FingerprintSystem, SavesBothFingersOrNeither)
{
    const TFingerTemplate one = Enrolled(Images[0], FirstFinger);
    const TFingerTemplate two = Enrolled(Images[1], SecondFinger);
    {
        const TStatementFault fault(Lobby.Data, "insert into cifingerprints");
        EXPECT_THROW(System.SaveFingerprints(Lees.Mother, one, two), EDatabaseError);
    }
    // An ID of blanks is refused with an error of its own, before the counts below confirm that
    // nothing was stored.
    EXPECT_THROW(System.SaveFingerprints(" ", one, two), EError);
    EXPECT_EQ(Count("cifingerprints"), 0);
    // The person's row belongs to the same unit of work: it must not stay behind when the prints
    // fail.
    EXPECT_EQ(Count("ciindividuals where hbpersonid = :person", {{"person", Lees.Mother}}), 0);

    System.SaveFingerprints(Lees.Mother, one, two);
    EXPECT_EQ(Count("cifingerprints"), 2);
}

TEST(FingerprintReaderSearch, WithoutAReaderNothingIsCapturedOrVerified)
{
    // Without this variable there is no virtual reader to find; it is removed before the system is
    // created.
    qunsetenv("FP_VIRTUAL_IMAGE");
    TVXData data;
    TFingerprintSystem system(data);
    EXPECT_FALSE(system.GetFingerprintDevices());
    EXPECT_FALSE(system.Devicefound());
    EXPECT_EQ(system.ciCaptureCheckFingerprint(), std::nullopt);
    EXPECT_EQ(system.CaptureSample(FirstFinger).Status, TCaptureStatus::Failed);
}

TEST(FingerEnrolment, EnrolsWhenThreeSamplesMatchEachOther)
{
    const TFingerTemplate finger = TMadeUpFinger(11).Template();
    const TFingerTemplate other = TMadeUpFinger(12).Template();
    TFingerEnrolment enrolment(SecondFinger);

    EXPECT_EQ(enrolment.Add(std::nullopt), TSampleResult::Invalid);
    TFingerTemplate few = finger;
    // Ten minutiae are below the minimum, so the sample is turned away although it comes from the
    // right finger.
    few.Minutiae.resize(10);
    EXPECT_EQ(enrolment.Add(few), TSampleResult::TooSmall);
    EXPECT_EQ(enrolment.Add(Impress(finger, {.Degrees = 10, .Jitter = 1, .Lost = 0.2, .Seed = 1})),
              TSampleResult::Again);
    // A sample of another finger is taken without an error but does not help. The third, fifth and
    // sixth samples are the three that match each other, and the sixth completes the finger.
    EXPECT_EQ(enrolment.Add(other), TSampleResult::Again);
    EXPECT_EQ(enrolment.Add(Impress(finger, {.DX = 15, .Jitter = 1, .Lost = 0.2, .Seed = 2})), TSampleResult::Again);
    EXPECT_FALSE(enrolment.Template());
    EXPECT_EQ(enrolment.Add(Impress(finger, {.Degrees = -10, .Jitter = 1, .Lost = 0.2, .Seed = 3})),
              TSampleResult::Enrolled);

    // Refused samples count too: one invalid, one too small, one of another finger and three good
    // ones make six.
    EXPECT_EQ(enrolment.SamplesTaken(), 6);
    ASSERT_TRUE(enrolment.Template());
    EXPECT_EQ(enrolment.Template()->FingerPosition, SecondFinger);
    // The comparison yields a distance, so a match lies below the threshold.
    EXPECT_LT(CompareTemplates(finger, *enrolment.Template()), MatchThreshold);
}

TEST(FingerEnrolment, GivesUpAfterTenSamplesOfDifferentFingers)
{
    TFingerEnrolment enrolment(FirstFinger);
    // Uses seeds 1 to MaxSamples - 1, which leaves room for one more sample. The poor scan takes
    // that last place, so it ends the enrolment even though it brings no template.
    for (quint32 seed = 1; seed < TFingerEnrolment::MaxSamples; ++seed)
        EXPECT_EQ(enrolment.Add(TMadeUpFinger(seed).Template()), TSampleResult::Again);
    EXPECT_EQ(enrolment.AddPoorScan(), TSampleResult::GaveUp);
    EXPECT_FALSE(enrolment.Template());
}

} // namespace
} // namespace harbane::test

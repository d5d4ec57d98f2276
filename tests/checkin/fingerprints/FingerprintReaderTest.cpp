/*
 * Exercises the fingerprint reader code against a virtual reader, from listing and opening through
 * capture to template extraction and matching. A test opens the reader, prepares what the virtual
 * one will do next (present a finger, ask for a retry or fail) and then calls Capture, which waits
 * for it. A retry or time-out leaves the reader open; a failure closes it until it is opened
 * again.
 */
#include "checkin/checkin/fingerprints/ciFingerprintReader.h"
#include "checkin/checkin/fingerprints/matcher/ciMinutiaeMatcher.h"
#include "tests/checkin/fingerprints/fixture/MadeUpFingers.h"
#include "tests/checkin/fingerprints/fixture/VirtualReader.h"
#include "tests/support/Test.h"

namespace harbane::test {
namespace {

using namespace checkin;
using namespace std::chrono_literals;

// The reader library's codes, as its headers give them.
constexpr int RetryTooShort = 1;
constexpr int ErrorRemoved = 10;

class FingerprintReader : public testing::Test
{
protected:
    FingerprintReader()
    {
        // Shared images are used if there are any; otherwise four made-up fingers stand in, so the
        // tests can run without them.
        Images = SharedFingerImages();
        if (Images.isEmpty())
            for (quint32 seed = 1; seed <= 4; ++seed)
                Images.append(TMadeUpFinger(seed).Image());
    }

    /// Opens the one reader that a capture can use.
    void OpenVirtualReader()
    {
        const std::vector<TFingerprintReaderInfo> readers = Readers.List();
        // A failed ASSERT only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_EQ(readers.size(), 1U);
        ASSERT_TRUE(Readers.Open(readers.front().ID));
    }

    TFingerTemplate Captured(const QImage& image)
    {
        Finger.Put(image);
        const TCaptureResult result = Readers.Capture(10s);
        EXPECT_EQ(result.Status, TCaptureStatus::Captured) << result.Message.toStdString();
        // Without an image the template is empty, so the caller's checks fail instead of the test
        // crashing.
        if (!result.Image)
            return {};
        EXPECT_EQ(result.Image->Width(), image.width());
        EXPECT_EQ(result.Image->Height(), image.height());
        return result.Image->Extract(2).value_or(TFingerTemplate());
    }

    TVirtualReader Finger;
    // Declared after Finger and so destroyed before it: the readers are closed while the virtual
    // one still exists.
    TFingerprintReaders Readers;
    QList<QImage> Images;
};

TEST_F(FingerprintReader, TurnsEachImageIntoATemplateThatOnlyItsOwnFingerMatches)
{
    ASSERT_NO_FATAL_FAILURE(OpenVirtualReader());
    std::vector<TFingerTemplate> enrolled;
    for (const QImage& image : Images) {
        enrolled.push_back(Captured(image));
        EXPECT_GE(enrolled.back().Minutiae.size(), 30U);
        EXPECT_EQ(enrolled.back().FingerPosition, 2);
    }

    for (qsizetype i = 0; i < Images.size(); ++i) {
        // Lower scores are closer. The same image captured twice must give exactly 0, while a
        // moved impression need only stay below the threshold. With four images that makes 12
        // comparisons between different fingers, all of which must reach it.
        const TMinutiaeMatcher again(Captured(Images[i]));
        const TMinutiaeMatcher moved(Captured(Impress(Images[i], 10, 20, -10)));
        for (qsizetype j = 0; j < Images.size(); ++j) {
            if (i == j) {
                EXPECT_EQ(again.Compare(enrolled[j]).Score, 0) << "image " << i;
                EXPECT_LT(moved.Compare(enrolled[j]).Score, MatchThreshold) << "image " << i;
            } else {
                EXPECT_GE(moved.Compare(enrolled[j]).Score, MatchThreshold) << "image " << i << " against " << j;
            }
        }
    }
}

TEST_F(FingerprintReader, EndsACaptureThatNobodyAnswersByItsTimeOut)
{
    ASSERT_NO_FATAL_FAILURE(OpenVirtualReader());
    const auto started = std::chrono::steady_clock::now();
    const TCaptureResult result = Readers.Capture(300ms);

    EXPECT_EQ(result.Status, TCaptureStatus::TimedOut);
    EXPECT_FALSE(result.Image);
    // The bound is ten times the time-out, to allow for a slow machine while still catching a
    // capture that hangs.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);

    // The reader is still open and takes the next finger.
    EXPECT_FALSE(Captured(Images.front()).Minutiae.empty());
}

TEST_F(FingerprintReader, ReportsAPoorScanAndAFailingReaderWithoutAnImage)
{
    ASSERT_NO_FATAL_FAILURE(OpenVirtualReader());
    Finger.AskForRetry(RetryTooShort);
    const TCaptureResult retry = Readers.Capture(5s);
    EXPECT_EQ(retry.Status, TCaptureStatus::Retry);
    EXPECT_FALSE(retry.Message.isEmpty());
    EXPECT_FALSE(retry.Image);
    EXPECT_TRUE(Readers.IsOpen());

    Finger.Fail(ErrorRemoved);
    const TCaptureResult failed = Readers.Capture(5s);
    EXPECT_EQ(failed.Status, TCaptureStatus::Failed);
    EXPECT_FALSE(failed.Image);
    EXPECT_FALSE(Readers.IsOpen());
    // A capture on the closed reader fails at once in the result, without needing an open one.
    EXPECT_EQ(Readers.Capture(1s).Status, TCaptureStatus::Failed);

    // Opened again, it works.
    ASSERT_NO_FATAL_FAILURE(OpenVirtualReader());
    EXPECT_FALSE(Captured(Images.front()).Minutiae.empty());
}

TEST_F(FingerprintReader, OpensNoReaderThatIsNotAttached)
{
    EXPECT_FALSE(Readers.Open("no such reader"));
    EXPECT_FALSE(Readers.IsOpen());
}

} // namespace
} // namespace harbane::test

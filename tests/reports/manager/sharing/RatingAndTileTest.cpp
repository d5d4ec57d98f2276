/*
 * Drives the star rating control and the shared report tile as a user would, through clicks,
 * pointer moves and painting. Ratings are whole numbers of half stars from 0 to 10. The tile asks
 * a small local web server for its picture when it is painted and signals when the answer is in,
 * so the tests grab it, wait for that signal and look at single pixels.
 */
#include "reports/manager/sharing/ui/VXRating.h"
#include "reports/manager/sharing/ui/VXSharedReportPreview.h"
#include "tests/support/Test.h"
#include "tests/support/TestWebServer.h"

#include <QApplication>
#include <QBuffer>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QTest>

namespace harbane::reports {
namespace {

constexpr auto Guid = "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D";

/// Keeps the default locale for one test.
struct TLocale
{
    // Before is built ahead of this body and so holds the old default locale, which the destructor
    // puts back.
    explicit TLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~TLocale() { QLocale::setDefault(Before); }
    QLocale Before;
};

TEST(RatingControl, PointerPositionGivesHalfStarsUpToFive)
{
    // The pairs sit on both sides of the steps: 4 still gives nothing and 5 the first half star, 8
    // gives one and 9 two. Positions past the last star stay at 10.
    const std::pair<int, int> cases[] = {{0, 0}, {4, 0}, {5, 1}, {8, 1}, {9, 2}, {17, 2}, {18, 3}, {81, 10}, {93, 10}};
    for (const auto& [x, value] : cases)
        EXPECT_EQ(TVXRatingCtrl::ValueAt(x), value) << x;
}

TEST(RatingControl, ClickSetsTheRatingOnlyWhenTheUserMayAndHoverNever)
{
    TVXRatingCtrl rating;
    rating.resize(94, 16);
    int clicks = 0;
    QObject::connect(&rating, &TVXRatingCtrl::Clicked, [&] { ++clicks; });

    QTest::mouseClick(&rating, Qt::LeftButton, {}, QPoint(40, 8));
    EXPECT_EQ(rating.Rating(), 0) << "read-only";
    // The click is reported even though the control is read-only; only the rating stays.
    EXPECT_EQ(clicks, 1);

    rating.SetAllowUserUpdate(true);
    const QImage before = rating.grab().toImage();
    // The move is sent by hand, so the test does not depend on where the real pointer is.
    QMouseEvent move(QEvent::MouseMove, QPointF(91, 8), rating.mapToGlobal(QPointF(91, 8)), Qt::NoButton, Qt::NoButton,
                     {});
    QApplication::sendEvent(&rating, &move);
    EXPECT_EQ(rating.Rating(), 0);
    EXPECT_NE(rating.grab().toImage(), before) << "the stars follow the pointer";
    QTest::mouseClick(&rating, Qt::LeftButton, {}, QPoint(91, 8));
    EXPECT_EQ(rating.Rating(), 10);
    QTest::mouseClick(&rating, Qt::LeftButton, {}, QPoint(31, 8));
    EXPECT_EQ(rating.Rating(), 4);
}

TEST(RatingControl, OutOfRangeIsTheNearestEndAndStarsFollowTheLocale)
{
    TVXRatingCtrl rating;
    rating.SetRating(12);
    EXPECT_EQ(rating.Rating(), 10);
    rating.SetRating(-1);
    EXPECT_EQ(rating.Rating(), 0);
    // Seven half stars are shown as 3.5.
    rating.SetRating(7);
    {
        // The inner block ends this locale before the German one is set, so each object restores
        // what it found.
        const TLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
        EXPECT_EQ(rating.Stars(), "3.5");
    }
    const TLocale german{QLocale(QLocale::German)};
    EXPECT_EQ(rating.Stars(), "3,5");
}

// The default size is upright like a page; a test passes a wider one to get a picture on its side.
QByteArray Png(QColor colour, QSize size = {40, 60})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

TEST(ReportTile, FetchesItsPictureWhenFirstPaintedOrSaysThereIsNone)
{
    // Three outcomes are on offer: an upright green picture, a blue one lying on its side, and a
    // 404 for any other name.
    const test::TWebServer bucket([](const test::THttpRequest& request) -> std::optional<test::THttpAnswer> {
        if (request.Target == QByteArray("/bucket/") + Guid + ".png")
            return test::THttpAnswer{200, Png(Qt::darkGreen)};
        if (request.Target == "/bucket/66666666-7777-4888-9999-AAAAAAAAAAAA.png")
            return test::THttpAnswer{200, Png(Qt::darkBlue, {120, 40})};
        return test::THttpAnswer{404, "NoSuchKey"};
    });
    QNetworkAccessManager http;
    TVXReportPreviewCtrl tile(http);
    tile.SetImageBucket(bucket.Url("/bucket/"));
    tile.SetReportGUID(Guid);
    EXPECT_TRUE(bucket.Requests().isEmpty()) << "nothing before it is painted";

    bool settled = false;
    QObject::connect(&tile, &TVXReportPreviewCtrl::ImageSettled, [&] { settled = true; });
    // Grabbing paints the tile, and that first painting starts the request.
    tile.grab();
    ASSERT_TRUE(test::WaitUntil([&] { return settled; }));
    EXPECT_TRUE(tile.HasImage());
    EXPECT_EQ(tile.grab().toImage().pixelColor(88, 100), QColor(Qt::darkGreen));

    // The flag has to be cleared before each new GUID, or the wait would end at once on the
    // previous picture's signal.
    settled = false;
    tile.SetReportGUID("66666666-7777-4888-9999-AAAAAAAAAAAA");
    tile.grab();
    ASSERT_TRUE(test::WaitUntil([&] { return settled; }));
    const QImage landscape = tile.grab().toImage();
    // The 120 x 40 picture covers this point, while the point near the top stays white because the
    // proportions are kept.
    EXPECT_EQ(landscape.pixelColor(88, 111), QColor(Qt::darkBlue));
    EXPECT_EQ(landscape.pixelColor(88, 20), QColor(Qt::white)) << "a badge on its side is not stretched upright";

    settled = false;
    tile.SetReportGUID("11111111-2222-4333-8444-555555555555");
    tile.grab();
    ASSERT_TRUE(test::WaitUntil([&] { return settled; }));
    EXPECT_TRUE(tile.ImageNotAvailable());
    EXPECT_EQ(tile.grab().toImage().pixelColor(20, 20), QColor(Qt::white));

    // No wait is needed here: the tile must know at once that there is no picture, and the request
    // count must not move.
    const qsizetype asked = bucket.Requests().size();
    tile.SetReportGUID("../../secret");
    tile.grab();
    EXPECT_TRUE(tile.ImageNotAvailable());
    EXPECT_EQ(bucket.Requests().size(), asked) << "a name of no GUID form is never asked for";
}

TEST(ReportTile, ShowsStarsAndTheCountAsTheLocaleWritesIt)
{
    const TLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
    QNetworkAccessManager http;
    TVXReportPreviewCtrl tile(http);
    // The tile limits its rating just as the control does, so 12 becomes 10.
    tile.SetRating(12);
    EXPECT_EQ(tile.Rating(), 10);
    tile.SetDownloadCount(12345);
    EXPECT_EQ(tile.DownloadLine(), "12,345");
    tile.SetDownloadText("Downloads: ");
    EXPECT_EQ(tile.DownloadLine(), "Downloads: 12,345");

    tile.SetShowRating(true);
    // Taken with five full stars, to be compared with the same tile at zero.
    const QImage full = tile.grab().toImage();
    tile.SetRating(0);
    EXPECT_NE(tile.grab().toImage(), full) << "the stars are drawn";

    int clicks = 0;
    QObject::connect(&tile, &TVXReportPreviewCtrl::Clicked, [&] { ++clicks; });
    QTest::mouseClick(&tile, Qt::LeftButton, {}, QPoint(80, 80));
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace harbane::reports

#include "checkin/checkin/fingerprints/ciRidgeDirection.h"
#include "tests/support/Test.h"

#include <QImage>
#include <QPainter>

#include <functional>

namespace harbane::test {
namespace {

using namespace checkin;

/// Dark ridges, 8 pixels apart, drawn as seen from the point with the x axis turned to `degrees`; the image's y
/// axis points down, and angles are counted counter-clockwise as one looks at it.
QImage Ridges(int degrees, const std::function<void(QPainter&)>& draw)
{
    QImage image(80, 80, QImage::Format_Grayscale8);
    image.fill(255);
    QPainter painter(&image);
    painter.translate(40, 40);
    painter.rotate(-degrees);
    painter.setPen(QPen(Qt::black, 3));
    draw(painter);
    return image;
}

/// The middle one of five ridges that come from that way and end at the point.
QImage RidgeEnding(int degrees)
{
    return Ridges(degrees, [](QPainter& painter) {
        for (int offset = -16; offset <= 16; offset += 8)
            painter.drawLine(QPointF(0, offset), QPointF(100, offset));
    });
}

/// A ridge that comes from the other way and forks at the point into two that go on that way, between others.
QImage RidgeFork(int degrees)
{
    return Ridges(degrees, [](QPainter& painter) {
        painter.drawLine(QPointF(-100, 0), QPointF(0, 0));
        for (const int side : {-1, 1}) {
            painter.drawPolyline(QList<QPointF>{{0, 0}, {10, 4.0 * side}, {100, 4.0 * side}});
            painter.drawLine(QPointF(-100, 12 * side), QPointF(100, 12 * side));
        }
    });
}

TEST(RidgeDirection, PointsTheWayTheRidgeGoesOnFromAnEndAndBetweenTheBranchesOfAFork)
{
    // A ridge that ends and a fork of two ridges are one kind of point seen from the ridges and from the valleys,
    // and one impression of a finger may show what the next shows the other way: both point where the line that
    // ends there goes on.
    for (const auto& [what, image] : {std::pair{"an end", &RidgeEnding}, std::pair{"a fork", &RidgeFork}}) {
        for (const int degrees : {0, 40, 90, 135, 180, 270, 315}) {
            const QImage ridges = image(degrees);
            const TRidgeDirection direction = TRidgeDirections({ridges.constBits(), 80, 80}).At(40, 40);
            const int error = ((direction.Angle - degrees) % 360 + 540) % 360 - 180;
            EXPECT_LE(std::abs(error), 8) << what << " at " << degrees << " gave " << direction.Angle;
            EXPECT_GT(direction.Quality, 50) << what << " at " << degrees;
        }
    }
}

TEST(RidgeDirection, HasNoQualityWhereThereAreNoRidges)
{
    QImage blank(40, 40, QImage::Format_Grayscale8);
    blank.fill(255);
    EXPECT_EQ(TRidgeDirections({blank.constBits(), 40, 40}).At(20, 20).Quality, 0);
}

} // namespace
} // namespace harbane::test

#include "checkin/checkin/fingerprints/ciRidgeDirection.h"
#include "tests/support/Test.h"

#include <QImage>
#include <QPainter>

namespace harbane::test {
namespace {

using namespace checkin;

/// Dark ridges, 8 pixels apart, that run from the image's edge to the point and end there; the image's y axis
/// points down, and angles are counted counter-clockwise as one looks at it.
QImage RidgesEndingAt(QPoint end, int comingFromDegrees)
{
    QImage image(80, 80, QImage::Format_Grayscale8);
    image.fill(255);
    QPainter painter(&image);
    painter.translate(end);
    painter.rotate(-comingFromDegrees);
    painter.setPen(QPen(Qt::black, 3));
    for (int offset = -16; offset <= 16; offset += 8)
        painter.drawLine(QPointF(0, offset), QPointF(100, offset));
    return image;
}

TEST(RidgeDirection, PointsAlongTheRidgeToWhereItGoesOn)
{
    for (const int degrees : {0, 40, 90, 135, 180, 270, 315}) {
        const QImage image = RidgesEndingAt({40, 40}, degrees);
        const TRidgeDirection direction = RidgeDirectionAt({image.constBits(), image.width(), image.height()}, 40, 40);
        const int error = ((direction.Angle - degrees) % 360 + 540) % 360 - 180;
        EXPECT_LE(std::abs(error), 8) << degrees << " gave " << direction.Angle;
        EXPECT_GT(direction.Quality, 50) << degrees;
    }
}

TEST(RidgeDirection, HasNoQualityWhereThereAreNoRidges)
{
    QImage blank(40, 40, QImage::Format_Grayscale8);
    blank.fill(255);
    EXPECT_EQ(RidgeDirectionAt({blank.constBits(), 40, 40}, 20, 20).Quality, 0);
}

} // namespace
} // namespace harbane::test

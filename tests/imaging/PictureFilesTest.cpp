/*
 * Checks recognising, reading and writing picture files, the arithmetic that fits a size into
 * limits, Lanczos resampling, and the resizer that goes from file to file in one call. Pictures
 * are made in memory, written to the test folder and read back, so the checks compare sizes and
 * pixels and need no stored samples. Several tests give a file a misleading name to show that the
 * content decides its type.
 */
#include "imaging/uPictureFiles.h"

#include "common/system/VXFiles.h"
#include "imaging/uImageResizerClass.h"
#include "imaging/uLanczos.h"
#include "tests/support/Test.h"

#include <QImageReader>
#include <QImageWriter>

namespace harbane::imaging {
namespace test {
namespace {

using namespace harbane::test;

QString Saved(const QImage& picture, const QString& name, const char* format)
{
    const QString file = TestFolder() + name;
    QImageWriter writer(file, format);
    EXPECT_TRUE(writer.write(picture)) << writer.errorString().toStdString();
    return file;
}

QImage Filled(QSize size, QColor color, QImage::Format format = QImage::Format_RGB32)
{
    QImage picture(size, format);
    picture.fill(color);
    return picture;
}

// Asks Qt instead of GetFileImageType(), so written files get a second opinion; without the
// content setting the file name could sway the answer.
QByteArray TypeOfFile(const QString& file)
{
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    return reader.format();
}

TEST(PictureType, FirstBytesDecideWhateverTheName)
{
    struct TCase
    {
        QByteArray Head;
        TDetectedType Expected;
    };
    const TCase cases[] = {
        {"\xFF\xD8\xFF\xE0\0", TDetectedType::Jpeg}, {"GIF89a", TDetectedType::Gif},
        {"\x89PNG\r\n", TDetectedType::Png},         {"BM\0\0\0\0", TDetectedType::Bmp},
        {"II*\0\x08", TDetectedType::Tiff},          {"MM\0*\0", TDetectedType::Unknown},
        {"hello", TDetectedType::Unknown},
    };
    for (const TCase& test : cases) {
        // A literal ends at its first zero byte, so the BMP head is just BM until the eight zeros
        // are added. They also make each head long enough to be judged: hello is then Unknown,
        // whereas the bare four bytes further down throw.
        const QString file = WriteTestFile("picture.jpg", test.Head + QByteArray(8, '\0'));
        EXPECT_EQ(GetFileImageType(file), test.Expected) << test.Head.toStdString();
    }
    EXPECT_THROW(GetFileImageType(WriteTestFile("short.png", "\x89PNG")), EPictureError);
    EXPECT_THROW(GetFileImageType(TestFolder() + "missing.png"), EPictureError);
}

TEST(PictureFiles, EveryTypeCodeWritesItsTypeWhateverTheName)
{
    const QImage picture = Filled({30, 20}, Qt::blue);
    const std::pair<int, QByteArray> codes[] = {{1, "tiff"}, {2, "gif"}, {3, "jpeg"}, {5, "bmp"}, {8, "png"}};
    for (const auto& [code, format] : codes) {
        const QString file = TestFolder() + "written.png";
        WritePicture(file, picture, *ImageFileTypeOf(code));
        EXPECT_EQ(TypeOfFile(file), format);
        const QImage back = ReadPicture(file);
        EXPECT_EQ(back.size(), QSize(30, 20));
        // JPEG is lossy, hence the allowance of 2.
        EXPECT_LE(std::abs(qBlue(back.pixel(15, 10)) - 255), 2) << format.toStdString();
    }
    EXPECT_FALSE(ImageFileTypeOf(4));
    EXPECT_FALSE(ImageFileTypeOf(0));
}

TEST(PictureFiles, TransparencyIsWhiteWhereTheTypeHasNoneAndKeptWhereItHas)
{
    // Qt::transparent is black with no opacity, so merely dropping the alpha would give black and
    // not white.
    const QImage clear = Filled({8, 8}, Qt::transparent, QImage::Format_ARGB32);
    const QString file = TestFolder() + "clear";
    WritePicture(file, clear, TImageFileType::Jpeg);
    EXPECT_GE(qGray(ReadPicture(file).pixel(4, 4)), 250);
    WritePicture(file, clear, TImageFileType::Gif);
    EXPECT_EQ(ReadPicture(file).pixel(4, 4), qRgb(255, 255, 255));
    WritePicture(file, clear, TImageFileType::Png);
    EXPECT_EQ(qAlpha(ReadPicture(file).pixel(4, 4)), 0);
}

TEST(PictureFiles, StoredOrientationTurnsThePictureOnReading)
{
    const QString file = TestFolder() + "turned.jpg";
    QImageWriter writer(file, "jpeg");
    // The writer only notes the quarter turn beside the 60x20 pixels, and ReadPicture() must carry
    // it out to give 20x60.
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(writer.write(Filled({60, 20}, Qt::green)));
    EXPECT_EQ(ReadPicture(file).size(), QSize(20, 60));
}

TEST(PictureFiles, GifKeepsTheColoursOfAPictureWithFewOfThem)
{
    QImage picture(40, 10, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(200, 30, 30), qRgb(30, 200, 30), qRgb(30, 30, 200), qRgb(250, 250, 0)};
    for (int x = 0; x < 40; ++x) {
        for (int y = 0; y < 10; ++y)
            picture.setPixel(x, y, colours[x / 10]);
    }
    const QString file = TestFolder() + "few.gif";
    WritePicture(file, picture, TImageFileType::Gif);
    const QImage back = ReadPicture(file).convertToFormat(QImage::Format_RGB32);
    // One column from the middle of each ten-pixel band; 12 is the allowed error summed over the
    // three colours.
    for (int x : {5, 15, 25, 35}) {
        const QRgb got = back.pixel(x, 5), wanted = colours[x / 10];
        EXPECT_LE(std::abs(qRed(got) - qRed(wanted)) + std::abs(qGreen(got) - qGreen(wanted))
                      + std::abs(qBlue(got) - qBlue(wanted)),
                  12)
            << x;
    }
}

TEST(Fitting, BothLimitsHoldAndTheFollowingSideIsTruncated)
{
    struct TCase
    {
        QSize Size, Limits, Within, Shrunk;
    };
    // FitWithin() may enlarge and ShrinkToFit() may not: 400x300 in 542x682 becomes 542x406, as
    // 300 * 542 / 400 = 406.5 is cut, or stays as it is. For 1x5000 the width works out as 0.16
    // but is kept at 1.
    const TCase cases[] = {
        {{3000, 2000}, {800, 800}, {800, 533}, {800, 533}}, {{2000, 3000}, {800, 800}, {533, 800}, {533, 800}},
        {{400, 300}, {542, 682}, {542, 406}, {400, 300}},   {{1000, 1000}, {800, 600}, {600, 600}, {600, 600}},
        {{1600, 900}, {800, 300}, {533, 300}, {533, 300}},  {{1, 5000}, {800, 800}, {1, 800}, {1, 800}},
        {{800, 800}, {800, 800}, {800, 800}, {800, 800}},
    };
    for (const TCase& test : cases) {
        EXPECT_EQ(FitWithin(test.Size, test.Limits), test.Within) << test.Size.width() << "x" << test.Size.height();
        EXPECT_EQ(ShrinkToFit(test.Size, test.Limits), test.Shrunk) << test.Size.width() << "x" << test.Size.height();
    }
}

TEST(Lanczos, FlatColourStaysExactWhetherItShrinksOrGrows)
{
    const QImage flat = Filled({97, 61}, QColor(10, 120, 240));
    // Smaller both ways, larger both ways, and a change of height alone. The corners matter
    // because the window reaches past the picture there, and its weights must still add up to one.
    for (QSize size : {QSize(13, 9), QSize(300, 200), QSize(97, 20)}) {
        const QImage result = ResampleLanczos3(flat, size);
        ASSERT_EQ(result.size(), size);
        for (QPoint at : {QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1), QPoint(size.width() / 2, 3)})
            EXPECT_EQ(result.pixel(at), qRgb(10, 120, 240));
    }
}

TEST(Lanczos, WindowWidensWhenShrinkingSoFineStripesBecomeGrey)
{
    // One-pixel stripes, shrunk by a third: a window of fixed width would sample them into bands.
    QImage stripes(300, 30, QImage::Format_RGB32);
    for (int x = 0; x < 300; ++x) {
        for (int y = 0; y < 30; ++y)
            stripes.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    const QImage result = ResampleLanczos3(stripes, {100, 10});
    // A plain mean of three stripes would swing between 85 and 170. The outer three columns are
    // left out, as their window is cut off by the picture's edge.
    for (int x = 3; x < 97; ++x)
        EXPECT_NEAR(qGray(result.pixel(x, 5)), 128, 6) << x;
}

TEST(Lanczos, TransparentEdgeLeavesNoDarkFringe)
{
    QImage half(40, 40, QImage::Format_ARGB32);
    half.fill(Qt::transparent);
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 40; ++y)
            half.setPixel(x, y, qRgba(255, 0, 0, 255));
    }
    const QImage result = ResampleLanczos3(half, {10, 10});
    int edges = 0;
    for (int x = 0; x < 10; ++x) {
        const QRgb pixel = result.pixel(x, 5);
        if (qAlpha(pixel) < 8)
            continue;
        // Counts partly clear pixels, so that the check after the loop proves the edge was met at
        // all.
        edges += qAlpha(pixel) < 248;
        // The clear half is stored as black; mixed in without regard to alpha, it would pull red
        // well below 245.
        EXPECT_GE(qRed(pixel), 245) << x;
        EXPECT_LE(qGreen(pixel) + qBlue(pixel), 10) << x;
    }
    EXPECT_GT(edges, 0);
    EXPECT_EQ(qAlpha(result.pixel(9, 5)), 0);
}

class Resizing : public testing::Test
{
protected:
    // Type 3 is JPEG, as in the table of codes above, and the default limits make the 400x300
    // photo grow.
    int Resize(const QString& in, const QString& out, int width = 542, int height = 682, int type = 3) const
    {
        return TImageResizer{
            .ImageInPath = in, .ImageOutPath = out, .MaxWidth = width, .MaxHeight = height, .ImageExtType = type}
            .LoadResizeImageFileToFile();
    }

    const QString Photo = Saved(Filled({400, 300}, Qt::darkCyan), "photo.png", "png");
    const QString Out = TestFolder() + "out.png";
};

TEST_F(Resizing, SmallPictureIsEnlargedAndWrittenInTheTypeAskedFor)
{
    ASSERT_EQ(Resize(Photo, Out), 1);
    EXPECT_EQ(TypeOfFile(Out), "jpeg");
    EXPECT_EQ(ReadPicture(Out).size(), QSize(542, 406));
}

TEST_F(Resizing, OutputMayBeTheInput)
{
    // Code 8 is PNG. The source has to be read before it is written over, and 300 * 100 / 400 =
    // 75.
    ASSERT_EQ(Resize(Photo, Photo, 100, 100, 8), 1);
    EXPECT_EQ(ReadPicture(Photo).size(), QSize(100, 75));
}

TEST_F(Resizing, EveryFailureGivesZeroAndLeavesTheOutputAsItWas)
{
    WriteTestFile(Out, "earlier");
    // The head says JPEG but what follows cannot be decoded, so recognising the type is not enough
    // to succeed.
    const QString damaged = WriteTestFile("damaged.jpg", QByteArray("\xFF\xD8\xFF\xE0") + QByteArray(200, 'x'));
    EXPECT_EQ(Resize(TestFolder() + "missing.png", Out), 0);
    EXPECT_EQ(Resize(damaged, Out), 0);
    EXPECT_EQ(Resize(Photo, Out, 0, 682), 0);
    EXPECT_EQ(Resize(Photo, Out, 542, -1), 0);
    EXPECT_EQ(Resize(Photo, Out, 542, 682, 4), 0);
    // The fitted size would be over a billion pixels a side, which must end as a 0 and not as a
    // crash.
    EXPECT_EQ(Resize(Photo, Out, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()), 0);
    EXPECT_EQ(Resize(Photo, TestFolder() + "no/such/folder/out.jpg"), 0);
    EXPECT_EQ(Resize(Photo, ""), 0);
    EXPECT_EQ(Resize(Photo, TestFolder()), 0);
    EXPECT_EQ(ReadFileBytes(Out), "earlier");
}

} // namespace
} // namespace test
} // namespace harbane::imaging

/*
 * Checks that picture formats are recognised by their data alone, and that data which cannot be
 * drawn raises an error.
 */
#include "common/text/VXPictures.h"

#include "tests/support/Test.h"

#include <QFile>

namespace harbane::test {
namespace {

QByteArray Portrait(const QString& extension)
{
    QFile file(SourceFolder() + "tests/pictures/portrait." + extension);
    EXPECT_TRUE(file.open(QFile::ReadOnly));
    return file.readAll();
}

TEST(Pictures, EveryFormatIsToldFromItsDataAndDecoded)
{
    // The same portrait exists in each format, so one pixel serves for all. The tolerance of 6
    // allows for the loss in formats such as JPEG.
    for (const char* extension : {"bmp", "jpg", "png", "gif", "tif", "ico"}) {
        const QColor sky = DecodePicture(Portrait(extension)).pixelColor(4, 4);
        EXPECT_NEAR(sky.red(), 176, 6) << extension;
        EXPECT_NEAR(sky.blue(), 240, 6) << extension;
    }
    // Empty data means no picture, not a faulty one, so it gives a null image without throwing.
    EXPECT_TRUE(DecodePicture(QByteArray()).isNull());
}

TEST(Pictures, WhatCannotBeDrawnIsAnError)
{
    const QByteArray metafile = QByteArray("\xD7\xCD\xC6\x9A").leftJustified(60, '\0');
    EXPECT_EQ(DetectPictureFormat(metafile), TPictureFormat::Metafile);
    EXPECT_FALSE(DetectPictureFormat(QByteArray("II\1").leftJustified(60, '\0'))) << "is no icon";

    // A known beginning is not enough: the metafile is detected but cannot be drawn, and 30 bytes
    // end inside the PNG header.
    for (const QByteArray& data : {metafile, Portrait("png").left(30), Portrait("png").left(300),
                                   Portrait("jpg").left(100), QByteArray(100, 'x')})
        EXPECT_THROW(DecodePicture(data), EInvalidGraphic);
}

} // namespace
} // namespace harbane::test

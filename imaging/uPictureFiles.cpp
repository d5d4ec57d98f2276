/*
 * Reads pictures through QImageReader and turns them into file bytes through QImageWriter, or
 * EncodeGif for GIF. Writing has two stages: EncodePicture first builds the whole file in memory,
 * then WritePicture puts those bytes on disk. A failed encoding therefore never touches the target
 * file.
 */
#include "imaging/uPictureFiles.h"

#include "common/system/VXFiles.h"
#include "imaging/uGifWriter.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace harbane::imaging {
namespace {

constexpr int JpegQuality = 90;

QImage OnWhite(const QImage& picture)
{
    if (!picture.hasAlphaChannel())
        return picture.convertToFormat(QImage::Format_RGB32);
    QImage flat(picture.size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the white must be laid down before the picture is
    // blended over it.
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    return flat;
}

const char* WriterFormat(TImageFileType type)
{
    switch (type) {
    case TImageFileType::Tiff:
        return "tiff";
    case TImageFileType::Jpeg:
        return "jpeg";
    case TImageFileType::Bmp:
        return "bmp";
    case TImageFileType::Png:
        return "png";
    case TImageFileType::Gif:
        // EncodePicture hands GIF to EncodeGif before it asks for a name, so the null is not used
        // there.
        break;
    }
    return nullptr;
}

} // namespace

QImage ReadPicture(const QString& fileName)
{
    // Qt would warn on the host's standard error about a file without a name.
    if (fileName.isEmpty())
        throw EPictureError(QObject::tr("No picture was named."));
    QImageReader reader(fileName);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    if (picture.isNull())
        throw EPictureError(QObject::tr("%1 could not be read: %2").arg(fileName, reader.errorString()));
    return picture;
}

QImage ReadPicture(QIODevice& stream)
{
    stream.seek(0);
    QImageReader reader(&stream);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    if (picture.isNull())
        throw EPictureError(QObject::tr("The picture could not be read: %1").arg(reader.errorString()));
    return picture;
}

QByteArray EncodePicture(const QImage& picture, TImageFileType type)
{
    if (picture.isNull())
        throw EPictureError(QObject::tr("There is no picture to write."));
    const bool keepsTransparency = type == TImageFileType::Png || type == TImageFileType::Tiff;
    // A half-transparent BMP, JPEG or GIF is blended with white here, while PNG and TIFF get the
    // picture unchanged.
    const QImage written = keepsTransparency ? picture : OnWhite(picture);
    if (type == TImageFileType::Gif)
        return EncodeGif(written);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, WriterFormat(type));
    if (type == TImageFileType::Jpeg)
        writer.setQuality(JpegQuality);
    if (!writer.write(written))
        throw EPictureError(QObject::tr("The picture could not be encoded: %1").arg(writer.errorString()));
    return bytes;
}

void WritePicture(const QString& fileName, const QImage& picture, TImageFileType type)
{
    const QByteArray bytes = EncodePicture(picture, type);
    try {
        // The file layer throws its own exception type, so it is translated here; callers need to
        // catch only EPictureError. EncodePicture already throws that type and stays outside the
        // try.
        WriteFileAtomically(fileName, bytes, TFileAccess::Ordinary);
    } catch (const EFileError& error) {
        throw EPictureError(error.Message());
    }
}

} // namespace harbane::imaging

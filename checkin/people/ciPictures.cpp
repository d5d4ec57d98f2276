/*
 * Converts, fits and stores pictures. Bytes from a file or the database go through Decode, which
 * throws rather than pass on a null image, are fitted into a white frame where a size is asked
 * for, and leave through Save.
 */
#include "checkin/people/ciPictures.h"

#include "common/data/VXData.h"
#include "common/system/VXFiles.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QPainter>
#include <QUrl>

namespace harbane::checkin {
namespace {

constexpr int StandardQuality = 80;
constexpr QSize OwnerPictureSize{250, 250};

// QImage reports unreadable bytes only by a null image; the exception keeps that from being saved
// as a blank picture.
QImage Decode(const QByteArray& bytes)
{
    QImage picture = QImage::fromData(bytes);
    if (picture.isNull())
        throw EConvertError(QObject::tr("The picture could not be read."));
    return picture;
}

void Save(const QImage& picture, const QString& fileName, const QByteArray& format, int quality = StandardQuality)
{
    // Encoded in memory first, so a failure of the encoder leaves an existing file untouched.
    QBuffer encoded;
    QImageWriter writer(&encoded, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(true);
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB888)))
        throw EFileError(QObject::tr("The picture %1 could not be written: %2").arg(fileName, writer.errorString()));
    WriteFileAtomically(fileName, encoded.data(), TFileAccess::OwnerOnly);
}

QSize FittedSize(QSize source, QSize frame)
{
    // The smaller ratio lets both sides fit: 1000 x 500 in 250 x 250 gives 0.25 and so 250 x 125.
    // Small pictures are enlarged the same way. A very thin one could round to a side of 0, hence
    // the minimum of 1.
    const double scale = std::min(double(frame.width()) / source.width(), double(frame.height()) / source.height());
    return (QSizeF(source) * scale).toSize().expandedTo({1, 1});
}

} // namespace

QImage StretchBitmapToFit(const QImage& source, QSize size)
{
    QImage framed(size, QImage::Format_RGB888);
    framed.fill(Qt::white);
    // A null source would make FittedSize divide by zero; it gives a plain white frame instead. A
    // size that allows no image gives a null one.
    if (source.isNull() || framed.isNull())
        return framed;

    const QSize fitted = FittedSize(source.size(), size);
    const QSize spare = size - fitted;
    // Half the spare space goes before the picture: 125 spare rows put it at row 62. The painter
    // is a temporary, so it has finished with the image before the return.
    QPainter(&framed).drawImage(spare.width() / 2, spare.height() / 2,
                                source.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return framed;
}

void ResizeBitmapFileToFit(const QString& sourceFile, const QString& destFile, QSize size)
{
    Save(StretchBitmapToFit(Decode(ReadFileBytes(sourceFile)), size), destFile, "bmp");
}

void JpegFileToBitmapFile(const QString& jpegFile, const QString& bitmapFile)
{
    Save(Decode(ReadFileBytes(jpegFile)), bitmapFile, "bmp");
}

bool BitmapFileToJpegFile(const QString& bitmapFile, const QString& jpegFile)
{
    // Only a missing file gives false; one that exists but cannot be decoded throws.
    return QFile::exists(bitmapFile) && SaveBitmapAsJpeg(Decode(ReadFileBytes(bitmapFile)), jpegFile, StandardQuality);
}

bool SaveBitmapAsJpeg(const QImage& bitmap, const QString& fileName, int quality)
{
    if (bitmap.isNull())
        return false;
    Save(bitmap, fileName, "jpeg", quality);
    return true;
}

void SavePictureBlobAsJpegFile(const QByteArray& blob, const QString& fileName, std::optional<QSize> fitInto)
{
    if (blob.isEmpty())
        return;
    const QImage picture = Decode(blob);
    // Without a size, or with an empty one, the picture keeps its own dimensions. It is encoded
    // anew either way.
    Save(fitInto && !fitInto->isEmpty() ? StretchBitmapToFit(picture, *fitInto) : picture, fileName, "jpeg");
}

QByteArray LoadOwnerPicture(TVXData& data, const QString& ownerID)
{
    if (ownerID.isEmpty())
        return {};
    // Rows without a picture are skipped, so they cannot hide one that has it. Nothing orders the
    // rows, so an owner should have one picture for a predictable result.
    const auto row = data.QueryRow("select pict from cspicture where owner_id = :owner and pict is not null limit 1",
                                   {{"owner", ownerID}});
    return row ? row->FieldAsBlob("pict") : QByteArray();
}

QString GetOwnerPictureFile(TVXData& data, const QString& ownerID, const QString& folder)
{
    const QByteArray picture = LoadOwnerPicture(data, ownerID);
    if (picture.isEmpty())
        return {};

    // Encoded, an id cannot lead out of the folder.
    const QString fileName = QDir(folder).filePath(QUrl::toPercentEncoding(ownerID) + ".jpg");
    // Written anew at each call, so a returned name stands for a file that holds the picture just
    // read.
    SavePictureBlobAsJpegFile(picture, fileName, OwnerPictureSize);
    return fileName;
}

} // namespace harbane::checkin

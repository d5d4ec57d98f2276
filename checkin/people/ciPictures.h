#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

// A picture that cannot be read is an EConvertError, a file that cannot be read or written an EFileError.

/// All of `source`, as large as it fits, in the middle of a white picture of that size.
QImage StretchBitmapToFit(const QImage& source, QSize size);

void ResizeBitmapFileToFit(const QString& sourceFile, const QString& destFile, QSize size);
void JpegFileToBitmapFile(const QString& jpegFile, const QString& bitmapFile);
/// False when there is no such bitmap file.
[[nodiscard]] bool BitmapFileToJpegFile(const QString& bitmapFile, const QString& jpegFile);
/// False for a null picture. The quality runs from 0 to 100.
[[nodiscard]] bool SaveBitmapAsJpeg(const QImage& bitmap, const QString& fileName, int quality);

/// Writes nothing for an empty blob.
void SavePictureBlobAsJpegFile(const QByteArray& blob, const QString& fileName, std::optional<QSize> fitInto = {});

/// A person's stored JPEG file; empty when there is none.
QByteArray LoadOwnerPicture(TVXData& data, const QString& ownerID);

/// Writes a person's picture, 250 pixels square, into `folder` and returns the file's name; empty when there is none.
QString GetOwnerPictureFile(TVXData& data, const QString& ownerID, const QString& folder);

} // namespace harbane::checkin

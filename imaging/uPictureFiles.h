#pragma once

#include "imaging/uImageUtils.h"

#include <QImage>

namespace harbane::imaging {

// Pictures on disk. Every failure is an EPictureError whose message says what went wrong.

/// Tells the type by the content, whatever the file is called, and turns the picture as its stored orientation says.
QImage ReadPicture(const QString& fileName);
/// The same, from the device's beginning.
QImage ReadPicture(QIODevice& stream);

/// A file type without transparency gets the picture on white. GIF has at most 256 colours.
QByteArray EncodePicture(const QImage& picture, TImageFileType type);

/// Replaces the file in one step, so that a failure leaves what was there, and the file may be the one that was read.
void WritePicture(const QString& fileName, const QImage& picture, TImageFileType type);

} // namespace harbane::imaging

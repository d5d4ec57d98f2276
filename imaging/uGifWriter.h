#pragma once

#include <QByteArray>
#include <QImage>

namespace harbane::imaging {

/// A GIF of one frame, its colours reduced to a palette of 256. Throws EPictureError.
QByteArray EncodeGif(const QImage& picture);

} // namespace harbane::imaging

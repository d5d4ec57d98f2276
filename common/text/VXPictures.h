#pragma once

#include "common/system/VXErrors.h"

#include <QImage>

#include <optional>

class QIODevice;

namespace harbane {

enum class TPictureFormat { Bitmap, Jpeg, Png, Gif, Tiff, Icon, Metafile };

/// The data is no picture that can be drawn.
class EInvalidGraphic : public EError
{
public:
    EInvalidGraphic();
};

/// Tells the format from the first bytes. Less than 44 bytes are never a picture.
std::optional<TPictureFormat> DetectPictureFormat(const QByteArray& data);

/// No data gives a null picture. Throws EInvalidGraphic for an unknown format, a metafile or a damaged picture.
QImage DecodePicture(const QByteArray& data);
/// Reads `stream` from its beginning.
QImage DecodePicture(QIODevice& stream);

} // namespace harbane

/*
 * Decodes pictures that may be damaged and crops them to the place they fill, with a null picture
 * as the answer to trouble.
 */
#include "checkin/checkin/kiosk/ciKioskPictures.h"

#include "common/system/VXErrorSystem.h"
#include "common/text/VXPictures.h"

namespace harbane::checkin {

QImage PictureOrNothing(const QByteArray& data)
{
    try {
        return DecodePicture(data);
    } catch (const EInvalidGraphic& error) {
        LogException(error);
        return {};
    }
}

QImage CropToFill(const QImage& picture, QSize size)
{
    if (picture.isNull() || size.isEmpty())
        return {};
    // A 400x300 picture for a 100x100 place gives a 300x300 middle; expandedTo() keeps a sliver
    // from rounding to nothing.
    QRect middle({}, size.scaled(picture.size(), Qt::KeepAspectRatio).expandedTo({1, 1}));
    middle.moveCenter(picture.rect().center());
    return picture.copy(middle & picture.rect()).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace harbane::checkin

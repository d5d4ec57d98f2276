#pragma once

#include <QImage>

namespace harbane::checkin {

/// For pictures that only decorate: one that is damaged is logged and gives a null picture.
QImage PictureOrNothing(const QByteArray& data);

/// The middle of `picture`, scaled to fill `size` without losing its shape.
QImage CropToFill(const QImage& picture, QSize size);

} // namespace harbane::checkin

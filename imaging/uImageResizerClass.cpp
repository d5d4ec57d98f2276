/*
 * Checks the type code and the box before any file is touched, then reads, fits, resamples and
 * writes.
 */
#include "imaging/uImageResizerClass.h"

#include "imaging/uLanczos.h"
#include "imaging/uPictureFiles.h"

#include <QObject>

namespace harbane::imaging {

int TImageResizer::LoadResizeImageFileToFile() const
{
    try {
        Resize();
        return 1;
    } catch (const std::exception&) {
        return 0;
    }
}

void TImageResizer::Resize() const
{
    const auto type = ImageFileTypeOf(ImageExtType);
    if (!type)
        throw EPictureError(QObject::tr("%1 is no known picture type.").arg(ImageExtType));
    if (MaxWidth < 1 || MaxHeight < 1)
        throw EPictureError(QObject::tr("A picture cannot be made %1 x %2 pixels.").arg(MaxWidth).arg(MaxHeight));

    // The whole picture is in memory before anything is written, so both paths may name one file.
    const QImage picture = ReadPicture(ImageInPath);
    // Enlarges as well: 100 x 50 in a box of 400 x 400 becomes 400 x 200.
    const QSize fitted = FitWithin(picture.size(), {MaxWidth, MaxHeight});
    WritePicture(ImageOutPath, ResampleLanczos3(picture, fitted), *type);
}

} // namespace harbane::imaging

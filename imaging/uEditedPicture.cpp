/*
 * Holds one picture while it is loaded, cropped, turned and saved. Each Load stores a function
 * that fetches the picture, and Read runs it, so Reset can fetch the same source again. A crop
 * sets the flags that permit saving and resetting; saving checks its flag before anything is
 * encoded or written.
 */
#include "imaging/uEditedPicture.h"

#include "imaging/uLanczos.h"
#include "imaging/uPictureFiles.h"

#include <QIODevice>
#include <QObject>
#include <QTransform>

namespace harbane::imaging {

QString NotAPictureMessage()
{
    return QObject::tr("This file is not a picture that can be edited.");
}

void TEditedPicture::Load(const QString& fileName)
{
    FSource = [fileName] {
        // The type that the first bytes give is the type that is read, whatever the file is called.
        if (GetFileImageType(fileName) == TDetectedType::Unknown)
            throw EPictureError(NotAPictureMessage());
        return ReadPicture(fileName);
    };
    Read();
}

void TEditedPicture::Load(QIODevice& stream)
{
    FSource = [&stream] {
        stream.seek(0);
        if (GetStreamImageType(stream) == TDetectedType::Unknown)
            throw EPictureError(NotAPictureMessage());
        return ReadPicture(stream);
    };
    Read();
}

void TEditedPicture::Read()
{
    // Cleared before the source is read, so a failure leaves no earlier picture behind.
    FPicture = {};
    FOriginalSize = {};
    try {
        FPicture = FSource();
    } catch (const EPictureError&) {
        // Replaces the detailed reason, such as a file under five bytes, by one message.
        throw EPictureError(NotAPictureMessage());
    }
    FOriginalSize = FPicture.size();
}

void TEditedPicture::Reset()
{
    Read();
    // Reached only when the reading succeeded; after a failure Reset is still offered.
    FMayReset = false;
}

void TEditedPicture::Crop(const QRect& selection)
{
    const QRect kept = selection.intersected(FPicture.rect());
    if (kept.isEmpty())
        return;
    FPicture = FPicture.copy(kept);
    FitToMaxSize();
    FMaySave = true;
    FMayReset = true;
}

void TEditedPicture::RotateLeft()
{
    FPicture = FPicture.transformed(QTransform().rotate(-90));
}

void TEditedPicture::RotateRight()
{
    FPicture = FPicture.transformed(QTransform().rotate(90));
}

void TEditedPicture::Save(const QString& fileName)
{
    PrepareToSave();
    WritePicture(fileName, FPicture, TImageFileType::Jpeg);
}

void TEditedPicture::Save(QIODevice& stream)
{
    PrepareToSave();
    // Encoded in memory first, so a picture that cannot be encoded leaves the device untouched.
    const QByteArray jpeg = EncodePicture(FPicture, TImageFileType::Jpeg);
    stream.seek(0);
    if (stream.write(jpeg) != jpeg.size())
        throw EPictureError(stream.errorString());
    stream.seek(0);
}

void TEditedPicture::PrepareToSave()
{
    if (!FMaySave)
        throw EPictureError(QObject::tr("Crop the picture before it is saved."));
    // A turn after the crop can break the limits again: within 400 x 300, a crop of 400 x 200
    // turned to 200 x 400 is fitted to 150 x 300.
    FitToMaxSize();
}

void TEditedPicture::FitToMaxSize()
{
    const QSize fitted = ShrinkToFit(FPicture.size(), FLimits);
    if (fitted != FPicture.size())
        FPicture = ResampleLanczos3(FPicture, fitted);
}

} // namespace harbane::imaging

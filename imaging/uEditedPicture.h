#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <functional>

class QIODevice;

namespace harbane::imaging {

/// The picture in the editor, and what the user may do with it next. Nothing is written until Save.
class TEditedPicture
{
public:
    /// Pictures are never made larger than `limits`, and never enlarged.
    explicit TEditedPicture(QSize limits) : FLimits(limits) {}

    /// Throws EPictureError, with the message that the user is shown, and leaves the picture empty.
    void Load(const QString& fileName);
    /// The same, from the device's beginning. The device must stay open while the picture is edited.
    void Load(QIODevice& stream);
    /// Loads the same file or device again, and forgets every crop and rotation.
    void Reset();

    /// Crops to the part of `selection` that lies on the picture, then fits it within the limits. Nothing happens
    /// for a selection that misses the picture.
    void Crop(const QRect& selection);
    void RotateLeft();
    void RotateRight();

    /// Fits the picture within the limits and writes it as a JPEG. Throws EPictureError, and keeps the picture.
    void Save(const QString& fileName);
    /// The same into the device, which is then rewound.
    void Save(QIODevice& stream);

    const QImage& Picture() const { return FPicture; }
    bool IsLoaded() const { return !FPicture.isNull(); }
    QSize OriginalSize() const { return FOriginalSize; }
    /// Saving needs one crop first; it then stays possible.
    bool MaySave() const { return FMaySave; }
    /// Only after a crop, until a reset.
    bool MayReset() const { return FMayReset; }

private:
    void Read();
    void PrepareToSave();
    void FitToMaxSize();

    QSize FLimits;
    std::function<QImage()> FSource;
    QImage FPicture;
    QSize FOriginalSize;
    bool FMaySave = false;
    bool FMayReset = false;
};

/// The message of a file that is not a picture that the editor can open.
QString NotAPictureMessage();

} // namespace harbane::imaging

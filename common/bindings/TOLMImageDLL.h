#pragma once

#include <QSize>
#include <QString>

#include <optional>

namespace harbane {

// Pixmend, the library that edits pictures and takes them with a camera. Its windows are modal.
// Every call throws ELibraryError when the library or an export is missing.

/// What the picture that is written must be like. The defaults are those of a person's picture.
struct TImageRequest
{
    static constexpr qint32 Jpeg = 3;

    qint32 ForceSquare = 0;
    qint32 MaxWidth = 800;
    qint32 MaxHeight = 800;
    qint32 ImageType = Jpeg;
};

/// The result with which Pixmend says that it has written the picture.
constexpr int ImageSaved = 1;

[[nodiscard]] int CallImageEditor(const QString& inPath, const QString& outPath, const TImageRequest& request);
[[nodiscard]] int CallImageCapture(const QString& outPath, const TImageRequest& request);

/// The size of a report's thumbnail.
constexpr QSize ThumbnailLimits(542, 682);

/// Fits a report's page picture into a thumbnail's box as a JPEG, without a window. Gives ImageSaved when the target
/// was written, and 0 when it was not.
[[nodiscard]] int ResizeImageFile(const QString& source, const QString& target);

// These two give a new temporary file, which is the caller's to delete, or nothing when no picture was saved.

std::optional<QString> EditImageToTempJpeg(const QString& inPath, const TImageRequest& request);
std::optional<QString> CaptureImageToTempJpeg(const TImageRequest& request);

} // namespace harbane

#pragma once

#include <QString>

namespace harbane::imaging {

/// One run of the editor, from a picture file to a JPEG file.
class TImageEditor
{
public:
    QString ImageInPath;
    QString ImageOutPath;
    int ForceSquare = 0;
    int MaxWidth = 0;
    int MaxHeight = 0;
    /// Kept for the caller's sake: the editor always writes JPEG.
    int ImageExtType = 0;

    /// Shows the editor until it closes: 1 when it has written ImageOutPath, else 0. Limits below 1 give 0 at once.
    int EditImageFileToFile() const;
};

} // namespace harbane::imaging

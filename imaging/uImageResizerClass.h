#pragma once

#include <QString>

namespace harbane::imaging {

/// Fits a picture file into a box, without a window: the proportions are kept and a small picture is enlarged.
class TImageResizer
{
public:
    QString ImageInPath;
    QString ImageOutPath;
    int MaxWidth = 0;
    int MaxHeight = 0;
    int ImageExtType = 0;

    /// 1 when the output file was written, in the type ImageExtType whatever its name; else 0, and the output is as it
    /// was. The output may be the input.
    int LoadResizeImageFileToFile() const;

    /// As LoadResizeImageFileToFile, but throws EPictureError with the reason instead of returning 0.
    void Resize() const;
};

} // namespace harbane::imaging

#pragma once

#include <QString>

namespace harbane::imaging {

class TCameraSource;

/// One run of the capture window.
class TImageCapture
{
public:
    QString ImageOutPath;
    int ForceSquare = 0;
    int MaxWidth = 0;
    int MaxHeight = 0;
    int ImageExtType = 0;

    /// 1 when the photo was written to ImageOutPath, -1 when one was taken and not saved, 0 when none was taken.
    /// Limits below 1 and an unknown type give 0 without a window.
    int StartImageCapture(TCameraSource& cameras) const;
};

} // namespace harbane::imaging

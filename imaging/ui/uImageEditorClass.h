#pragma once

#include <QString>

class QIODevice;

namespace harbane::imaging {

/// Where the editor reads from and writes to; each operation has its own.
enum class TImageSaveModes { imFileToStream, imFileToFile, imStream };

/// One run of the editor, from a picture file to a JPEG file.
class TImageEditor
{
public:
    QString ImageInPath;
    QString ImageOutPath;
    /// Neither is owned.
    QIODevice* ImageStream = nullptr;
    QIODevice* OutImageStream = nullptr;
    int ForceSquare = 0;
    int MaxWidth = 0;
    int MaxHeight = 0;
    /// Kept for the caller's sake: the editor always writes JPEG.
    int ImageExtType = 0;

    /// Shows the editor until it closes: 1 when it has written ImageOutPath, else 0. Limits below 1 give 0 at once.
    int EditImageFileToFile() const;
    /// From ImageStream, or from ImageInPath, to OutImageStream, which is then rewound: true when the user saved.
    bool EditImage() const;
    bool EditImageFile() const;

private:
    bool Run(TImageSaveModes mode) const;
};

} // namespace harbane::imaging

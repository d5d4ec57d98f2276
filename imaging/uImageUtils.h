#pragma once

#include "common/system/VXErrors.h"

#include <QString>

#include <optional>

class QIODevice;

namespace harbane::imaging {

/// What the first bytes of a file say it is. Only little-endian TIFF is known.
enum class TDetectedType : quint8 { Unknown = 0, Jpeg = 1, Gif = 2, Bmp = 3, Png = 4, Tiff = 5 };

/// The codes by which callers name the type of a file to write.
enum class TImageFileType : quint8 { Tiff = 1, Gif = 2, Jpeg = 3, Bmp = 5, Png = 8 };

/// The file is not a picture, or not one that can be read or written here. The message says why.
class EPictureError : public EError
{
public:
    using EError::EError;
};

/// Reads exactly five bytes from the device's position. Throws EPictureError when there are fewer.
TDetectedType GetStreamImageType(QIODevice& stream);
/// Throws EPictureError when the file cannot be opened or is too short.
TDetectedType GetFileImageType(const QString& fileName);

/// Nothing for a code that names no type.
std::optional<TImageFileType> ImageFileTypeOf(int code);
/// Nothing for Unknown.
std::optional<TImageFileType> ImageFileTypeOf(TDetectedType detected);

/// Makes the folder of a settings file when it is missing, since the library may be the first of the suite that the
/// user runs. A folder that cannot be made is left to the write that follows to report.
QString SettingsFileInOwnFolder(const QString& fileName);

} // namespace harbane::imaging

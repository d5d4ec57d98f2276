/*
 * Tells picture types apart by their first bytes, and turns a detected type or a caller's number
 * into a type that can be written. It also readies the folder of a settings file.
 */
#include "imaging/uImageUtils.h"

#include "common/system/VXFiles.h"

#include <QFile>
#include <QFileInfo>

#include <string_view>

namespace harbane::imaging {

TDetectedType GetStreamImageType(QIODevice& stream)
{
    // Moves the device on by five bytes; a caller that wants the picture from its start must seek
    // back.
    const QByteArray head = stream.read(5);
    // Five bytes are demanded although the longest signature below has four, so a four-byte file
    // throws instead of giving Unknown.
    if (head.size() < 5)
        throw EPictureError(QObject::tr("The file is too short to be a picture."));

    const std::string_view bytes(head.constData(), head.size());
    if (bytes.starts_with("\xFF\xD8\xFF"))
        return TDetectedType::Jpeg;
    if (bytes.starts_with("GIF"))
        return TDetectedType::Gif;
    if (bytes.starts_with("\x89PNG"))
        return TDetectedType::Png;
    if (bytes.starts_with("BM"))
        return TDetectedType::Bmp;
    if (bytes.starts_with("II*"))
        return TDetectedType::Tiff;
    return TDetectedType::Unknown;
}

TDetectedType GetFileImageType(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EPictureError(file.errorString());
    return GetStreamImageType(file);
}

std::optional<TImageFileType> ImageFileTypeOf(int code)
{
    using enum TImageFileType;
    // Compared with each type, not cast, because the codes have gaps: 8 gives Png, 4 gives
    // nothing.
    for (TImageFileType type : {Tiff, Gif, Jpeg, Bmp, Png}) {
        if (static_cast<int>(type) == code)
            return type;
    }
    return std::nullopt;
}

std::optional<TImageFileType> ImageFileTypeOf(TDetectedType detected)
{
    // The two enums number the types differently, so a cast would be wrong: Bmp is 3 here, which
    // means Jpeg among the file types.
    switch (detected) {
    case TDetectedType::Jpeg:
        return TImageFileType::Jpeg;
    case TDetectedType::Gif:
        return TImageFileType::Gif;
    case TDetectedType::Bmp:
        return TImageFileType::Bmp;
    case TDetectedType::Png:
        return TImageFileType::Png;
    case TDetectedType::Tiff:
        return TImageFileType::Tiff;
    case TDetectedType::Unknown:
        break;
    }
    return std::nullopt;
}

QString SettingsFileInOwnFolder(const QString& fileName)
{
    try {
        CreatePrivateFolder(QFileInfo(fileName).path());
    } catch (const EFileError&) { // NOLINT(bugprone-empty-catch): the write that follows says what is wrong
    }
    // The name comes back unchanged, so the call can wrap the argument of a write.
    return fileName;
}

} // namespace harbane::imaging

#include "common/text/VXPictures.h"

#include <QBuffer>
#include <QImageReader>

#include <string_view>

namespace harbane {

namespace {

using namespace std::string_view_literals;

const char* DecoderOf(TPictureFormat format)
{
    switch (format) {
    case TPictureFormat::Bitmap:
        return "bmp";
    case TPictureFormat::Jpeg:
        return "jpeg";
    case TPictureFormat::Png:
        return "png";
    case TPictureFormat::Gif:
        return "gif";
    case TPictureFormat::Tiff:
        return "tiff";
    case TPictureFormat::Icon:
        return "ico";
    case TPictureFormat::Metafile:
        break;
    }
    throw EInvalidGraphic();
}

} // namespace

EInvalidGraphic::EInvalidGraphic() : EError(QObject::tr("The image data is invalid.")) {}

std::optional<TPictureFormat> DetectPictureFormat(const QByteArray& data)
{
    if (data.size() < 44)
        return {};
    const std::string_view head(data.constData(), 44);

    using enum TPictureFormat;
    if (head.starts_with("II*\0"sv) || head.starts_with("MM\0*"sv))
        return Tiff;
    if (head.starts_with("II") || head.starts_with("MM"))
        return {};
    if (head.starts_with("BM"))
        return Bitmap;
    if (head.starts_with("\xFF\xD8"))
        return Jpeg;
    if (head.starts_with("\x89PNG\r\n\x1A\n"))
        return Png;
    if (head.starts_with("\xD7\xCD\xC6\x9A") || (head.starts_with("\1\0\0\0"sv) && head.ends_with(" EMF")))
        return Metafile;
    if (head.starts_with("GIF"))
        return Gif;
    if (head.substr(2, 2) == "\1\0"sv)
        return Icon;
    return {};
}

QImage DecodePicture(const QByteArray& data)
{
    if (data.isEmpty())
        return {};
    const auto format = DetectPictureFormat(data);
    if (!format)
        throw EInvalidGraphic();

    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, DecoderOf(*format));
    reader.setAutoDetectImageFormat(false);
    // A phone stores its photographs sideways, with a note on how to turn them.
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    if (picture.isNull())
        throw EInvalidGraphic();
    return picture;
}

QImage DecodePicture(QIODevice& stream)
{
    stream.reset();
    return DecodePicture(stream.readAll());
}

} // namespace harbane

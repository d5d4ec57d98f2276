#include "reports/engine/pages/uPicture.h"

#include <QBuffer>
#include <QCache>
#include <QImageReader>
#include <QMutex>

namespace harbane::reports {
namespace {

/// The pictures decoded last, by their bytes. A logo on every page is thus decoded, and put into a PDF, once.
class TRecentImages
{
public:
    QImage Find(const QByteArray& bytes)
    {
        const QMutexLocker lock(&FMutex);
        const QImage* image = FImages.object(bytes);
        return image ? *image : QImage();
    }

    void Add(const QByteArray& bytes, const QImage& image)
    {
        const QMutexLocker lock(&FMutex);
        FImages.insert(bytes, new QImage(image), bytes.size() + image.sizeInBytes());
    }

private:
    QMutex FMutex;
    QCache<QByteArray, QImage> FImages{64 * 1024 * 1024};
};

void CheckPixels(QSize size, const TLimits& limits)
{
    if (qint64(size.width()) * size.height() > limits.MaxPixels)
        throw ELimitError(QObject::tr("A picture of %1 × %2 pixels is over the limit of %3 pixels.")
                              .arg(size.width())
                              .arg(size.height())
                              .arg(limits.MaxPixels));
}

QImage Decode(const QByteArray& bytes, const TLimits& limits)
{
    static TRecentImages recent;
    QImage image = recent.Find(bytes);
    if (image.isNull()) {
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer);
        reader.setAutoTransform(true);
        // These are documents, which can draw in other files of this computer.
        if (const QByteArray format = reader.format(); format.startsWith("svg") || format == "pdf" || format == "eps")
            throw EPictureError(QObject::tr("A report cannot hold a picture of the type %1.").arg(format.toUpper()));
        CheckPixels(reader.size(), limits);
        if (!reader.read(&image))
            throw EPictureError(QObject::tr("The picture cannot be read: %1").arg(reader.errorString()));
        recent.Add(bytes, image);
    }
    CheckPixels(image.size(), limits);
    return image;
}

} // namespace

TPicture TPicture::FromBytes(const QByteArray& bytes, const TLimits& limits)
{
    TPicture picture;
    if (!bytes.isEmpty()) {
        picture.FSize = Decode(bytes, limits).size();
        picture.FBytes = bytes;
    }
    return picture;
}

TPicture TPicture::FromImage(const QImage& image)
{
    TPicture picture;
    QBuffer buffer(&picture.FBytes);
    if (image.save(&buffer, "PNG"))
        picture.FSize = image.size();
    buffer.close();
    return picture;
}

QImage TPicture::Image() const
{
    try {
        return IsEmpty() ? QImage() : Decode(FBytes, {.MaxPixels = std::numeric_limits<qint64>::max()});
    } catch (const EPictureError&) {
        // It was decoded before, so memory has run out; and this is called while Qt paints.
        return {};
    }
}

} // namespace harbane::reports

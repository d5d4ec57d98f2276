#include "common/ui/controls/VXImage.h"

#include "common/text/VXPictures.h"

#include <QBitmap>
#include <QPainter>

namespace harbane {

TVXImage::TVXImage(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(tr("Picture"));
}

void TVXImage::SetOptions(const TOptions& options)
{
    FOptions = options;
    SetPicture(FPicture);
}

void TVXImage::SetPicture(const QImage& picture)
{
    FPicture = picture;
    FScaled = {};
    updateGeometry();
    update();
}

bool TVXImage::LoadPictureFromBlobField(const QByteArray& data)
{
    SetPicture(DecodePicture(data));
    return !FPicture.isNull();
}

bool TVXImage::LoadPictureFromStream(QIODevice& stream)
{
    SetPicture(DecodePicture(stream));
    return !FPicture.isNull();
}

QRect TVXImage::PictureBox() const
{
    if (FPicture.isNull())
        return {};
    QSize shown = FPicture.size();
    if (FOptions.Stretch || (FOptions.Proportional && shown.boundedTo(size()) != shown))
        shown.scale(size(), FOptions.Proportional ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio);
    const QSize margin = FOptions.Center ? (size() - shown) / 2 : QSize(0, 0);
    return {{margin.width(), margin.height()}, shown};
}

QSize TVXImage::sizeHint() const
{
    return FOptions.AutoSize && !FPicture.isNull() ? FPicture.size() : QSize(105, 105);
}

void TVXImage::paintEvent(QPaintEvent*)
{
    const QRect box = PictureBox();
    if (box.isEmpty())
        return;
    if (const QSize pixels = box.size() * devicePixelRatio(); FScaled.size() != pixels) {
        QPixmap whole = QPixmap::fromImage(FPicture);
        if (FOptions.Transparent && !whole.hasAlphaChannel())
            whole.setMask(whole.createMaskFromColor(FPicture.pixelColor(0, FPicture.height() - 1)));
        FScaled = whole.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QPainter(this).drawPixmap(box, FScaled);
}

} // namespace harbane

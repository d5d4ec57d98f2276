/*
 * Paints one shared report as a tile with its picture, name, stars and download count, and fetches
 * the picture itself. Setting a GUID only resets the state; the first paint after that starts the
 * request, and its end stores the picture or marks it as missing and repaints. The setters just
 * keep a value and ask for a repaint, so their order is free, except that the bucket must be set
 * before the first paint.
 */
#include "reports/manager/sharing/ui/VXSharedReportPreview.h"

#include "common/net/VXTls.h"
#include "reports/manager/sharing/uReportsAPI.h"
#include "reports/manager/sharing/ui/VXRating.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>

namespace harbane::reports {
namespace {

/// A head and shoulders, in the colour of the count beside it.
void PaintUserIcon(QPainter& painter, const QRectF& box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x55, 0x5F, 0x6B));
    // Both shapes are scaled from the width alone, so the box has to be square.
    const double w = box.width();
    painter.drawEllipse(QRectF(box.left() + w * 0.3, box.top(), w * 0.4, w * 0.4));
    QPainterPath shoulders;
    shoulders.addRoundedRect(QRectF(box.left() + w * 0.08, box.top() + w * 0.48, w * 0.84, w * 0.52), w * 0.3, w * 0.3);
    painter.drawPath(shoulders);
    painter.restore();
}

} // namespace

TVXReportPreviewCtrl::TVXReportPreviewCtrl(QNetworkAccessManager& http, QWidget* parent) : QWidget(parent), FHttp(http)
{
    setFixedSize(176, 266);
    // Qt does not clear the background of such a widget, so paintEvent has to fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

TVXReportPreviewCtrl::~TVXReportPreviewCtrl()
{
    // Ends a request that is still running. The abort emits finished, so the slot from FetchImage
    // runs here once more and hands the reply to deleteLater; the members it touches still exist
    // at this point.
    if (FReply)
        FReply->abort();
}

void TVXReportPreviewCtrl::SetReportGUID(const QString& guid)
{
    FImageNotAvailable = false;
    FFetched = false;
    FPicture = {};
    if (FReply)
        FReply->abort();
    // The GUID becomes part of the picture's address, so text of any other form is dropped and the
    // tile counts as one without a picture.
    FReportGUID = IsGuidText(guid) ? guid : QString();
    if (FReportGUID.isEmpty())
        FImageNotAvailable = true;
    update();
}

void TVXReportPreviewCtrl::SetRating(int rating)
{
    FRatingValue = std::clamp(rating, 0, 10);
    update();
}

void TVXReportPreviewCtrl::SetShowRating(bool show)
{
    FShowRating = show;
    update();
}

void TVXReportPreviewCtrl::SetDownloadCount(double count)
{
    FDownloadCount = count;
    update();
}

void TVXReportPreviewCtrl::SetDownloadText(const QString& text)
{
    FDownloadText = text;
    update();
}

void TVXReportPreviewCtrl::SetShowDownloadCount(bool show)
{
    FShowDownloads = show;
    update();
}

void TVXReportPreviewCtrl::SetFooterText(const QString& text)
{
    FFooterText = text;
    // The name is painted and not held by a label, so assistive tools can only read it from here.
    setAccessibleName(text);
    update();
}

QString TVXReportPreviewCtrl::DownloadLine() const
{
    // Written without decimals and grouped as the locale does it: 1234 after the text "Downloads:
    // " reads "Downloads: 1,234" in US English.
    return FDownloadText + QLocale().toString(FDownloadCount, 'f', 0);
}

void TVXReportPreviewCtrl::FetchImage()
{
    // Set before anything can fail, so that each GUID gets one try; otherwise every repaint of a
    // tile without a picture would send a new request.
    FFetched = true;
    if (FReportGUID.isEmpty() || FImageBucket.isEmpty()) {
        FImageNotAvailable = true;
        emit ImageSettled();
        return;
    }
    QNetworkRequest request(QUrl(FImageBucket + FReportGUID + ".png"));
    request.setTransferTimeout(30'000);
    if (request.url().scheme() == "https")
        request.setSslConfiguration(ClientTlsConfiguration());
    FReply = FHttp.get(request);
    // The reply is captured by itself because FReply may point to a newer request by the time this
    // one ends.
    connect(FReply, &QNetworkReply::finished, this, [this, reply = FReply.data()] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::NoError && status == 200)
            FPicture = QImage::fromData(reply->readAll());
        // Data that cannot be decoded gives a null image, so it counts as missing just like an
        // error or a status other than 200.
        FImageNotAvailable = FPicture.isNull();
        update();
        emit ImageSettled();
    });
}

void TVXReportPreviewCtrl::paintEvent(QPaintEvent*)
{
    // With no GUID or no bucket, FetchImage settles at once, and ImageSettled is then emitted from
    // inside this paint.
    if (!FFetched)
        FetchImage();

    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.fillRect(rect(), FAllowHover && FHover ? FColorHover : FColor);

    // The tile keeps its own light colours in every theme, so its text stays dark.
    painter.setPen(Qt::black);
    const QRect footer(11, h - 52, w - 22, 18);
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(FFooterText, Qt::ElideRight, footer.width()));

    if (FShowRating)
        PaintStars(painter, QRectF(11, h - 33, 94, 16), FRatingValue);
    if (FShowDownloads) {
        QFont small = font();
        small.setPointSize(8);
        painter.setFont(small);
        painter.drawText(QRect(0, h - 17, w - 20, 16), Qt::AlignRight | Qt::AlignVCenter, DownloadLine());
        PaintUserIcon(painter, QRectF(w - 16, h - 15, 12, 12));
    }

    painter.fillRect(QRect(10, 10, w - 20, h - 64), FColorBorder);
    const QRect area(11, 11, w - 22, h - 66);
    if (FPicture.isNull()) {
        painter.fillRect(area, Qt::white);
        QFont large = font();
        large.setPointSize(12);
        painter.setFont(large);
        painter.setPen(Qt::black);
        painter.drawText(area.adjusted(6, 6, -6, -6), Qt::AlignCenter | Qt::TextWordWrap,
                         FImageNotAvailable || !FReply ? FUnavailableText : tr("Loading…"));
    } else {
        // A badge lies on its side: stretched into the upright area its letters would be squeezed.
        painter.fillRect(area, Qt::white);
        // The largest size that fits without distortion: a picture of 300 by 100 in the area of
        // 154 by 200 becomes 154 by 51, with white above and below.
        QRect fitted(QPoint(), FPicture.size().scaled(area.size(), Qt::KeepAspectRatio));
        fitted.moveCenter(area.center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(fitted, FPicture);
    }
}

void TVXReportPreviewCtrl::enterEvent(QEnterEvent* event)
{
    FHover = true;
    update();
    QWidget::enterEvent(event);
}

void TVXReportPreviewCtrl::leaveEvent(QEvent* event)
{
    FHover = false;
    update();
    QWidget::leaveEvent(event);
}

void TVXReportPreviewCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go outside the tile takes the click back.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
    QWidget::mouseReleaseEvent(event);
}

} // namespace harbane::reports

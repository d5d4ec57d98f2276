#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

class QNetworkAccessManager;
class QNetworkReply;

namespace harbane::reports {

/// One tile of the shared-report browser: the report's picture from the public bucket, its name, its stars and how
/// often it was downloaded. The picture is fetched in the background when the tile is first painted; while it is
/// missing, or when it cannot be had, the tile says so.
class TVXReportPreviewCtrl : public QWidget
{
    Q_OBJECT

public:
    /// The requests for pictures go through `http`, which must outlive the tile.
    explicit TVXReportPreviewCtrl(QNetworkAccessManager& http, QWidget* parent = nullptr);
    ~TVXReportPreviewCtrl() override;

    /// The bucket's address, ending in a slash.
    void SetImageBucket(const QString& bucket) { FImageBucket = bucket; }
    /// Only a text of GUID form names a picture; any other leaves the tile without one.
    void SetReportGUID(const QString& guid);
    QString ReportGUID() const { return FReportGUID; }
    void SetReportID(int id) { FReportID = id; }
    int ReportID() const { return FReportID; }

    /// Half stars; more than 10 is kept as 10.
    void SetRating(int rating);
    int Rating() const { return FRatingValue; }
    void SetShowRating(bool show);
    void SetDownloadCount(double count);
    void SetDownloadText(const QString& text);
    void SetShowDownloadCount(bool show);
    /// The report's name, shown as plain text.
    void SetFooterText(const QString& text);
    QString FooterText() const { return FFooterText; }
    void SetAllowHover(bool allow) { FAllowHover = allow; }
    /// What the picture's place says while there is none.
    void SetUnavailableText(const QString& text) { FUnavailableText = text; }

    bool ImageNotAvailable() const { return FImageNotAvailable; }
    bool HasImage() const { return !FPicture.isNull(); }
    /// The text of the download count as drawn.
    QString DownloadLine() const;

    QSize sizeHint() const override { return {176, 266}; }

signals:
    void Clicked();
    /// The picture has arrived, or is known to be missing.
    void ImageSettled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FetchImage();

    QNetworkAccessManager& FHttp;
    QPointer<QNetworkReply> FReply;
    QString FReportGUID;
    QString FImageBucket;
    bool FHover = false;
    bool FAllowHover = true;
    bool FImageNotAvailable = false;
    bool FFetched = false;
    bool FShowDownloads = false;
    bool FShowRating = false;
    int FReportID = 0;
    int FRatingValue = 0;
    double FDownloadCount = 0;
    QString FDownloadText;
    QString FFooterText;
    QString FUnavailableText = tr("Image Preview Not Available");
    QImage FPicture;
    QColor FColor = Qt::white;
    QColor FColorHover = QColor(194, 213, 242);
    QColor FColorBorder = Qt::gray;
};

} // namespace harbane::reports

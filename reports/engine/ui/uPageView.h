#pragma once

#include "reports/engine/pages/uPagePainter.h"

#include <QAbstractScrollArea>

namespace harbane::reports {

enum class TZoomMode { Fixed, PageWidth, WholePage, TwoPages };

inline constexpr qreal LargestZoom = 4;

/// Pages below one another, of which only what is in view gets painted. The preview has two: its pages and its
/// thumbnails. Page numbers count from 1.
class TPageView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum class TKind { Pages, Thumbnails };

    struct TColors
    {
        QColor Background{0xE4E6EA};
        QColor Frame{0xA0A4AB};
        QColor ActiveFrame{0x2F6FB5};
    };

    explicit TPageView(TKind kind);

    /// Never null. Shows the first page.
    void SetPages(std::shared_ptr<const TPreparedPages> pages);

    int PageNo() const { return FPageNo; }
    /// `top` is the place on the page to scroll to.
    void GoTo(int pageNo, qreal top = 0);

    qreal Zoom() const { return FZoom; }
    TZoomMode ZoomMode() const { return FZoomMode; }
    /// `zoom` counts only in the fixed mode.
    void SetZoom(TZoomMode mode, qreal zoom = 1);

    const TColors& Colors() const { return FColors; }
    void SetColors(const TColors& colors);

    /// Where the page lies in the viewport, in view or not.
    QRect PageRect(int pageNo) const;

signals:
    void PageChanged(int pageNo);
    void ZoomChanged(qreal zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int Across() const { return FZoomMode == TZoomMode::TwoPages ? 2 : 1; }
    int RowGap() const;
    int RowAt(int y) const;
    qreal FittingZoom() const;
    void Arrange();
    void ScrollTo(qreal y);
    void SetPageNo(int pageNo);
    void PaintSheet(QPainter& painter, int pageNo, const QRect& exposed);

    TKind FKind;
    std::shared_ptr<const TPreparedPages> FPages = std::make_shared<TPreparedPages>();
    QSizeF FLargestPage;
    TPagePainter FPainter;
    TColors FColors;
    TZoomMode FZoomMode;
    qreal FZoom = 1;
    int FPageNo = 0;
    std::vector<qint64> FRowTops;
    int FContentWidth = 0;
    bool FUserScrolls = true;
};

} // namespace harbane::reports

#pragma once

#include "reports/engine/ui/uPageView.h"

class QTreeWidget;

namespace harbane::reports {

/// Shows prepared pages, with their thumbnails on request and their outline when they have one. The window around it
/// brings the commands. Page numbers count from 1.
class TPreviewControl : public QWidget
{
    Q_OBJECT

public:
    explicit TPreviewControl(QWidget* parent = nullptr);

    const TPreparedPages& Pages() const { return *FPages; }
    void SetPages(TPreparedPages pages);

    int PageCount() const { return FPages->PageCount(); }
    /// 0 without pages. A number out of range goes to the nearest page.
    int PageNo() const { return FView->PageNo(); }
    void SetPageNo(int pageNo) { FView->GoTo(pageNo); }
    void First() { SetPageNo(1); }
    void Prior() { SetPageNo(PageNo() - 1); }
    void Next() { SetPageNo(PageNo() + 1); }
    void Last() { SetPageNo(PageCount()); }

    /// 1 is 100 %. Setting it ends any fitting mode, and keeps it between the smallest zoom and LargestZoom.
    qreal Zoom() const { return FView->Zoom(); }
    void SetZoom(qreal zoom);
    /// 0.25 at first.
    void SetSmallestZoom(qreal zoom) { FSmallestZoom = zoom; }
    TZoomMode ZoomMode() const { return FView->ZoomMode(); }
    void SetZoomMode(TZoomMode mode) { FView->SetZoom(mode, Zoom()); }

    /// For a wheel that turned over another part of the window; 120 is one notch up.
    void ScrollByWheel(int delta);

    void SetThumbnailsVisible(bool visible);

    void SetBackColor(const QColor& color) { SetColor(&TPageView::TColors::Background, color); }
    void SetFrameColor(const QColor& color) { SetColor(&TPageView::TColors::Frame, color); }
    void SetActiveFrameColor(const QColor& color) { SetColor(&TPageView::TColors::ActiveFrame, color); }

signals:
    /// Also comes with new pages.
    void PageChanged(int pageNo);
    void ZoomChanged(qreal zoom);

private:
    void FillOutline();
    void SetColor(QColor TPageView::TColors::*which, const QColor& color);

    std::shared_ptr<const TPreparedPages> FPages = std::make_shared<TPreparedPages>();
    QTreeWidget* FOutline;
    TPageView* FThumbnails;
    TPageView* FView;
    qreal FSmallestZoom = 0.25;
};

} // namespace harbane::reports

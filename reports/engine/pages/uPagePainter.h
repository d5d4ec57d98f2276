#pragma once

#include "reports/engine/pages/uPreparedPages.h"
#include "reports/engine/pages/uTextMeasurer.h"

class QPainter;

namespace harbane::reports {

/// The one painter, for screen, printer, PDF and pictures. The QPainter comes scaled to report units with its origin
/// at the paper's corner, and is left as it came. Keep one for many pages.
class TPagePainter
{
public:
    /// Paints no paper, only the page's colour if it has one. Items outside a valid `exposed` are skipped.
    void PaintPage(QPainter& painter, const TPreparedPage& page, const QRectF& exposed = {});
    void PaintItem(QPainter& painter, const TPageItem& item);

    /// The page on white paper. Throws ELimitError for too many pixels.
    QImage RenderPage(const TPreparedPage& page, qreal dotsPerInch = UnitsPerInch, const TLimits& limits = {});
    /// One item on a transparent ground, for exports that have no such thing as a chart or a barcode.
    QImage RenderItem(const TPageItem& item, qreal dotsPerInch, const TLimits& limits = {});

    /// The number of the copy being printed.
    void SetCopyNumber(int copy) { FCopyNumber = copy; }

private:
    void Paint(QPainter& painter, const TPageItem& item);

    TTextMeasurer FMeasurer;
    int FCopyNumber = 1;
};

/// Where in `bounds` the picture lands.
QRectF PictureBounds(const TPictureItem& picture, const QRectF& bounds);

} // namespace harbane::reports

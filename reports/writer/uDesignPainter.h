#pragma once

#include "reports/engine/pages/uPagePainter.h"
#include "reports/writer/uDesignGeometry.h"

#include <optional>

namespace harbane::reports {

/// The code that a new barcode is given, and that one whose code comes from the data shows while it is designed.
inline constexpr QStringView SampleBarcode = u"12345678";

/// What the page shows of an object while it is designed: its text with the expressions as written, its picture,
/// shape, barcode or chart with sample values. Null for bands and pages.
std::optional<TPageItem> DesignItem(const TComponent& component, TStylePool& styles);

/// Paints a page of the template as the workspace shows it, with the engine's own painter, so that an object looks
/// as it will print. The QPainter comes scaled to report units with its origin at the paper's corner.
class TDesignPainter
{
public:
    struct TOptions
    {
        TDesignLayout Layout;
        bool ShowGrid = true;
        bool ShowBandCaptions = true;
        bool ShowGuides = true;
        QColor Workspace = Qt::white; ///< of a page that has no paper, such as the data page
    };

    /// Things outside a valid `exposed` are skipped.
    void PaintPage(QPainter& painter, const TPage& page, const TOptions& options, const QRectF& exposed = {});
    /// Frames around the selected objects and handles of `gripSize` units around each one, unless it is the page.
    void PaintSelection(QPainter& painter, const std::vector<TComponent*>& selection, qreal gripSize);

private:
    void PaintGrid(QPainter& painter, const QRectF& area, const TDesignLayout& layout);
    /// A large picture shown small is scaled once, not at every repaint.
    void UseThumbnail(TPageItem& item, qreal scale);
    void PaintBand(QPainter& painter, const TBand& band, const TOptions& options);

    TPagePainter FPainter;
    TStylePool FStyles;
    struct TThumbnail
    {
        QByteArray Bytes; ///< of the picture it stands for, shared with it
        QSize Size;
        TPicture Picture;
    };
    std::vector<TThumbnail> FThumbnails;
};

} // namespace harbane::reports

#pragma once

#include "reports/engine/pages/uPicture.h"
#include "reports/engine/pages/uStyles.h"

#include <QList>
#include <QRectF>

#include <optional>
#include <variant>

namespace harbane::reports {

/// Wrapped, shrunk and elided when it is painted. An empty one is a plain box with a frame and a fill.
struct TTextItem
{
    QString Text;
    /// The value, when the text is nothing but a formatted number: spreadsheets get this instead.
    std::optional<double> Number;
    /// Where in the text the "1" stands that further printed copies replace with their own number; else -1.
    int CopyNumberAt = -1;
    bool IsSystemText = false;

    QString TextOfCopy(int copy) const;
    bool operator==(const TTextItem&) const = default;
};

struct TPictureItem
{
    TPicture Picture;
    bool KeepAspectRatio = true; ///< and centred; else stretched over the bounds

    bool operator==(const TPictureItem&) const = default;
};

/// A line runs from the top left of its bounds to the bottom right, a rising one from the bottom left.
enum class TShapeKind { Rectangle, RoundedRectangle, Ellipse, Line, RisingLine };
constexpr auto NamesOf(TShapeKind)
{
    return std::array{"Rectangle", "RoundedRectangle", "Ellipse", "Line", "RisingLine"};
}

/// Filled with the style's fill and outlined with its frame's pen, whichever frame lines are set.
/// A frame of width 0 gives no outline.
struct TShapeItem
{
    TShapeKind Kind = TShapeKind::Rectangle;
    qreal Radius = 8; ///< of rounded corners

    bool operator==(const TShapeItem&) const = default;
};

enum class TBarcodeKind { Code128, QRCode };
constexpr auto NamesOf(TBarcodeKind)
{
    return std::array{"Code128", "QRCode"};
}

/// Centred in its bounds, which include the quiet zones. An empty text draws nothing.
struct TBarcodeItem
{
    TBarcodeKind Kind = TBarcodeKind::Code128;
    QString Text;
    bool ShowText = true;

    bool operator==(const TBarcodeItem&) const = default;
};

struct TRichTextItem
{
    QByteArray Rtf;

    bool operator==(const TRichTextItem&) const = default;
};

enum class TChartKind { Bar, Line, Pie };
constexpr auto NamesOf(TChartKind)
{
    return std::array{"Bar", "Line", "Pie"};
}

struct TChartPoint
{
    QString Label;
    double Value = 0;

    bool operator==(const TChartPoint&) const = default;
};

struct TChartItem
{
    TChartKind Kind = TChartKind::Bar;
    bool ShowLegend = true;
    QString Title;
    QList<TChartPoint> Points;

    bool operator==(const TChartItem&) const = default;
};

using TItemContent = std::variant<TTextItem, TPictureItem, TShapeItem, TBarcodeItem, TRichTextItem, TChartItem>;

/// One thing on a prepared page.
struct TPageItem
{
    QRectF Bounds;                       ///< from the paper's top left corner
    TSharedStyle Style = DefaultStyle(); ///< never null
    TItemContent Content;

    /// Null when the item is of another kind.
    template <class TContent>
    TContent* As()
    {
        return std::get_if<TContent>(&Content);
    }
    template <class TContent>
    const TContent* As() const
    {
        return std::get_if<TContent>(&Content);
    }

    bool operator==(const TPageItem& other) const
    {
        return Bounds == other.Bounds && *Style == *other.Style && Content == other.Content;
    }
};

} // namespace harbane::reports

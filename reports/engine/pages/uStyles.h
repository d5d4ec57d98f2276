#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <memory>
#include <unordered_set>

namespace harbane::reports {

// Every length in a report is in units of 1/96 inch, whatever the device. Only font sizes are in points.
inline constexpr qreal UnitsPerInch = 96;
inline constexpr qreal UnitsPerPoint = UnitsPerInch / 72;
inline constexpr qreal UnitsPerMillimetre = UnitsPerInch / 25.4;

// NamesOf(TEnum{}) gives the names that files use for an enumeration's values, in their order.

enum class THAlign { Left, Center, Right, Justify };
constexpr auto NamesOf(THAlign)
{
    return std::array{"Left", "Center", "Right", "Justify"};
}

enum class TVAlign { Top, Center, Bottom };
constexpr auto NamesOf(TVAlign)
{
    return std::array{"Top", "Center", "Bottom"};
}

enum class TLineStyle { Solid, Dash, Dot, DashDot, DashDotDot, Double };
constexpr auto NamesOf(TLineStyle)
{
    return std::array{"Solid", "Dash", "Dot", "DashDot", "DashDotDot", "Double"};
}

enum class TFillKind { None, Plain, Gradient };
constexpr auto NamesOf(TFillKind)
{
    return std::array{"None", "Plain", "Gradient"};
}

enum class TGradientDirection { Vertical, Horizontal };
constexpr auto NamesOf(TGradientDirection)
{
    return std::array{"Vertical", "Horizontal"};
}

struct TFont
{
    QString Name = QStringLiteral("Arial");
    qreal Size = 10; ///< points
    QColor Color = Qt::black;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    int Stretch = 100; ///< per cent of the letters' natural width, for condensed and wide dot-matrix text

    bool operator==(const TFont&) const = default;
};

/// The lines lie on the edges of the bounds, so that neighbours share them.
struct TFrame
{
    bool Left = false;
    bool Top = false;
    bool Right = false;
    bool Bottom = false;
    QColor Color = Qt::black;
    qreal Width = 1;
    TLineStyle Style = TLineStyle::Solid;

    bool HasLines() const { return Left || Top || Right || Bottom; }
    void SetAllLines(bool on) { Left = Top = Right = Bottom = on; }
    bool operator==(const TFrame&) const = default;
};

struct TFill
{
    TFillKind Kind = TFillKind::None;
    QColor Color = Qt::white;
    QColor EndColor = Qt::gray; ///< of a gradient, at the bottom or on the right
    TGradientDirection Direction = TGradientDirection::Vertical;

    static TFill Plain(const QColor& color) { return {.Kind = TFillKind::Plain, .Color = color}; }
    bool operator==(const TFill&) const = default;
};

/// How a text is set in its box.
struct TTextStyle
{
    TFont Font;
    THAlign HAlign = THAlign::Left;
    TVAlign VAlign = TVAlign::Top;
    int Rotation = 0; ///< degrees against the clock: 0, 45, 90, 180 or 270
    bool RightToLeft = false;
    bool WordWrap = true;
    bool ShrinkToFit = false;
    qreal GapX = 2; ///< kept free on the left and on the right
    qreal GapY = 1; ///< kept free above and below

    bool operator==(const TTextStyle&) const = default;
};

/// The look of a page item. Barcodes and charts take their font and ink from `Text`.
struct TItemStyle
{
    TTextStyle Text;
    TFrame Frame;
    TFill Fill;

    bool operator==(const TItemStyle&) const = default;
};

/// A long report has a million items and a dozen styles, so items share theirs.
using TSharedStyle = std::shared_ptr<const TItemStyle>;

TSharedStyle DefaultStyle();

/// Hands out one shared copy of each distinct style.
class TStylePool
{
public:
    TSharedStyle Share(const TItemStyle& style);

private:
    struct TByValue
    {
        size_t operator()(const TSharedStyle& style) const;
        bool operator()(const TSharedStyle& a, const TSharedStyle& b) const { return *a == *b; }
    };

    std::unordered_set<TSharedStyle, TByValue, TByValue> FStyles;
};

} // namespace harbane::reports

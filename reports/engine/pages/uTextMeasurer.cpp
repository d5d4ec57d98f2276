/*
 * Breaks text into lines and finds how much room they need or how much of them a box holds.
 * TSetting joins a typeface, whose lengths are in ems, with a style and a font size, and converts
 * between ems and report units. Sizing, fitting and splitting all go through it, so they share one
 * line height and one tolerance. Typefaces are made on first use and kept by the measurer, which
 * also lends them to the painter.
 */
#include "reports/engine/pages/uTextMeasurer.h"

#include "reports/engine/pages/uLineBreaker.h"
#include "reports/engine/pages/uTypeface.h"

#include <cmath>
#include <numbers>

namespace harbane::reports {
namespace {

constexpr QStringView Ellipsis = u"…";
/// Keeps a text in a box that was measured for it.
constexpr qreal Tolerance = 0.01;

/// A typeface at one size.
struct TSetting
{
    TTypeface& Face;
    const TTextStyle& Style;
    qreal FontSize = Style.Font.Size;

    qreal Em() const { return std::max(FontSize, 0.1) * UnitsPerPoint; }
    qreal EmWidth() const { return Em() * std::max(Style.Font.Stretch, 1) / 100; }
    qreal LineHeight() const { return Em() * Face.LineHeight(); }
    qreal InEms(qreal width) const { return (width + Tolerance) / EmWidth(); }
    // At 12 points an em is 16 units. If a line is one em high, a box of 48 holds three lines, and
    // the tolerance keeps it at three when rounding has left 47.9999.
    qreal LinesIn(qreal height) const { return std::floor((height + Tolerance) / LineHeight()); }

    TLineBreaker Lines(QStringView text, qreal width) const
    {
        // Without word wrap the width is unlimited here, so a line may come out wider than the
        // room; Fit and FitsUnbroken check for that themselves.
        return {Face, text, Style.WordWrap ? InEms(width) : qInf()};
    }

    /// How many lines there are and how long the longest is.
    std::pair<int, qreal> Extent(QStringView text, qreal width) const
    {
        std::pair<int, qreal> extent;
        for (TLineBreaker lines = Lines(text, width); !lines.AtEnd(); ++extent.first)
            extent.second = std::max(extent.second, lines.Next().Width * EmWidth());
        return extent;
    }

    QSizeF Room(QStringView text, QSizeF box) const
    {
        const QSizeF room = box.shrunkBy({Style.GapX, Style.GapY, Style.GapX, Style.GapY}).expandedTo({0, 0});
        if (Style.Rotation == 45) {
            // At 45 degrees a strip fits into a square when its length and height together are no
            // more than the diagonal. With a side of 100 and one line of 16, the length left is
            // 141.4 - 16 = 125.4. The height comes from the unwrapped lines, because the length
            // for wrapping is not known before it.
            const qreal height = Extent(text, qInf()).first * LineHeight();
            return {std::max(0.0, std::min(room.width(), room.height()) * std::numbers::sqrt2 - height), height};
        }
        // At 90 and 270 degrees the lines run along the height of the box, so width and height
        // change places.
        return Style.Rotation % 180 == 90 ? room.transposed() : room;
    }

    bool FitsUnbroken(QStringView text, QSizeF box) const
    {
        const QSizeF room = Room(text, box);
        TLineBreaker lines = Lines(text, room.width());
        // Stricter than fitting with an ellipsis: a broken word or a line that is too wide counts
        // as a failure, so that Shrink tries a smaller size first.
        for (qreal left = LinesIn(room.height()); left >= 1 && !lines.AtEnd(); --left)
            if (const TBrokenLine line = lines.Next(); line.BreaksWord || line.Width > InEms(room.width()))
                return false;
        return lines.AtEnd();
    }

    /// To the largest size, in half points below the font's own, at which the text fits.
    void Shrink(QStringView text, QSizeF box)
    {
        const qreal largest = FontSize;
        if (largest <= SmallestFontSize || FitsUnbroken(text, box))
            return;
        const auto sizeAt = [&](int steps) { return std::max(SmallestFontSize, largest - steps / 2.0); };
        // From 10 points there are eight steps, 9.5 down to 6. The binary search relies on a text
        // that fits at one size also fitting at every smaller one. If no step fits, the smallest
        // size is used and Fit elides the rest.
        const auto steps = std::views::iota(1, int(std::ceil(std::min(largest - SmallestFontSize, 1e4) * 2)) + 1);
        const auto first = std::ranges::partition_point(steps, [&](int step) {
            return !TSetting{Face, Style, sizeAt(step)}.FitsUnbroken(text, box);
        });
        FontSize = first == steps.end() ? SmallestFontSize : sizeAt(*first);
    }
};

// One space for each control character keeps the length, and agrees with TTypeface::Width, which
// gives such a character the advance of a space.
QString Printable(QStringView text)
{
    QString result = text.toString();
    std::ranges::replace_if(
        result, [](QChar character) { return character.unicode() < 0x20; }, u' ');
    return result;
}

} // namespace

// Defined here, where TTypeface is complete; the header only declares it, and the map's unique_ptr
// must be able to delete it.
TTextMeasurer::TTextMeasurer() = default;
TTextMeasurer::~TTextMeasurer() = default;

TTypeface& TTextMeasurer::Typeface(const TFont& font)
{
    // The key holds the family and four flags: bold and underlined make 1 + 4 = 5. Size, stretch
    // and colour stay out because a typeface measures in ems, so all sizes share one table of
    // widths.
    auto& typeface = FTypefaces[{font.Bold | font.Italic << 1 | font.Underline << 2 | font.StrikeOut << 3, font.Name}];
    if (!typeface)
        typeface = std::make_unique<TTypeface>(font);
    return *typeface;
}

qreal TTextMeasurer::Width(QStringView text, const TFont& font)
{
    return Typeface(font).Width(text) * font.Size * UnitsPerPoint * font.Stretch / 100;
}

qreal TTextMeasurer::LineHeight(const TFont& font)
{
    return Typeface(font).LineHeight() * font.Size * UnitsPerPoint;
}

qreal TTextMeasurer::NeededHeight(const QString& text, const TTextStyle& style, qreal width)
{
    const TSetting setting{Typeface(style.Font), style};
    const bool level = style.Rotation % 180 == 0;
    const auto [count, longest] = setting.Extent(text, level ? width - 2 * style.GapX : qInf());
    if (count == 0)
        return 0;
    const qreal lines = count * setting.LineHeight();
    // The reverse of the 45 degree case in Room: length plus height, divided by the square root of
    // two, gives the side of the square.
    if (style.Rotation == 45)
        return (longest + lines) / std::numbers::sqrt2 + 2 * style.GapY;
    return (level ? lines : longest) + 2 * style.GapY;
}

TFittedText TTextMeasurer::Fit(const QString& text, const TTextStyle& style, QSizeF box)
{
    TSetting setting{Typeface(style.Font), style};
    if (style.ShrinkToFit)
        setting.Shrink(text, box);

    TFittedText fitted{.FontSize = setting.FontSize,
                       .LineHeight = setting.LineHeight(),
                       .Ascent = setting.Face.Ascent() * setting.Em(),
                       .Room = setting.Room(text, box)};
    const qreal width = setting.InEms(fitted.Room.width());
    qreal linesLeft = std::max(1.0, setting.LinesIn(fitted.Room.height()));
    for (TLineBreaker lines = setting.Lines(text, fitted.Room.width()); linesLeft >= 1 && !lines.AtEnd(); --linesLeft) {
        const TBrokenLine line = lines.Next();
        // The last line is also cut when it fits but more text follows it. The ellipsis has its
        // width set aside first, and the line keeps EndsParagraph true, so it is not justified.
        if (line.Width > width || (linesLeft < 2 && !lines.AtEnd())) {
            QString cut = Printable(StartThatFits(setting.Face, line.Text, width - setting.Face.Width(Ellipsis)));
            cut += Ellipsis;
            fitted.Lines.append({cut, setting.Face.Width(cut) * setting.EmWidth()});
            fitted.Elided = true;
        } else {
            fitted.Lines.append({Printable(line.Text), line.Width * setting.EmWidth(), line.EndsParagraph});
        }
    }
    return fitted;
}

TTextSplit TTextMeasurer::Split(const QString& text, const TTextStyle& style, QSizeF box)
{
    if (style.Rotation != 0)
        return NeededHeight(text, style, box.width()) <= box.height() + Tolerance ? TTextSplit{text, {}}
                                                                                  : TTextSplit{{}, text};
    // The style's own size is used even where ShrinkToFit is set, and unlike Fit this forces no
    // first line, so the head can be empty.
    const TSetting setting{Typeface(style.Font), style};
    const QSizeF room = setting.Room(text, box);
    TLineBreaker lines = setting.Lines(text, room.width());
    for (qreal left = setting.LinesIn(room.height()); left >= 1 && !lines.AtEnd(); --left)
        lines.Next();
    if (lines.AtEnd())
        return {text, {}};
    // Rest views the buffer of `text` itself, so the difference of the pointers is the length of
    // the head, and no character is lost between the two parts.
    return {text.first(lines.Rest().constData() - text.constData()), lines.Rest().toString()};
}

} // namespace harbane::reports

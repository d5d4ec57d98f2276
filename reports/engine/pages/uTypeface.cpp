/*
 * Measures text in ems with one of two fonts: a plain one, where a text is the sum of its
 * characters' remembered advances, and a shaped one for everything else. Width and FontFor choose
 * by the same test, and must go on doing so, or a text would be painted in a font other than the
 * one it was measured in.
 */
#include "reports/engine/pages/uTypeface.h"

namespace harbane::reports {
namespace {

/// Latin, Greek, Cyrillic and their punctuation, less the combining marks.
bool NeedsNoShaping(QChar character)
{
    const char16_t code = character.unicode();
    return code < 0x300 || (code >= 0x370 && code < 0x483) || (code >= 0x48A && code < 0x530)
           || (code >= 0x1E00 && code < 0x1F00) || (code >= 0x2010 && code < 0x2028) || code == u'€';
}

QFont ShapedFont(const TFont& font)
{
    QFont result(font.Name.compare(u"Segoe UI", Qt::CaseInsensitive) == 0
                     ? QStringList{font.Name, QStringLiteral("Open Sans")}
                     : QStringList{font.Name});
    result.setPixelSize(TTypeface::PixelsPerEm);
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    result.setUnderline(font.Underline);
    result.setStrikeOut(font.StrikeOut);
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setStyleStrategy(QFont::NoSubpixelAntialias);
    return result;
}

QFont PlainFont(QFont font)
{
    font.setKerning(false);
    // Setting a strategy replaces the old one, so the flags from ShapedFont are carried over.
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

} // namespace

// Each member is built from those before it, so their order in the class matters.
TTypeface::TTypeface(const TFont& font)
    : FShapedFont(ShapedFont(font)),
      FPlainFont(PlainFont(FShapedFont)),
      FPlainMetrics(FPlainFont),
      FAscent(FPlainMetrics.ascent() / PixelsPerEm),
      FLineHeight(std::max(FPlainMetrics.height(), FPlainMetrics.lineSpacing()) / PixelsPerEm)
{
}

qreal TTypeface::Width(QStringView text)
{
    qreal width = 0;
    for (const QChar character : text) {
        // One such character sends the whole text to the shaped font, since its parts cannot be
        // measured singly.
        if (!NeedsNoShaping(character))
            return QFontMetricsF(FShapedFont).horizontalAdvance(text.toString()) / PixelsPerEm;
        const size_t code = character.unicode();
        // The table grows only to the highest character met. The test above lets nothing past the
        // euro sign, U+20AC, so it stays within 8365 entries.
        if (code >= FAdvances.size())
            FAdvances.resize(code + 1, -1);
        float& advance = FAdvances[code];
        if (advance < 0)
            advance = float(FPlainMetrics.horizontalAdvance(code < 0x20 ? u' ' : character) / PixelsPerEm);
        width += advance;
    }
    return width;
}

const QFont& TTypeface::FontFor(QStringView text) const
{
    return std::ranges::all_of(text, NeedsNoShaping) ? FPlainFont : FShapedFont;
}

} // namespace harbane::reports

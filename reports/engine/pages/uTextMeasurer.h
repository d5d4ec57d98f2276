#pragma once

#include "reports/engine/pages/uStyles.h"

#include <QList>
#include <QSizeF>

#include <map>

namespace harbane::reports {

class TTypeface;

/// Shrinking stops here, in points: a label printer makes nothing legible of less.
inline constexpr qreal SmallestFontSize = 6;

struct TTextLine
{
    QString Text;
    qreal Width = 0;
    bool EndsParagraph = true; ///< such a line is not justified
};

/// A text as it appears in its box.
struct TFittedText
{
    QList<TTextLine> Lines;
    qreal FontSize = 0; ///< in points, after shrinking
    qreal LineHeight = 0;
    qreal Ascent = 0;
    QSizeF Room;         ///< for the lines: the box less its gaps, turned with the text
    bool Elided = false; ///< something did not fit, and "…" says so
};

struct TTextSplit
{
    QString Head; ///< empty when not even one line fits
    QString Rest;
};

/// Measures from the fonts' outlines, so that the result is the same for every device and zoom. It remembers
/// the widths of the characters it has met: keep one for a whole run. Boxes include the style's gaps.
class TTextMeasurer
{
    Q_DISABLE_COPY_MOVE(TTextMeasurer)

public:
    TTextMeasurer();
    ~TTextMeasurer();

    /// Of one line, without gaps.
    qreal Width(QStringView text, const TFont& font);
    qreal LineHeight(const TFont& font);

    /// The height of a box of this width that shows the whole text unshrunk; 0 for an empty text.
    qreal NeededHeight(const QString& text, const TTextStyle& style, qreal width);

    /// Wraps, shrinks if the style allows it, and ends in "…" what still does not fit. One line is always shown.
    TFittedText Fit(const QString& text, const TTextStyle& style, QSizeF box);

    /// Cuts after the last whole line that fits. A turned text is not cut: it is all head or all rest.
    TTextSplit Split(const QString& text, const TTextStyle& style, QSizeF box);

    TTypeface& Typeface(const TFont& font);

private:
    std::map<std::pair<int, QString>, std::unique_ptr<TTypeface>> FTypefaces;
};

} // namespace harbane::reports

#pragma once

#include "reports/engine/pages/uStyles.h"

#include <QFont>
#include <QFontMetricsF>

#include <vector>

namespace harbane::reports {

/// One family in one style, unhinted and at one large size. Text of every size is this, scaled, both when it is
/// measured and when it is painted; that is why the two agree on every device. Lengths are in ems.
class TTypeface
{
public:
    static constexpr int PixelsPerEm = 256;

    explicit TTypeface(const TFont& font);

    qreal Width(QStringView text);
    qreal Ascent() const { return FAscent; }
    qreal LineHeight() const { return FLineHeight; }

    /// The font in which Width measures this text.
    const QFont& FontFor(QStringView text) const;

private:
    QFont FShapedFont;
    /// Without ligatures and kerning: a text is as wide as its characters, and a PDF reader finds each of them.
    QFont FPlainFont;
    QFontMetricsF FPlainMetrics;
    qreal FAscent;
    qreal FLineHeight;
    std::vector<float> FAdvances; ///< by character; negative until known
};

} // namespace harbane::reports

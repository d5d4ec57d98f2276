#pragma once

#include "reports/engine/export/documents/uPageBoxes.h"

#include <cmath>

namespace harbane::reports {

// What DOCX and RTF count in.

inline qint64 Twips(qreal length)
{
    return qRound64(length * 1440 / UnitsPerInch);
}

inline qint64 Emus(qreal length)
{
    return qRound64(length * 914'400 / UnitsPerInch);
}

/// Rounded down, so that a text that was shrunk to fit still does.
inline qint64 HalfPoints(const TFont& font)
{
    return std::max<qint64>(1, qint64(std::floor(font.Size * 2 + 0.01)));
}

/// The radius of the corners, as a share of the box's shorter side.
inline qreal CornerShare(const TPageBox& box)
{
    return std::clamp(box.Shape.Radius / std::max(1.0, std::min(box.Bounds.width(), box.Bounds.height())), 0.0, 0.5);
}

/// A double line is two lines and the room between them.
inline qreal OverallWidth(const TFrame& pen)
{
    return pen.Style == TLineStyle::Double ? pen.Width * 3 : pen.Width;
}

/// The gaps around the box's text. A word processor measures a little differently, and a word that it moved to another
/// line would be out of sight; so lines that just fit get the gap on their loose side as well.
/// `lowering` moves the first line away from its edge.
inline QMarginsF TextInsets(const TPageBox& box, qreal lowering = 0)
{
    const qreal gap = box.Gaps.width();
    const THAlign align = box.Paragraphs.front().Align;
    const bool keepsLeft = align == THAlign::Left || align == THAlign::Justify;
    const bool keepsRight = align == THAlign::Right || align == THAlign::Justify;
    const qreal start = keepsLeft ? gap : 0;
    const qreal end = keepsRight ? gap : 0;
    const qreal above = box.Gaps.height() + lowering;
    const qreal below = box.VAlign == TVAlign::Top || lowering > 0 ? 0 : box.Gaps.height();
    if (box.Rotation == 0)
        return {start, above, end, below};
    return box.Rotation == 90 ? QMarginsF(above, end, below, start) : QMarginsF(below, start, above, end);
}

} // namespace harbane::reports

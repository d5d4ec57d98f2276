#pragma once

#include "reports/engine/pages/uTextMeasurer.h"

class QPainter;

namespace harbane::reports {

/// Paints the text as the measurer fits it into `bounds`. Changes the painter's pen, font and direction.
void PaintText(QPainter& painter, TTextMeasurer& measurer, const QString& text, const TTextStyle& style,
               const QRectF& bounds);

} // namespace harbane::reports

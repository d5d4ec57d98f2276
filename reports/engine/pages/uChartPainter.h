/*
 * Declares the function that paints a chart item into a rectangle, measuring its labels with the
 * caller's measurer.
 */
#pragma once

#include "reports/engine/pages/uPageItems.h"
#include "reports/engine/pages/uTextMeasurer.h"

class QPainter;

namespace harbane::reports {

void PaintChart(QPainter& painter, TTextMeasurer& measurer, const TChartItem& chart, const TFont& font,
                const QRectF& bounds);

} // namespace harbane::reports

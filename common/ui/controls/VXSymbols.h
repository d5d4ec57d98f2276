#pragma once

#include <QIcon>

class QPainter;

namespace harbane {

// The controls' own pictures. They are drawn, not stored, so they are sharp at any scale.

/// The blue of a tick.
inline constexpr QColor TickColor(51, 153, 255);

QIcon CheckBoxIcon(bool checked);
QIcon EyeIcon(const QColor& color);
QIcon CalendarIcon(const QColor& color);
QIcon ChevronIcon(Qt::ArrowType direction, const QColor& color);

/// Marks a chosen control: a blue frame, and a white tick on a blue top right corner.
void PaintTickMark(QPainter& painter, const QRectF& box);

} // namespace harbane

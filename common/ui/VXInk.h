#pragma once

#include <QColor>

class QWidget;

namespace harbane {

/// The colours in which a text says how things stand.
enum class TInk { Green, Red, Blue };

/// The plain colour on a light background, and a lighter shade of it on a dark one.
QColor InkOn(const QColor& background, TInk ink);

/// Colours the text of a label or a field.
void SetInk(QWidget* control, TInk ink);

} // namespace harbane

#pragma once

#include <QRectF>

class QWidget;

namespace harbane::test {

/// In Pixmend's real editor, as its user: waits for the picture, drags a selection over `part` of the view (given in
/// fractions of its width and height), crops, turns the picture left and saves it.
void CropRotateAndSave(QWidget& editor, const QRectF& part = {0.05, 0.05, 0.9, 0.55});

} // namespace harbane::test

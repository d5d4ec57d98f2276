#pragma once

#include "reports/engine/pages/uPageItems.h"

class QPainter;

namespace harbane::reports {

class EBarcodeError : public EError
{
public:
    using EError::EError;
};

/// Throws EBarcodeError when the kind cannot hold the text, or when a box of this size leaves a module less than
/// one dot of a label printer.
void CheckBarcode(const TBarcodeItem& barcode, QSizeF box);

/// Paints the modules alone, each a whole number of the device's dots. A text that cannot be held paints nothing.
void PaintBarcodeSymbol(QPainter& painter, const TBarcodeItem& barcode, const QRectF& box, const QColor& ink);

} // namespace harbane::reports

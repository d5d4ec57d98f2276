/*
 * Encodes a text as Code 128 or QR code with zint and draws it. TSymbol does the encoding for both
 * entry points: CheckBarcode throws when the text does not fit the symbol or its modules get too
 * small, while PaintBarcodeSymbol draws nothing for an invalid symbol. Painting is done in device
 * dots, so that bars start and end on whole dots where there is room.
 */
#include "reports/engine/pages/uBarcode.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <zint.h>

namespace harbane::reports {
namespace {

// CheckBarcode asks that a module be at least one dot wide at this resolution.
constexpr qreal LabelDotsPerInch = 203;

// Encodes once, in the constructor. The sizes and modules mean something only if IsValid.
class TSymbol
{
public:
    explicit TSymbol(const TBarcodeItem& barcode) : FLinear(barcode.Kind == TBarcodeKind::Code128)
    {
        FSymbol->symbology = FLinear ? BARCODE_CODE128 : BARCODE_QRCODE;
        FSymbol->input_mode = UNICODE_MODE;
        const QByteArray text = barcode.Text.toUtf8();
        // Scanners guess the encoding of a QR code that does not name it.
        constexpr int Utf8Encoding = 26;
        // The sizes differ as soon as one character is not ASCII: "é" is one QChar but two bytes.
        if (!FLinear && text.size() != barcode.Text.size())
            FSymbol->eci = Utf8Encoding;
        // Results below ZINT_ERROR are success or warnings, and both count as valid.
        FValid = ZBarcode_Encode(FSymbol.get(), reinterpret_cast<const uchar*>(text.constData()), int(text.size()))
                 < ZINT_ERROR;
    }

    bool IsValid() const { return FValid; }
    bool IsLinear() const { return FLinear; }
    // Drops the error number that stands before the first colon.
    QString Error() const { return QString::fromUtf8(FSymbol->errtxt).section(u':', 1).trimmed(); }
    int Columns() const { return FSymbol->width; }
    int Rows() const { return FSymbol->rows; }
    // Eight modules share a byte, lowest bit first: column 10 is bit 2 of byte 1.
    bool IsDark(int row, int column) const { return FSymbol->encoded_data[row][column / 8] >> (column % 8) & 1; }

    /// The largest module that leaves room for the quiet zones.
    qreal ModuleIn(QSizeF box) const
    {
        // The quiet zone is 10 modules on both sides for Code 128 and 4 for QR. A QR code of 21
        // columns in a box of 58 gets modules of 58 / 29 = 2.
        return FLinear ? box.width() / (Columns() + 2 * 10) : std::min(box.width(), box.height()) / (Columns() + 2 * 4);
    }

private:
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> FSymbol{ZBarcode_Create(), ZBarcode_Delete};
    bool FLinear;
    bool FValid;
};

QPainterPath DarkModules(const TSymbol& symbol, QPointF origin, QSizeF module)
{
    // Whoever turns a PDF into dots inks each one that a bar touches, so the bars keep off their neighbours' edges.
    constexpr qreal Inset = 0.02;
    QPainterPath path;
    for (int row = 0; row < symbol.Rows(); ++row) {
        for (int column = 0; column < symbol.Columns(); ++column) {
            const int first = column;
            // Joins neighbouring dark modules into one bar, so no seams show inside it. For dark,
            // dark, light, dark the bars cover columns 0 to 1 and 3; the outer loop steps over the
            // light module that ended the run.
            while (column < symbol.Columns() && symbol.IsDark(row, column))
                ++column;
            if (column > first)
                path.addRect(QRectF(origin.x() + first * module.width(), origin.y() + row * module.height(),
                                    (column - first) * module.width(), module.height())
                                 .adjusted(Inset, Inset, -Inset, -Inset));
        }
    }
    return path;
}

} // namespace

void CheckBarcode(const TBarcodeItem& barcode, QSizeF box)
{
    // An empty text passes without being encoded.
    if (barcode.Text.isEmpty())
        return;
    const TSymbol symbol(barcode);
    if (!symbol.IsValid())
        throw EBarcodeError(QObject::tr("The barcode cannot hold its text: %1.").arg(symbol.Error()));
    // The right side is the size of one label dot in page units, so the box must be in page units
    // too.
    if (symbol.ModuleIn(box) < UnitsPerInch / LabelDotsPerInch)
        throw EBarcodeError(
            QObject::tr("The barcode is too small for a text of %1 characters.").arg(barcode.Text.size()));
}

void PaintBarcodeSymbol(QPainter& painter, const TBarcodeItem& barcode, const QRectF& box, const QColor& ink)
{
    const TSymbol symbol(barcode);
    if (!symbol.IsValid())
        return;

    const QTransform toDots = painter.deviceTransform();
    const QRectF dots = toDots.mapRect(box);
    const qreal largest = symbol.ModuleIn(dots.size());
    // A thumbnail has less than a dot for each module, and gets an impression.
    const bool sharp = largest >= 1;
    // Rounding down keeps the symbol inside its box: 3.7 dots become 3, and the rest widens the
    // margins.
    const qreal width = sharp ? std::floor(largest) : largest;
    // Code 128 has a single row, which takes the full height of the box.
    const QSizeF module(width, symbol.IsLinear() ? std::round(dots.height()) : width);
    const QPointF origin =
        dots.center() - QPointF(module.width() * symbol.Columns(), module.height() * symbol.Rows()) / 2;

    painter.save();
    // Cancels the painter's own transform, so the path below is given in device dots.
    painter.setWorldTransform(toDots.inverted(), true);
    // Sharp bars need no smoothing, while modules below one dot have to blend.
    painter.setRenderHint(QPainter::Antialiasing, !sharp);
    // A whole origin and whole module widths together put the bars on the dot grid.
    painter.fillPath(DarkModules(symbol, origin.toPoint(), module), ink);
    painter.restore();
}

} // namespace harbane::reports

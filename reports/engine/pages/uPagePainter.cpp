/*
 * Paints prepared pages and single items through a QPainter, and renders them into images by
 * setting up a painter of their own and taking the same path. Each item is sent to the function
 * for its kind of content, between its fill and its frame; shapes use fill and frame themselves.
 * Pen and brush are set by whoever needs them, but smoothing is expected to be on, so the
 * functions that switch it off switch it on again. The state of the caller's painter is saved
 * before the first item and restored after the last.
 */
#include "reports/engine/pages/uPagePainter.h"

#include "reports/engine/pages/uBarcode.h"
#include "reports/engine/pages/uChartPainter.h"
#include "reports/engine/pages/uRichText.h"
#include "reports/engine/pages/uTextPainter.h"

#include <QPaintEngine>
#include <QPainter>
#include <QScopeGuard>

#include <cmath>

namespace harbane::reports {
namespace {

bool PaintsPixels(const QPainter& painter)
{
    return painter.paintEngine()->type() == QPaintEngine::Raster;
}

/// Sets the painter up for report items, until the result goes out of scope.
auto BeginItems(QPainter& painter)
{
    // The guard has to be kept in a named variable: a discarded one would restore the painter
    // before anything is painted.
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    return qScopeGuard([&painter] { painter.restore(); });
}

QBrush BrushOf(const TFill& fill, const QRectF& bounds)
{
    if (fill.Kind != TFillKind::Gradient)
        return fill.Kind == TFillKind::Plain ? QBrush(fill.Color) : QBrush();
    // The gradient is tied to the corners of these bounds, so a brush made for one box does not
    // suit another.
    QLinearGradient gradient(bounds.topLeft(),
                             fill.Direction == TGradientDirection::Vertical ? bounds.bottomLeft() : bounds.topRight());
    gradient.setStops({{0, fill.Color}, {1, fill.EndColor}});
    return gradient;
}

/// On pixels a line is a whole number of them, and at least one.
QPen PenOf(const QPainter& painter, const TFrame& frame)
{
    // Indexed by the number of the line style, so the order has to follow TLineStyle. A double
    // line is made of two solid ones.
    constexpr std::array Styles{Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine};
    if (frame.Width <= 0)
        return Qt::NoPen;
    // The lower bound matters because Qt draws a pen of width 0 one pixel wide at any scale.
    qreal width = std::max(frame.Width, 0.1);
    // At a scale of 1.5 a line of width 1 would be 1.5 pixels; it is rounded to 2 and divided by
    // the scale again, which gives a pen of 1.33 units.
    if (const qreal scale = painter.deviceTransform().m11(); PaintsPixels(painter) && scale > 0)
        width = std::max(1.0, std::round(width * scale)) / scale;
    return {frame.Color, width, Styles.at(size_t(frame.Style)), Qt::SquareCap, Qt::MiterJoin};
}

/// Calls `stroke` with how far outside the bounds each line runs: twice for a double line.
void ForEachStroke(QPainter& painter, const TFrame& frame, const auto& stroke)
{
    painter.setPen(PenOf(painter, frame));
    if (frame.Style != TLineStyle::Double)
        return stroke(0.0);
    // With a pen of width 1 the strokes run 1 outside and 1 inside the bounds, leaving a gap of 1
    // between them. The outer one has to come first: a shape is filled with each stroke, and the
    // larger fill would cover the inner line.
    stroke(painter.pen().widthF());
    stroke(-painter.pen().widthF());
}

void PaintFrame(QPainter& painter, const TFrame& frame, const QRectF& bounds)
{
    if (!frame.HasLines())
        return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    ForEachStroke(painter, frame, [&](qreal offset) {
        // Sides without a line stay where they are, so the two strokes of a double line end at the
        // bounds there, while at a corner of two lines they meet.
        const QRectF box = bounds.adjusted(frame.Left ? -offset : 0, frame.Top ? -offset : 0, frame.Right ? offset : 0,
                                           frame.Bottom ? offset : 0);
        QVarLengthArray<QLineF, 4> lines;
        if (frame.Left)
            lines.append({box.topLeft(), box.bottomLeft()});
        if (frame.Top)
            lines.append({box.topLeft(), box.topRight()});
        if (frame.Right)
            lines.append({box.topRight(), box.bottomRight()});
        if (frame.Bottom)
            lines.append({box.bottomLeft(), box.bottomRight()});
        painter.drawLines(lines.data(), int(lines.size()));
    });
    painter.setRenderHint(QPainter::Antialiasing);
}

void PaintFill(QPainter& painter, const TFill& fill, const QRectF& bounds)
{
    if (fill.Kind == TFillKind::None)
        return;
    // Smoothed edges would leave seams between neighbours.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(bounds, BrushOf(fill, bounds));
    painter.setRenderHint(QPainter::Antialiasing);
}

void PaintShape(QPainter& painter, const TShapeItem& shape, const TItemStyle& style, const QRectF& bounds)
{
    const bool isLine = shape.Kind == TShapeKind::Line || shape.Kind == TShapeKind::RisingLine;
    // A horizontal or vertical line has bounds without height or width, which count as empty; like
    // a rectangle it is drawn without smoothing and stays sharp.
    painter.setRenderHint(QPainter::Antialiasing, shape.Kind != TShapeKind::Rectangle && !bounds.isEmpty());
    painter.setBrush(BrushOf(style.Fill, bounds));
    ForEachStroke(painter, style.Frame, [&](qreal offset) {
        const QRectF box = bounds.adjusted(-offset, -offset, offset, offset);
        if (isLine) {
            const QLineF line = shape.Kind == TShapeKind::Line ? QLineF(bounds.topLeft(), bounds.bottomRight())
                                                               : QLineF(bounds.bottomLeft(), bounds.topRight());
            // Moves the line sideways by the offset, at a right angle to its direction: a
            // horizontal line with offset 1 goes up by 1.
            painter.drawLine(line.translated(QLineF::fromPolar(offset, line.angle() + 90).p2()));
        } else if (shape.Kind == TShapeKind::Ellipse) {
            painter.drawEllipse(box);
        } else if (shape.Kind == TShapeKind::RoundedRectangle) {
            // The radius follows the offset so that both strokes of a double line bend around the
            // same centre, for example with 9 and 7 for a radius of 8.
            painter.drawRoundedRect(box, shape.Radius + offset, shape.Radius + offset);
        } else {
            painter.drawRect(box);
        }
    });
    painter.setRenderHint(QPainter::Antialiasing);
}

void PaintPicture(QPainter& painter, const TPictureItem& picture, const QRectF& bounds)
{
    if (picture.Picture.IsEmpty() || bounds.isEmpty())
        return;
    const QRectF target = PictureBounds(picture, bounds);
    // Off the screen the number of pixels needed is reckoned at 300 to the inch, as the scale of
    // such a painter says nothing about them.
    QImage image = picture.Picture.Image();
    // The painter itself skips pixels when it reduces by much, and a PDF would carry all of a camera's.
    const QSize needed =
        (PaintsPixels(painter) ? painter.deviceTransform().mapRect(target).size() : target.size() * 300 / UnitsPerInch)
            .toSize()
            .expandedTo({1, 1});
    // Reduced here only when both sides have more than twice the pixels needed: 4000 × 3000 shown
    // at 800 × 600 is, 1500 × 1125 is not. The proportions need no care, since the target has them
    // already.
    if (image.width() / 2 > needed.width() && image.height() / 2 > needed.height())
        image = image.scaled(needed, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Only photos bear being compressed once more.
    painter.setRenderHint(QPainter::LosslessImageRendering, !picture.Picture.Bytes().startsWith("\xFF\xD8"));
    painter.drawImage(target, image);
}

void PaintBarcode(QPainter& painter, TTextMeasurer& measurer, const TBarcodeItem& barcode, const TFont& font,
                  QRectF bounds)
{
    if (barcode.ShowText) {
        // The text takes one line, but no more than half the box: with a line of 12 in a box 20
        // high both text and symbol get 10.
        const qreal height = std::min(measurer.LineHeight(font), bounds.height() / 2);
        bounds.adjust(0, 0, 0, -height);
        const TTextStyle style{
            .Font = font, .HAlign = THAlign::Center, .WordWrap = false, .ShrinkToFit = true, .GapY = 0};
        PaintText(painter, measurer, barcode.Text, style, {bounds.left(), bounds.bottom(), bounds.width(), height});
    }
    PaintBarcodeSymbol(painter, barcode, bounds, font.Color);
}

QImage NewImage(QSizeF size, qreal dotsPerInch, QImage::Format format, const TLimits& limits)
{
    const QSizeF dots = (size * dotsPerInch / UnitsPerInch).expandedTo({1, 1});
    // Compared as floating point and before the image is made, so that a huge size neither
    // overflows an integer nor claims memory first.
    if (dots.width() * dots.height() > qreal(limits.MaxPixels))
        throw ELimitError(QObject::tr("A page of %1 × %2 pixels is over the limit of %3 pixels.")
                              .arg(qRound64(dots.width()))
                              .arg(qRound64(dots.height()))
                              .arg(limits.MaxPixels));
    QImage image(dots.toSize(), format);
    if (image.isNull())
        throw EError(QObject::tr("There is not enough memory for a picture of the page."));
    // Qt keeps the resolution in dots per metre: 96 to the inch become 3780.
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(image.dotsPerMeterX());
    // A new QImage holds undefined pixels until it is filled.
    image.fill(image.hasAlphaChannel() ? Qt::transparent : Qt::white);
    return image;
}

} // namespace

QRectF PictureBounds(const TPictureItem& picture, const QRectF& bounds)
{
    if (!picture.KeepAspectRatio || picture.Picture.IsEmpty())
        return bounds;
    // A picture of 200 × 100 in a box of 100 × 100 becomes 100 × 50 and is moved 25 down.
    QRectF fitted({}, QSizeF(picture.Picture.Size()).scaled(bounds.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(bounds.center());
    return fitted;
}

void TPagePainter::PaintPage(QPainter& painter, const TPreparedPage& page, const QRectF& exposed)
{
    const auto items = BeginItems(painter);
    if (page.Color.isValid())
        PaintFill(painter, TFill::Plain(page.Color), {{}, page.Size()});
    for (const TPageItem& item : page.Items) {
        // Frames, and a line that is higher than its box, reach beyond the bounds.
        const qreal reach = 2 * (item.Style->Frame.Width + item.Style->Text.Font.Size);
        // An invalid rectangle, the default, means the whole page. With a frame of 1 and a font
        // size of 10, an item still counts up to 22 units outside its bounds; too small a reach
        // would leave pieces unpainted when part of a page is refreshed.
        if (!exposed.isValid() || exposed.intersects(item.Bounds.adjusted(-reach, -reach, reach, reach)))
            Paint(painter, item);
    }
}

void TPagePainter::PaintItem(QPainter& painter, const TPageItem& item)
{
    const auto items = BeginItems(painter);
    Paint(painter, item);
}

void TPagePainter::Paint(QPainter& painter, const TPageItem& item)
{
    const TItemStyle& style = *item.Style;
    // A shape returns early because its fill and frame follow its own outline; the code below
    // would put a box around it.
    if (const auto* shape = item.As<TShapeItem>())
        return PaintShape(painter, *shape, style, item.Bounds);

    PaintFill(painter, style.Fill, item.Bounds);
    if (const auto* text = item.As<TTextItem>())
        PaintText(painter, FMeasurer, text->TextOfCopy(FCopyNumber), style.Text, item.Bounds);
    else if (const auto* picture = item.As<TPictureItem>())
        PaintPicture(painter, *picture, item.Bounds);
    else if (const auto* barcode = item.As<TBarcodeItem>())
        PaintBarcode(painter, FMeasurer, *barcode, style.Text.Font, item.Bounds);
    else if (const auto* richText = item.As<TRichTextItem>())
        PaintRichText(painter, richText->Rtf, item.Bounds);
    else if (const auto* chart = item.As<TChartItem>())
        PaintChart(painter, FMeasurer, *chart, style.Text.Font, item.Bounds);
    // Painted last so that a picture or a chart does not cover the lines.
    PaintFrame(painter, style.Frame, item.Bounds);
}

QImage TPagePainter::RenderPage(const TPreparedPage& page, qreal dotsPerInch, const TLimits& limits)
{
    QImage image = NewImage(page.Size(), dotsPerInch, QImage::Format_RGB32, limits);
    QPainter painter(&image);
    painter.scale(dotsPerInch / UnitsPerInch, dotsPerInch / UnitsPerInch);
    PaintPage(painter, page);
    // Painting has to end before the image is handed over, as the painter itself is destroyed only
    // after the return value is made.
    painter.end();
    return image;
}

QImage TPagePainter::RenderItem(const TPageItem& item, qreal dotsPerInch, const TLimits& limits)
{
    QImage image = NewImage(item.Bounds.size(), dotsPerInch, QImage::Format_ARGB32_Premultiplied, limits);
    QPainter painter(&image);
    painter.scale(dotsPerInch / UnitsPerInch, dotsPerInch / UnitsPerInch);
    // Comes after the scaling, so the offset is in report units; it brings the item's corner to
    // that of the image.
    painter.translate(-item.Bounds.topLeft());
    PaintItem(painter, item);
    painter.end();
    return image;
}

} // namespace harbane::reports

/*
 * Paints what the measurer has fitted, using the typeface's one large font and a transform that
 * scales it to the wanted size. The origin moves to the corner of the fitted room, turned about
 * the centre of the box, and the lines then go down from there by baseline. Positions are worked
 * out in report units and divided by the scale just before drawing.
 */
#include "reports/engine/pages/uTextPainter.h"

#include "reports/engine/pages/uTypeface.h"

#include <QPainter>

namespace harbane::reports {
namespace {

qreal LineLeft(const TTextStyle& style, qreal spare)
{
    if (style.HAlign == THAlign::Center)
        return spare / 2;
    // A justified line that cannot be stretched, such as the end of a paragraph, starts at the
    // side where reading starts.
    return style.HAlign == THAlign::Right || (style.HAlign == THAlign::Justify && style.RightToLeft) ? spare : 0;
}

qreal FirstLineTop(const TTextStyle& style, qreal spare)
{
    if (style.VAlign == TVAlign::Center)
        return spare / 2;
    return style.VAlign == TVAlign::Bottom ? spare : 0;
}

} // namespace

void PaintText(QPainter& painter, TTextMeasurer& measurer, const QString& text, const TTextStyle& style,
               const QRectF& bounds)
{
    if (text.isEmpty())
        return;
    const TFittedText fitted = measurer.Fit(text, style, bounds.size());
    const TTypeface& typeface = measurer.Typeface(style.Font);
    // At 12 points an em is 16 units, so the font of 256 pixels is scaled by 1/16.
    const qreal scaleY = fitted.FontSize * UnitsPerPoint / TTypeface::PixelsPerEm;
    const qreal scaleX = scaleY * style.Font.Stretch / 100;

    const QTransform page = painter.worldTransform();
    painter.setWorldTransform(QTransform(page)
                                  .translate(bounds.center().x(), bounds.center().y())
                                  .rotate(-style.Rotation)
                                  .translate(-fitted.Room.width() / 2, -fitted.Room.height() / 2)
                                  .scale(scaleX, scaleY));
    painter.setPen(style.Font.Color);
    painter.setLayoutDirection(style.RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

    qreal baseline = FirstLineTop(style, fitted.Room.height() - qreal(fitted.Lines.size()) * fitted.LineHeight);
    baseline += fitted.Ascent;
    for (const TTextLine& line : fitted.Lines) {
        QFont font = typeface.FontFor(line.Text);
        qreal spare = fitted.Room.width() - line.Width;
        if (style.HAlign == THAlign::Justify && !line.EndsParagraph) {
            // A run of spaces counts as one gap and spaces at the ends as none. A spare 30 over
            // three gaps gives 10 units each, divided by scaleX because the font is set before
            // scaling. A line without gaps keeps its spare for LineLeft.
            if (const qsizetype gaps = line.Text.simplified().count(u' ')) {
                font.setWordSpacing(spare / qreal(gaps) / scaleX);
                spare = 0;
            }
        }
        if (painter.font() != font)
            painter.setFont(font);
        painter.drawText(QPointF(LineLeft(style, spare) / scaleX, baseline / scaleY), line.Text);
        baseline += fitted.LineHeight;
    }
    painter.setWorldTransform(page);
}

} // namespace harbane::reports

/*
 * Holds the drawing and text measuring that the controls share. Faces and frames are filled paths
 * built on the same rounded outline, so they fit each other. Captions pass from SplitLines through
 * WrapText and FitLines to PaintLines, while CaptionSize gives the room to ask for before anything
 * is drawn. The painting functions set the render hints they need and leave them set on the
 * caller's painter.
 */
#include "common/ui/controls/VXPainting.h"

#include <QPainter>
#include <QTextLayout>

namespace harbane {

QFont SizedFont(int points, bool bold)
{
    QFont font;
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

QPainterPath RoundedOutline(const QRectF& box, qreal radius)
{
    QPainterPath outline;
    outline.addRoundedRect(box, radius, radius);
    return outline;
}

void PaintFace(QPainter& painter, const QRectF& box, const QColor& color, qreal radius)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(RoundedOutline(box, radius), color);
}

void PaintFrame(QPainter& painter, const QRectF& box, const QColor& color, qreal width, qreal radius)
{
    QPainterPath ring = RoundedOutline(box, radius);
    // A path fills by the odd-even rule, so the inner outline cuts a hole in the outer one and
    // only the band between them is painted. With radius 6 and width 1 the inner radius is 5,
    // which keeps the band even round the corners.
    ring.addPath(RoundedOutline(box.adjusted(width, width, -width, -width), std::max(radius - width, 0.0)));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ring, color);
}

void PaintIcon(QPainter& painter, const QRect& box, const QIcon& icon, const QColor& tint, bool enabled)
{
    // A mask takes its look from the tint, so `enabled` makes no difference to it.
    const auto mode = enabled || icon.isMask() ? QIcon::Normal : QIcon::Disabled;
    QPixmap picture = icon.pixmap(box.size(), painter.device()->devicePixelRatio(), mode);
    if (picture.isNull())
        return;
    if (icon.isMask()) {
        QPainter dye(&picture);
        // Replaces the colour of each pixel but keeps the icon's own transparency.
        dye.setCompositionMode(QPainter::CompositionMode_SourceIn);
        dye.fillRect(picture.rect(), tint);
    }
    // The pixmap is counted in device pixels and the box in logical ones. A picture of 32 × 16 in
    // a box of 16 × 16 is drawn 16 × 8, centred.
    QRect target({}, picture.size().scaled(box.size(), Qt::KeepAspectRatio));
    target.moveCenter(box.center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, picture);
}

QStringList SplitLines(QString text)
{
    // The pair must go first, or each "\r\n" would become two breaks with an empty line between
    // them.
    return text.replace("\r\n", "\n").replace('\r', '\n').split('\n');
}

QStringList FitLines(QStringList lines, qsizetype capacity)
{
    // With no capacity the list would be emptied, and last() needs an element.
    capacity = std::max<qsizetype>(capacity, 1);
    if (lines.size() > capacity) {
        lines.resize(capacity);
        lines.last() += u'…';
    }
    return lines;
}

QStringList WrapText(const QString& text, const QFont& font, QSize room)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // QTextLayout breaks a line at this separator, not at a plain newline.
    QTextLayout layout(SplitLines(text.trimmed()).join(QChar::LineSeparator), font);
    layout.setTextOption(option);

    QStringList lines;
    layout.beginLayout();
    for (auto line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        lines << layout.text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    // Only whole lines count: a room 50 high holds 3 lines of 16. Less than one line's height
    // still yields one.
    return FitLines(lines, room.height() / QFontMetrics(font).height());
}

void PaintLines(QPainter& painter, const QRect& box, const QStringList& lines, Qt::Alignment horizontal)
{
    const QFontMetrics metrics = painter.fontMetrics();
    QRect row(box.topLeft(), QSize(box.width(), metrics.height()));
    for (const QString& line : lines) {
        // The ellipsis that FitLines adds comes after wrapping and can make a line too wide, so
        // the width is checked again here.
        const bool fits = metrics.horizontalAdvance(line) <= row.width();
        painter.drawText(row, static_cast<int>(horizontal | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextDontClip,
                         fits ? line : metrics.elidedText(line, Qt::ElideRight, row.width()));
        row.translate(0, row.height());
    }
}

void PaintCaption(QPainter& painter, const QRect& box, const QString& text, Qt::Alignment horizontal)
{
    const QStringList lines = WrapText(text, painter.font(), box.size());
    const int height = static_cast<int>(lines.size()) * painter.fontMetrics().height();
    // Two lines of 16 in a box 40 high start (40 - 32) / 2 = 4 below its top.
    PaintLines(painter, box.translated(0, (box.height() - height) / 2), lines, horizontal);
}

QSize CaptionSize(const QString& text, const QFont& font)
{
    // Splitting an empty text still gives one line, which would ask for a line's height.
    if (text.trimmed().isEmpty())
        return {0, 0};
    const QFontMetrics metrics(font);
    int width = 0;
    // The widest single word sets the width, while the height counts only the breaks written in
    // the text, not those that wrapping may add.
    for (const QString& word : text.simplified().split(' '))
        width = std::max(width, metrics.horizontalAdvance(word) + 1);
    return {width, static_cast<int>(SplitLines(text.trimmed()).size()) * metrics.height()};
}

} // namespace harbane

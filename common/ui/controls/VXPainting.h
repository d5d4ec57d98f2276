#pragma once

#include <QFont>
#include <QIcon>
#include <QPainterPath>

class QPainter;

namespace harbane {

// The strokes that give the flat controls one look.

inline constexpr qreal CornerRadius = 6;

/// A font that sets only size and weight, and takes its family from the control's window.
QFont SizedFont(int points, bool bold = false);

QPainterPath RoundedOutline(const QRectF& box, qreal radius = CornerRadius);
void PaintFace(QPainter& painter, const QRectF& box, const QColor& color, qreal radius = CornerRadius);
/// The frame lies wholly inside `box`.
void PaintFrame(QPainter& painter, const QRectF& box, const QColor& color, qreal width = 1,
                qreal radius = CornerRadius);

/// An icon that is a mask is drawn in `tint`.
void PaintIcon(QPainter& painter, const QRect& box, const QIcon& icon, const QColor& tint, bool enabled);

/// The lines of `text`, however they are ended.
QStringList SplitLines(QString text);

/// The first `capacity` of `lines`, at least one; an ellipsis stands for the rest.
QStringList FitLines(QStringList lines, qsizetype capacity);

/// Breaks `text` between words into the lines that `room` holds.
QStringList WrapText(const QString& text, const QFont& font, QSize room);

/// Draws `lines` from the top of `box` down, each cut with an ellipsis to its width.
void PaintLines(QPainter& painter, const QRect& box, const QStringList& lines, Qt::Alignment horizontal);

/// Draws `text` wrapped to `box` and centred in its height.
void PaintCaption(QPainter& painter, const QRect& box, const QString& text, Qt::Alignment horizontal);

/// The least room in which `text` keeps its words whole and shows each of its lines.
QSize CaptionSize(const QString& text, const QFont& font);

} // namespace harbane

#pragma once

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

namespace harbane::reports {

// Rich text travels as RTF. Its layout depends on no device.

/// The characters alone, with "\n" between paragraphs. Replacements count their positions in this text.
QString PlainTextOf(const QByteArray& rtf);

struct TTextReplacement
{
    qsizetype Position = 0;
    qsizetype Length = 0;
    QString Text; ///< only ever data; it takes the format of the first character that it replaces
};

/// The replacements are in rising order and do not overlap.
QByteArray ReplaceInRichText(const QByteArray& rtf, const QList<TTextReplacement>& replacements);

qreal RichTextHeight(const QByteArray& rtf, qreal width);

struct TRichTextSplit
{
    QByteArray Head; ///< empty when not even one line fits
    QByteArray Rest; ///< empty when everything fits
};

TRichTextSplit SplitRichText(const QByteArray& rtf, QSizeF box);

/// As much as is painted in a box of this size, with its "…".
QByteArray ElidedRichText(const QByteArray& rtf, QSizeF box);

/// What does not fit ends in "…".
void PaintRichText(QPainter& painter, const QByteArray& rtf, const QRectF& bounds);

} // namespace harbane::reports

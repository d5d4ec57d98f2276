#pragma once

#include <QByteArray>
#include <QRgb>
#include <QStringList>

class QTextDocument;

namespace harbane {

// Rich Text Format, as far as paragraphs, alignment, indents, spacing, nested lists, fonts, bold, italic, underline,
// strike-out, raised and lowered text, colours and Unicode go. Lengths in the document are at 96 to the inch.

bool IsRtf(QByteArrayView bytes);

/// Replaces the document's contents. Fields, pictures, embedded objects and whatever else is unknown are skipped,
/// and a damaged text is read as far as it makes sense. Bytes that are no RTF are taken as plain text.
void ReadRtf(QByteArrayView bytes, QTextDocument& document);

QByteArray WriteRtf(const QTextDocument& document);

/// The text as it must stand inside RTF to be nothing but text. A line end becomes a line break.
QByteArray EscapeRtf(QStringView text);

/// A control word with its number, such as "\fs20".
QByteArray RtfControl(const char* word, qint64 value);

/// Numbers the fonts and colours of a text as it is written, for the tables at its head.
class TRtfTables
{
public:
    qsizetype Font(const QString& family);
    qsizetype Color(QRgb color);
    QByteArray Rtf() const;

private:
    QStringList FFonts;
    QList<QRgb> FColors;
};

} // namespace harbane

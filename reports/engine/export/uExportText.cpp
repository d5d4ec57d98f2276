/*
 * Normalises line ends and replaces characters that the export formats cannot carry, in one pass
 * over the text.
 */
#include "reports/engine/export/uExportText.h"

namespace harbane::reports {

QString ExportableText(QString text)
{
    // Must come first, or the loop would turn "\r\n" into two line ends.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text.at(i);
        // A complete pair is one character and is stepped over; a lone half becomes U+FFFD below.
        if (character.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (character == u'\r' || character == QChar::LineSeparator || character == QChar::ParagraphSeparator)
            text[i] = u'\n';
        else if (character.isSurrogate() || character.isNonCharacter())
            text[i] = QChar::ReplacementCharacter;
        else if (character.category() == QChar::Other_Control && character != u'\n' && character != u'\t')
            text[i] = u' ';
    }
    while (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

} // namespace harbane::reports

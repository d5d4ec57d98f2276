/*
 * Packs text of several lines into one line and unpacks it again, by escaping line breaks and
 * backslashes.
 */
#include "checkin/frame/ciMultiLineOption.h"

namespace harbane::checkin {

QString EncodeLines(QString text)
{
    // Backslashes are doubled first; otherwise those that the line breaks bring in would be
    // doubled too.
    return text.replace('\\', R"(\\)").replace("\r\n", "\n").replace('\n', R"(\n)");
}

QString DecodeLines(QStringView stored)
{
    QString text;
    while (!stored.isEmpty()) {
        const bool lineBreak = stored.startsWith(uR"(\n)");
        text += lineBreak ? u'\n' : stored.front();
        stored = stored.sliced(lineBreak || stored.startsWith(uR"(\\)") ? 2 : 1);
    }
    return text;
}

} // namespace harbane::checkin

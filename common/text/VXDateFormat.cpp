/*
 * Formats a date and time by a pattern. The pattern is first cut into tokens, because a mark of
 * the 12-hour clock usually stands after the hour whose value it changes. Each token is then
 * replaced by its part of the value or copied as it stands. Names come from the C locale, so the
 * system's language has no influence.
 */
#include "common/text/VXDates.h"

#include <QLocale>
#include <QRegularExpression>

namespace harbane {
namespace {

/// Splits a pattern into quoted texts, the marks of the 12-hour clock, runs of one letter and single characters.
QStringList Tokens(const QString& format)
{
    // The order of the alternatives matters: quoted texts come first, so that letters in them are
    // not taken for date parts, and a quote left open runs to the end.
    static const QRegularExpression token(R"("[^"]*"?|'[^']*'?|am/pm|a/p|ampm|([dmyhnsz])\1*|.)",
                                          QRegularExpression::CaseInsensitiveOption
                                              | QRegularExpression::DotMatchesEverythingOption);
    QStringList tokens;
    for (const QRegularExpressionMatch& match : token.globalMatch(format))
        tokens += match.captured();
    return tokens;
}

bool IsHalfOfDay(const QString& token)
{
    return token.size() > 1 && token.startsWith('a', Qt::CaseInsensitive);
}

QString HalfOfDay(const QString& token, QTime time)
{
    const bool morning = time.hour() < 12;
    // A mark with a slash supplies its own text, so "a/p" gives "a" or "p" in the case of the
    // pattern.
    if (token.contains('/'))
        return morning ? token.section('/', 0, 0) : token.section('/', 1);
    return morning ? "AM" : "PM";
}

QString Number(int value, qsizetype digits)
{
    return QString::number(value).rightJustified(digits, '0');
}

QLocale::FormatType NameFormat(qsizetype letters)
{
    return letters == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
}

} // namespace

QString SafeFormatDateTime(const QString& format, const QDateTime& value)
{
    if (!value.isValid())
        return {};

    const QStringList tokens = Tokens(format);
    const QDate date = value.date();
    const QTime time = value.time();
    // On the 12-hour clock hour 0 becomes 12, 12 stays 12 and 13 becomes 1.
    const int hour = std::ranges::any_of(tokens, IsHalfOfDay) ? (time.hour() + 11) % 12 + 1 : time.hour();

    QString text;
    char previousLetter = 0;
    for (const QString& token : tokens) {
        const qsizetype size = token.size();
        const qsizetype digits = std::min<qsizetype>(size, 2);
        char letter = token.front().toLower().toLatin1();
        // Only letters update previousLetter, so the colon in "hh:mm" does not hide the hour. The
        // minutes are then remembered as 'n', which makes a later "mm" the month again.
        if (letter == 'm' && previousLetter == 'h')
            letter = 'n';
        if (token.front().isLetter())
            previousLetter = letter;

        switch (letter) {
        case 'y':
            text += size <= 2 ? Number(date.year() % 100, 2) : Number(date.year(), 4);
            break;
        case 'm':
            text += size <= 2 ? Number(date.month(), digits) : QLocale::c().monthName(date.month(), NameFormat(size));
            break;
        case 'd':
            text += size <= 2 ? Number(date.day(), digits) : QLocale::c().dayName(date.dayOfWeek(), NameFormat(size));
            break;
        case 'h':
            text += Number(hour, digits);
            break;
        case 'n':
            text += Number(time.minute(), digits);
            break;
        case 's':
            text += Number(time.second(), digits);
            break;
        case 'z':
            // A single z is not padded: 7 milliseconds give "7", with "zzz" they give "007".
            text += Number(time.msec(), size == 1 ? 1 : 3);
            break;
        case '"':
        case '\'':
            text += QString(token).remove(token.front());
            break;
        default:
            text += IsHalfOfDay(token) ? HalfOfDay(token, time) : token;
        }
    }
    return text;
}

} // namespace harbane

/*
 * Reads, checks and rearranges the date texts of the tables. Most functions trim the text and let
 * its length decide where year, month and day stand; NumberAt cuts out the numbers and ValidDate
 * joins them. Texts with separators go through ParseDate and ParseTime, which SafeStrToDateTime
 * combines. Failure travels as -1 from NumberAt, then as an invalid date, and ends as 0 or an
 * empty text. Some formatters skip the calendar check, so they are not interchangeable.
 */
#include "common/text/VXDates.h"

#include "common/system/VXClock.h"
#include "common/system/VXErrors.h"
#include "common/text/VXStrings.h"

#include <QLocale>
#include <QRegularExpression>

namespace harbane {
namespace {

enum TStoredLength { MonthDay = 4, FullDate = 8, DisplayDate = 10, TimeStamp = 14 };

/// -1, which no part of a date can be, when the characters are no number.
int NumberAt(const QString& text, qsizetype from, qsizetype count)
{
    return SafeStrToInt(QStringView(text).mid(from, count), -1);
}

// QDate has negative years, so the -1 of an unreadable year must be refused here. A month or day
// of -1 is already invalid to QDate.
QDate ValidDate(int year, int month, int day)
{
    return year >= 1 && year <= 9999 ? QDate(year, month, day) : QDate();
}

QDate LeadingDate(const QString& text)
{
    return ValidDate(NumberAt(text, 0, 4), NumberAt(text, 4, 2), NumberAt(text, 6, 2));
}

QString MonthDayText(int month, int day)
{
    return month < 0 || day < 0 ? QString() : QString::asprintf("%.2d/%.2d", month, day);
}

QString FormatTimeStamp(const QString& text)
{
    // QTime knows no hour 24, so the end of a day becomes midnight of the next: "20231231240000"
    // gives "01/01/2024 00:00:00".
    const bool endOfDay = text.endsWith("240000");
    const QDate date = LeadingDate(text).addDays(endOfDay ? 1 : 0);
    const QTime time(endOfDay ? 0 : NumberAt(text, 8, 2), NumberAt(text, 10, 2), NumberAt(text, 12, 2));
    return date.isValid() && time.isValid() ? date.toString("MM/dd/yyyy ") + time.toString("hh:mm:ss") : QString();
}

QDate ParseDate(const QString& text)
{
    static const QRegularExpression monthFirst(R"(^(\d{1,2})/(\d{1,2})(?:/(\d\d|\d{4}))?$)");
    const auto match = monthFirst.match(text);
    if (!match.hasMatch())
        return QDate::fromString(text, Qt::ISODate);

    const int thisYear = Today().year();
    // A missing year means the current one. The length is tested on the captured text, so "0024"
    // stays the year 24, while "24" gets a century that keeps it out of the future.
    int year = SafeStrToInt(match.capturedView(3), thisYear);
    if (match.capturedLength(3) == 2)
        year += 2000 + year > thisYear ? 1900 : 2000;
    return ValidDate(year, match.captured(1).toInt(), match.captured(2).toInt());
}

QTime ParseTime(const QString& text)
{
    // With Unicode properties \s also matches the narrow no-break space that some locales put
    // before AM and PM.
    static const QRegularExpression pattern(R"(^(\d{1,2}):(\d{1,2})(?::(\d{1,2})(?:\.(\d+))?)?\s*([AP]M)?$)",
                                            QRegularExpression::CaseInsensitiveOption
                                                | QRegularExpression::UseUnicodePropertiesOption);
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return {};

    int hour = match.captured(1).toInt();
    if (const QString half = match.captured(5); !half.isEmpty()) {
        if (hour > 12)
            return {};
        // 12 AM becomes 0 and 12 PM stays 12; 9 PM becomes 21.
        hour = hour % 12 + (SameText(half, u"PM") ? 12 : 0);
    }
    // The fraction is padded or cut to milliseconds: "5" gives 500 and "1239" gives 123. QTime
    // itself refuses minutes or seconds above 59.
    return {hour, match.captured(2).toInt(), match.captured(3).toInt(),
            match.captured(4).leftJustified(3, '0', true).toInt()};
}

} // namespace

QDate ParseDBDate(const QString& text)
{
    const QString stored = Trim(text);
    switch (stored.size()) {
    case MonthDay:
        // "0229" is a day only while the current year is a leap year.
        return ValidDate(Today().year(), NumberAt(stored, 0, 2), NumberAt(stored, 2, 2));
    case FullDate:
        return LeadingDate(stored);
    case DisplayDate:
        return ParseDate(stored);
    default:
        return {};
    }
}

QString ToDBDate(QDate date)
{
    return date.toString("yyyyMMdd");
}

QString FormatDBDate(const QString& text, bool monthDayOnly)
{
    const QString stored = Trim(text);
    switch (stored.size()) {
    case MonthDay:
        return MonthDayText(NumberAt(stored, 0, 2), NumberAt(stored, 2, 2));
    case FullDate: {
        const QDate date = LeadingDate(stored);
        if (!date.isValid())
            return {};
        const QString monthDay = MonthDayText(date.month(), date.day());
        return monthDayOnly ? monthDay : monthDay + '/' + QString::number(date.year());
    }
    case TimeStamp:
        return FormatTimeStamp(stored);
    default:
        // A text with a slash, such as MM/DD/YYYY, passes unchecked and with its year, whatever
        // monthDayOnly says.
        return stored.contains('/') ? stored : QString();
    }
}

QString FormatYYYYMMDD(const QString& text, bool withYear)
{
    const QString stored = Trim(text);
    if (stored.size() != MonthDay && stored.size() != FullDate)
        return {};
    // "20240704" gives "07/04" and then "07/04/2024". MMDD has no year to add, even when withYear
    // is set.
    const QString monthDay = stored.right(4).insert(2, '/');
    return withYear && stored.size() == FullDate ? monthDay + '/' + stored.left(4) : monthDay;
}

QString FormatMonthDay(const QString& text)
{
    const QString stored = Trim(text);
    if (stored.size() == MonthDay)
        return FormatYYYYMMDD(stored, false);
    // Unlike MMDD above, a full date must exist here: "20240230" gives an empty text.
    return stored.size() == FullDate ? FormatDBDate(stored, true) : QString();
}

QString ClearEmptyDateMask(const QString& text)
{
    const QString trimmed = Trim(text);
    // Trimming takes the outer blanks off an untouched "  /  /    ", which leaves just this. A
    // partly filled field is kept.
    return trimmed == "/  /" ? QString() : trimmed;
}

QString DateTextYear(const QString& text)
{
    const QString stored = Trim(text);
    return stored.size() == FullDate && NumberAt(stored, 0, 4) >= 0 ? stored.left(4) : QString();
}

QString DateTextMonthName(const QString& text, bool shortName)
{
    const QString stored = Trim(text);
    // Both of these lengths begin with the month. An unreadable month arrives in MonthName as -1,
    // for which QLocale has an empty name.
    if (stored.size() == MonthDay || stored.size() == DisplayDate)
        return MonthName(NumberAt(stored, 0, 2), shortName);
    return stored.size() == FullDate ? MonthName(NumberAt(stored, 4, 2), shortName) : QString();
}

QString MonthName(int month, bool shortName)
{
    return QLocale::c().monthName(month, shortName ? QLocale::ShortFormat : QLocale::LongFormat);
}

int DBDateDay(const QString& text)
{
    return ParseDBDate(text).day();
}

int DBDateMonth(const QString& text)
{
    return ParseDBDate(text).month();
}

QString DBDateToMonthName(const QString& text)
{
    return MonthName(DBDateMonth(text));
}

QString DBDateToMonthDay(const QString& text)
{
    return ParseDBDate(text).toString("MM/dd");
}

QString DBDateToYearText(const QString& text)
{
    const QDate date = ParseDBDate(text);
    // ParseDBDate gives MMDD the current year, which must not be shown as if it had been stored.
    return date.isValid() && Trim(text).size() != MonthDay ? QString::number(date.year()) : QString();
}

int YearOfDateText(const QString& text)
{
    return SafeStrToDateTime(text).date().year();
}

QDateTime SafeStrToDateTime(const QString& text)
{
    const QString trimmed = Trim(text);
    // The whole text is tried as a time first, since the blank in "9:30 AM" would otherwise split
    // it into a date and a time.
    if (const QTime time = ParseTime(trimmed); time.isValid())
        return {QDate(1899, 12, 30), time};

    static const QRegularExpression separator("[ T]+");
    const QDate date = ParseDate(trimmed.section(separator, 0, 0));
    // Everything after the first separator belongs to the time: "07/04/2024 9:30 PM" leaves "9:30
    // PM". A time that cannot be read makes the whole value invalid.
    const QString timeText = trimmed.section(separator, 1);
    const QTime time = timeText.isEmpty() ? QTime(0, 0) : ParseTime(timeText);
    return date.isValid() && time.isValid() ? QDateTime(date, time) : QDateTime();
}

QString FormatTimeAmPm(const QString& text)
{
    const QDateTime value = SafeStrToDateTime(ReplaceChar(text, '_', ':'));
    if (!value.isValid())
        throw EConvertError(QObject::tr("'%1' is not a valid date and time.").arg(text));
    // The "ampm" mark switches the hour to the 12-hour clock, so "21_30" gives "09:30 PM".
    return SafeFormatDateTime("hh:nn ampm", value);
}

} // namespace harbane

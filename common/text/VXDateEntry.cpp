/*
 * Holds a date as it is being typed, cut into year, month and day texts that keep their blanks.
 * The constructor cuts by the places of the letters in the format, and Text puts the parts back
 * there. Completed normalises the parts, and ToDate builds on it, so both accept the same input.
 */
#include "common/text/VXDateEntry.h"

#include "common/system/VXClock.h"

namespace harbane {

namespace {

QString Digits(int number, int count)
{
    return QString::number(number).rightJustified(count, '0');
}

std::optional<int> NumberIn(const QString& text)
{
    bool isNumber = false;
    const int number = text.toUShort(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

int FullYear(int year, qsizetype digits)
{
    // With 2024 as the current year, 24 gives 2024 and 25 gives 1925. Three digits lack the
    // leading 1: 998 gives 1998.
    if (digits <= 2)
        return 2000 + year <= Today().year() ? 2000 + year : 1900 + year;
    return digits == 3 ? 1000 + year : year;
}

} // namespace

TDateEntry::TDateEntry(const QString& text, const QString& format) : FFormat(format)
{
    const auto part = [&](const QString& letters) {
        return text.mid(format.indexOf(letters), letters.size()).leftJustified(letters.size());
    };
    FYear = part("YYYY");
    FMonth = part("MM");
    FDay = part("DD");
}

TDateEntry TDateEntry::FromDate(QDate date, const QString& format)
{
    return FromStored(date.toString(u"yyyyMMdd"), format).value_or(TDateEntry({}, format));
}

std::optional<TDateEntry> TDateEntry::FromStored(const QString& stored, const QString& format)
{
    const QString digits = stored.trimmed();
    if (digits.size() != 0 && digits.size() != 4 && digits.size() != 8)
        return {};
    // Padding on the left leaves the year blank for MMDD and all parts blank for the empty text.
    TDateEntry entry(digits.rightJustified(8), "YYYYMMDD");
    entry.FFormat = format;
    return entry;
}

QString TDateEntry::Text() const
{
    return QString(FFormat).replace("YYYY", FYear).replace("MM", FMonth).replace("DD", FDay);
}

TDateEntry TDateEntry::Completed() const
{
    TDateEntry completed({}, FFormat);
    const auto year = NumberIn(FYear);
    const auto month = NumberIn(FMonth);
    const auto day = NumberIn(FDay);
    const qsizetype yearDigits = FYear.trimmed().size();
    // A blank year may pass, but one with characters that are no number spoils the whole entry.
    if (!month || !day || (!year && yearDigits > 0))
        return completed;

    completed.FMonth = Digits(*month, 2);
    completed.FDay = Digits(*day, 2);
    if (year)
        completed.FYear = Digits(FullYear(*year, yearDigits), 4);
    return completed;
}

QDate TDateEntry::ToDate(bool optionalYear) const
{
    const TDateEntry completed = Completed();
    const int year = completed.FYear.toInt();
    // Blank parts become 0, which QDate accepts neither as year, month nor day, so an empty entry
    // gives an invalid date.
    return {year == 0 && optionalYear ? Today().year() : year, completed.FMonth.toInt(), completed.FDay.toInt()};
}

} // namespace harbane

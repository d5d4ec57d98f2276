/*
 * Turns birth dates into ages and grade codes into captions or years, with an empty text where
 * there is nothing to show. The age functions choose a reader by the length of the trimmed text
 * and hand the birth to Age, which sets it against the current clock. A grade's index is both its
 * place in GradeCaptions and the measure of the years left to the last grade.
 */
#include "common/text/VXAges.h"

#include "common/system/VXClock.h"
#include "common/text/VXDates.h"
#include "common/text/VXStrings.h"

#include <array>
#include <optional>

namespace harbane {
namespace {

constexpr qint64 MillisecondsPerDay = 86'400'000;
constexpr qint64 MillisecondsPerYear = 31'557'600'000;

constexpr std::array GradeCaptions{"Pre-School", "Kindergarden", "1st", "2nd",  "3rd",  "4th",  "5th",      "6th",
                                   "7th",        "8th",          "9th", "10th", "11th", "12th", "Graduated"};
constexpr int Graduated = GradeCaptions.size() - 1;
constexpr int LastGrade = Graduated - 1;

std::optional<int> GradeIndex(const QString& code)
{
    if (code.size() != 2 || code[1] != '0')
        return std::nullopt;
    const int index = code[0].unicode() - 'A';
    return index >= 0 && index <= Graduated ? std::optional(index) : std::nullopt;
}

/// By the wall clock, so that summer time adds no hour.
QString Age(QDate birthDate, QTime birthTime)
{
    if (!birthDate.isValid())
        return {};
    const QDateTime now = Now();
    // A birth time later in the day than now makes the second term negative and takes back part of
    // a day. 3653 days give 10 years, 3652 still 9.
    const qint64 elapsed = birthDate.daysTo(now.date()) * MillisecondsPerDay + birthTime.msecsTo(now.time());
    const qint64 years = elapsed / MillisecondsPerYear;
    return years > 0 ? QString::number(years) : QString();
}

} // namespace

QString AgeFromDateTime(const QDateTime& birth)
{
    return birth.date() > QDate(1899, 12, 30) ? Age(birth.date(), birth.time()) : QString();
}

QString AgeFromYYYYMMDD(const QString& text)
{
    // The length test keeps out MMDD, which ParseDBDate would place in the current year.
    return Trim(text).size() == 8 ? Age(ParseDBDate(text), QTime(0, 0)) : QString();
}

QString DBDateToAgeText(const QString& text)
{
    return Trim(text).size() == 10 ? AgeFromDateTime(SafeStrToDateTime(text)) : AgeFromYYYYMMDD(text);
}

QString GradeCodeToText(const QString& code)
{
    const auto index = GradeIndex(code);
    return index ? GradeCaptions[*index] : QString();
}

QString GradeCodeToGraduationYear(const QString& code)
{
    if (code.isEmpty())
        return {};
    // An unreadable code counts as 12th grade and gives this year; "C0" has index 2 and gives this
    // year plus 11.
    const int index = GradeIndex(code).value_or(LastGrade);
    return index == Graduated ? GradeCaptions[index] : QString::number(Today().year() + LastGrade - index);
}

} // namespace harbane

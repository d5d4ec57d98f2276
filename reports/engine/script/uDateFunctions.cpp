/*
 * Builds the script language's date and time functions as one table of signature, description and
 * body. Bodies that read a part of a date or measure between two dates are wrapped by a template,
 * which fetches the arguments and passes null on. Those that build or shift a date stand as
 * functions of their own and bound their integers first.
 */
#include "common/system/VXClock.h"
#include "reports/engine/script/uBuiltIns.h"

namespace harbane::reports {
namespace {

// A missing date gives null throughout: a child without a birth date has no age.

template <auto Part>
TValue PartOf(const TArguments& a)
{
    const QDateTime value = a[0].ToWallClock();
    return value.isValid() ? TValue(Part(value.date(), value.time())) : TValue();
}

// Difference is only ever called with the earlier moment first, and the sign is put on afterwards.
// So swapping the arguments just negates the result: 90 seconds count as 1 minute forwards and -1
// backwards.
template <auto Difference>
TValue Between(const TArguments& a)
{
    const QDateTime from = a[0].ToWallClock();
    const QDateTime to = a[1].ToWallClock();
    if (!from.isValid() || !to.isValid())
        return {};
    return qint64(from <= to ? Difference(from, to) : -Difference(to, from));
}

// Expects from not to be after to, and ignores the times of day. January 15 to March 14 gives 2 at
// first, but January 15 plus 2 months is March 15, so the result is 1. As addMonths stops at the
// end of a short month, January 31 to February 28 is a whole month.
int WholeMonths(const QDateTime& from, const QDateTime& to)
{
    const QDate first = from.date();
    const QDate last = to.date();
    const int months = (last.year() - first.year()) * 12 + last.month() - first.month();
    return first.addMonths(months) > last ? months - 1 : months;
}

/// Whatever is clamped is still far too large for a date.
int SmallInteger(const TValue& value)
{
    // The clamp comes before the cast, because narrowing alone would keep just the low 32 bits and
    // 4294967297 would pass as 1.
    return int(std::clamp<qint64>(value.ToInteger(), -1'000'000, 1'000'000));
}

TValue EncodeDate(const TArguments& a)
{
    const QDate date(SmallInteger(a[0]), SmallInteger(a[1]), SmallInteger(a[2]));
    if (!date.isValid())
        throw EConvertError(QObject::tr("There is no such date."));
    // UTC, because midnight can be missing in a zone that changes its clocks at that hour.
    return TValue::FromDays(TValue(date.startOfDay(Qt::UTC)).ToReal());
}

TValue EncodeTime(const TArguments& a)
{
    // The signature's default of 0 is applied here: EncodeTime(8, 30) gives 08:30:00.
    const QTime time(SmallInteger(a[0]), SmallInteger(a[1]), a.Has(2) ? SmallInteger(a[2]) : 0);
    if (!time.isValid())
        throw EConvertError(QObject::tr("There is no such time."));
    return TValue::FromVariant(time);
}

TValue AddMonths(const TArguments& a)
{
    // A day that the target month lacks becomes its last day: January 31 plus 1 month is February
    // 28 or 29.
    const TValue later = a[0].ToWallClock().addMonths(SmallInteger(a[1]));
    return later.IsNull() ? later : TValue::FromDays(later.ToReal());
}

} // namespace

TBuiltInCategory DateFunctions()
{
    // Qt numbers the days from Monday as 1 to Sunday as 7, so the remainder by 7, plus 1, makes
    // Sunday 1 and Saturday 7. DaysBetween counts changes of date, not spans of 24 hours: 23:59 to
    // 00:01 is 1 day.
    return {
        "Dates and times",
        {
            {"function Now: TDateTime", "The date and the time.", [](const TArguments&) -> TValue { return Now(); }},
            {"function Date: TDateTime", "Today's date.",
             [](const TArguments&) { return TValue::FromVariant(Today()); }},
            {"function Time: TDateTime", "The time of day.",
             [](const TArguments&) { return TValue::FromVariant(Now().time()); }},
            {"function YearOf(Date: TDateTime): Integer", "The year.",
             PartOf<[](QDate date, QTime) { return date.year(); }>},
            {"function MonthOf(Date: TDateTime): Integer", "The month, from 1 to 12.",
             PartOf<[](QDate date, QTime) { return date.month(); }>},
            {"function DayOf(Date: TDateTime): Integer", "The day of the month.",
             PartOf<[](QDate date, QTime) { return date.day(); }>},
            {"function DayOfWeek(Date: TDateTime): Integer", "From 1 for Sunday to 7 for Saturday.",
             PartOf<[](QDate date, QTime) { return date.dayOfWeek() % 7 + 1; }>},
            {"function HourOf(Time: TDateTime): Integer", "The hour, from 0 to 23.",
             PartOf<[](QDate, QTime time) { return time.hour(); }>},
            {"function MinuteOf(Time: TDateTime): Integer", "The minute.",
             PartOf<[](QDate, QTime time) { return time.minute(); }>},
            {"function SecondOf(Time: TDateTime): Integer", "The second.",
             PartOf<[](QDate, QTime time) { return time.second(); }>},
            {"function DateOf(Date: TDateTime): TDateTime", "The date without its time.",
             PartOf<[](QDate date, QTime) { return date.startOfDay(Qt::UTC); }>},
            {"function TimeOf(Date: TDateTime): TDateTime", "The time without its date.",
             PartOf<[](QDate, QTime time) { return TValue::FromVariant(time); }>},
            {"function EncodeDate(Year, Month, Day: Integer): TDateTime", "The date of these parts.", EncodeDate},
            {"function EncodeTime(Hour, Minute: Integer; Second: Integer = 0): TDateTime", "The time of these parts.",
             EncodeTime},
            {"function AddMonths(Date: TDateTime; Months: Integer): TDateTime", "The date so many months later.",
             AddMonths},
            {"function YearsBetween(First, Last: TDateTime): Integer",
             "The whole years from the first date to the last, as birthdays count them.",
             Between<[](const QDateTime& from, const QDateTime& to) { return WholeMonths(from, to) / 12; }>},
            {"function MonthsBetween(First, Last: TDateTime): Integer",
             "The whole months from the first date to the last.", Between<WholeMonths>},
            {"function DaysBetween(First, Last: TDateTime): Integer",
             "The calendar days from the first date to the last.",
             Between<[](const QDateTime& from, const QDateTime& to) { return from.daysTo(to); }>},
            {"function MinutesBetween(First, Last: TDateTime): Integer",
             "The whole minutes from the first moment to the last.",
             Between<[](const QDateTime& from, const QDateTime& to) { return from.secsTo(to) / 60; }>},
        }};
}

} // namespace harbane::reports

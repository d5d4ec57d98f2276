/*
 * Turns a chosen period into a pair of date-times and into display text, and keeps the fiscal year
 * in an ini file. Periods are worked out as a first and a last day, which WholeDays then widens to
 * full days; Select and Custom pass the caller's range through instead. The current date comes in
 * as an argument and is not read from the clock, so one calculation cannot straddle midnight.
 */
#include "reports/manager/uDateRange.h"

#include "common/settings/VXIniFile.h"
#include "common/system/VXFolders.h"

#include <QDir>

namespace harbane::reports {
namespace {

const QString Section = "FISCAL YEAR";
const QString ShownDate = "MM/dd/yyyy";

/// "MM/DD", month first: the file is shared by users of every date format.
QString MonthDay(QDate date)
{
    return date.toString("MM/dd");
}

/// The month of a stored "MM/DD", or 0.
int MonthOf(const QString& monthDay)
{
    bool number = false;
    // "07/01" gives 7. "7/01" gives 0, because its first two characters, "7/", are not a number.
    const int month = monthDay.trimmed().left(2).toInt(&number);
    return number && month >= 1 && month <= 12 ? month : 0;
}

} // namespace

TDateRange WholeDays(QDate first, QDate last)
{
    // The end is the last millisecond of the day, which suits queries that compare with "<=".
    return {QDateTime(first, QTime(0, 0)), QDateTime(last, QTime(23, 59, 59, 999))};
}

QDate WeekStart(QDate day)
{
    // Qt counts Monday as 1 and Sunday as 7, so the remainder is the number of days since Sunday:
    // 3 on a Wednesday, 0 on a Sunday.
    return day.addDays(-(day.dayOfWeek() % 7));
}

TFiscalYear TFiscalYear::Holding(int startMonth, QDate today)
{
    const int month = startMonth >= 1 && startMonth <= 12 ? startMonth : 1;
    // Before the start month, the fiscal year began in the previous calendar year: with a start in
    // July, 15 March 2024 falls in 1 July 2023 to 30 June 2024.
    const int year = today.month() >= month ? today.year() : today.year() - 1;
    const QDate start(year, month, 1);
    return {month, start, start.addMonths(12).addDays(-1)};
}

TDateRange TFiscalYear::Quarter(int year, int index) const
{
    // Only the month of Start is used. With a July start, year 2023 and index 3 give 1 April to 30
    // June 2024.
    const QDate base(year, Start.month(), 1);
    return WholeDays(base.addMonths(3 * index), base.addMonths(3 * (index + 1)).addDays(-1));
}

TDateRange TFiscalYear::PreviousQuarter(QDate today) const
{
    // The quarter that holds today, counted from the start of its own fiscal year, and the one before it.
    const TFiscalYear holding = Holding(StartMonth, today);
    // Whole months since the fiscal start, divided by three. With a July start, March 2024 is 8
    // months in, so the index is 2 and the result is October to December 2023. August 2024 gives
    // index 0 and so the last quarter of the year before, April to June 2024.
    const int index = (today.year() * 12 + today.month() - (holding.Start.year() * 12 + holding.Start.month())) / 3;
    return index > 0 ? holding.Quarter(holding.Start.year(), index - 1) : holding.Quarter(holding.Start.year() - 1, 3);
}

TFiscalYear LoadFiscalYear(const QString& fileName, QDate today)
{
    const int month = MonthOf(ReadIniString(fileName, Section, "START"));
    return TFiscalYear::Holding(month == 0 ? 1 : month, today);
}

void SaveFiscalYear(const QString& fileName, const TFiscalYear& fiscal)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    TIniFile::Update(fileName, [&](TIniFile& file) {
        // LoadFiscalYear takes the month from START and reads neither MONTH nor END.
        file.WriteInteger(Section, "MONTH", fiscal.StartMonth);
        file.WriteString(Section, "START", MonthDay(fiscal.Start));
        file.WriteString(Section, "END", MonthDay(fiscal.End));
    });
}

QString DefaultFiscalFile()
{
    return GetRoamingAppDataFolder() + "Tolmware/tolmfiscal.ini";
}

TDateRange RangeOf(TDateType type, const QDateTime& now, const TFiscalYear& fiscal, const TPeriodChoice& choice,
                   const TDateRange& current)
{
    using enum TDateType;
    const QDate today = now.date();
    const int year = choice.Year > 0 ? choice.Year : today.year();
    const QDate week = WeekStart(today);
    switch (type) {
    case dtAllDates:
        return WholeDays(QDate(1601, 1, 1), QDate(2099, 12, 31));
    case dtSelect:
    case dtCustom:
        return current;
    case dtYesterday:
        return WholeDays(today.addDays(-1), today.addDays(-1));
    case dtToday:
        return WholeDays(today, today);
    case dtWeekly: {
        // A picked day starts the seven days as it is, without being moved back to a Sunday.
        const QDate first = choice.Day.isValid() ? choice.Day : week;
        return WholeDays(first, first.addDays(6));
    }
    case dtMonthly: {
        // Going one month on and one day back finds the month's length, leap years included. The
        // month must be 1 to 12, or the date is invalid.
        const QDate first(year, choice.Month, 1);
        return WholeDays(first, first.addMonths(1).addDays(-1));
    }
    case dtMonthOnly: {
        // The year in `choice` is ignored here, unlike for dtMonthly.
        const QDate first(today.year(), choice.Month, 1);
        return WholeDays(first, first.addMonths(1).addDays(-1));
    }
    case dtQtrly:
        return fiscal.Quarter(year, choice.Quarter);
    case dtYearly:
        return WholeDays(QDate(year, 1, 1), QDate(year, 12, 31));
    case dtLastWeek:
        return WholeDays(week.addDays(-7), week.addDays(-1));
    case dtThisWeek:
        return WholeDays(week, week.addDays(6));
    case dtNextWeek:
        return WholeDays(week.addDays(7), week.addDays(13));
    case dtLastMonth: {
        // Counting back from the first of the month also crosses the year: in January this gives 1
        // December.
        const QDate first = QDate(today.year(), today.month(), 1).addMonths(-1);
        return WholeDays(first, first.addMonths(1).addDays(-1));
    }
    case dtLastYear:
        return WholeDays(QDate(today.year() - 1, 1, 1), QDate(today.year() - 1, 12, 31));
    case dtLastQtr:
        return fiscal.PreviousQuarter(today);
    case dtDateRange:
        // A last day before the first shrinks the range to the first day alone.
        if (choice.Day.isValid() && choice.LastDay.isValid())
            return WholeDays(choice.Day, std::max(choice.Day, choice.LastDay));
        return WholeDays(QDate(today.year(), 1, 1), QDate(today.year(), 12, 31));
    case dtDay: {
        const QDate day = choice.Day.isValid() ? choice.Day : today;
        return WholeDays(day, day);
    }
    case dtFiscal: {
        const QDate start(year, fiscal.Start.month(), 1);
        return WholeDays(start, start.addMonths(12).addDays(-1));
    }
    case dtYTD:
        // To the end of today: a check-out made after the period was chosen still belongs to it.
        return WholeDays(QDate(today.year(), 1, 1), today);
    case dtLast7Days:
        // Today is left out: on the 10th this covers the 3rd to the 9th.
        return WholeDays(today.addDays(-7), today.addDays(-1));
    case dtLast10Days:
        return WholeDays(today.addDays(-10), today.addDays(-1));
    }
    // Reached only by a value outside the enumeration, such as a stored number that was cast.
    return current;
}

QString RangeText(TDateType type, const TDateRange& range)
{
    using enum TDateType;
    switch (type) {
    case dtAllDates:
        return QObject::tr("All Dates Included");
    case dtSelect:
        return QObject::tr("Date(s) Not Selected");
    case dtYesterday:
    case dtToday:
    case dtDay:
        return range.Start.date().toString(ShownDate);
    default:
        return range.Start.date().toString(ShownDate) + " - " + range.End.date().toString(ShownDate);
    }
}

} // namespace harbane::reports

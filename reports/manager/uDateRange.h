#pragma once

#include <QDateTime>
#include <QString>

namespace harbane::reports {

/// The periods of the date-range picker, in the order in which they are stored.
enum class TDateType {
    dtAllDates,
    dtSelect,
    dtYesterday,
    dtToday,
    dtWeekly,
    dtMonthly,
    dtQtrly,
    dtYearly,
    dtLastWeek,
    dtLastMonth,
    dtLastYear,
    dtLastQtr,
    dtDateRange,
    dtDay,
    dtFiscal,
    dtYTD,
    dtMonthOnly,
    dtThisWeek,
    dtNextWeek,
    dtLast7Days,
    dtLast10Days,
    dtCustom
};

/// From the first moment of its first day to the last of its last.
struct TDateRange
{
    QDateTime Start;
    QDateTime End;

    bool operator==(const TDateRange&) const = default;
};

/// The whole of the days from `first` to `last`.
TDateRange WholeDays(QDate first, QDate last);

/// The Sunday on which the week of `day` begins; on a Sunday that is the day itself.
QDate WeekStart(QDate day);

/// The user's fiscal year: twelve months from the first day of its start month.
struct TFiscalYear
{
    int StartMonth = 1;
    QDate Start;
    QDate End;

    /// The fiscal year of `startMonth` that holds `today`.
    static TFiscalYear Holding(int startMonth, QDate today);

    /// The quarters count from the fiscal start: `index` 0 is the first. `year` moves the first quarter to that year.
    TDateRange Quarter(int year, int index) const;
    /// The fiscal quarter before the one that holds `today`.
    TDateRange PreviousQuarter(QDate today) const;
};

/// tolmfiscal.ini in the user's settings. START and END are always month first, whatever the user's date format.
/// Without the file, or with a start that cannot be read, the fiscal year is the calendar year.
TFiscalYear LoadFiscalYear(const QString& fileName, QDate today);
/// Throws EError.
void SaveFiscalYear(const QString& fileName, const TFiscalYear& fiscal);
QString DefaultFiscalFile();

/// What the picker's boxes say for the periods that have them.
struct TPeriodChoice
{
    int Month = 1;   ///< 1 to 12
    int Quarter = 0; ///< 0 to 3
    int Year = 0;    ///< 0 for the current year
    QDate Day;       ///< the picked day, or the first of a range
    QDate LastDay;   ///< the last day of a range
};

/// The period on `now`. All Dates is always 1 January 1601 to 31 December 2099; Select and Custom give `current`.
TDateRange RangeOf(TDateType type, const QDateTime& now, const TFiscalYear& fiscal, const TPeriodChoice& choice,
                   const TDateRange& current = {});

/// The picker's text for the period: "All Dates Included", a day, or "MM/DD/YYYY - MM/DD/YYYY".
QString RangeText(TDateType type, const TDateRange& range);

} // namespace harbane::reports

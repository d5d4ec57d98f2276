/*
 * Checks which first and last moment a report period stands for, how a range reads on the panel
 * and how a fiscal year survives in its ini file. The period cases fix the clock through Of, turn
 * the result into text through Days and compare strings. A fiscal year is found from its first
 * month and a day it must hold, so the same month gives another year on another day.
 */
#include "common/settings/VXIniFile.h"
#include "reports/manager/uDateRange.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

namespace harbane::reports {
namespace {

using enum TDateType;

// Milliseconds are printed so that an end one tick short of midnight cannot be mistaken for a
// plain 23:59:59.
QString Days(const TDateRange& range)
{
    return range.Start.toString("yyyy-MM-dd hh:mm:ss.zzz") + " " + range.End.toString("yyyy-MM-dd hh:mm:ss.zzz");
}

QString Of(TDateType type, QDate today, int fiscalMonth = 1, const TPeriodChoice& choice = {})
{
    const QDateTime now(today, QTime(10, 30));
    return Days(RangeOf(type, now, TFiscalYear::Holding(fiscalMonth, today), choice));
}

TEST(DateRange, PeriodsOnTheDayTheyAreChosen)
{
    const QDate sunday(2026, 3, 8);
    const QDate monday(2026, 3, 9);
    const struct
    {
        TDateType Type;
        QDate Today;
        // First month of the fiscal year. With 11, January 2026 lies in the quarter November to
        // January, so the last quarter is August to October 2025.
        int FiscalMonth;
        QString Range;
    } cases[] = {
        {dtAllDates, sunday, 1, "1601-01-01 00:00:00.000 2099-12-31 23:59:59.999"},
        {dtToday, sunday, 1, "2026-03-08 00:00:00.000 2026-03-08 23:59:59.999"},
        {dtYesterday, QDate(2026, 1, 1), 1, "2025-12-31 00:00:00.000 2025-12-31 23:59:59.999"},
        // A week begins on the Sunday on or before the day, so a Sunday's check-outs are in "This Week".
        {dtThisWeek, sunday, 1, "2026-03-08 00:00:00.000 2026-03-14 23:59:59.999"},
        {dtThisWeek, monday, 1, "2026-03-08 00:00:00.000 2026-03-14 23:59:59.999"},
        {dtLastWeek, sunday, 1, "2026-03-01 00:00:00.000 2026-03-07 23:59:59.999"},
        {dtNextWeek, sunday, 1, "2026-03-15 00:00:00.000 2026-03-21 23:59:59.999"},
        {dtWeekly, sunday, 1, "2026-03-08 00:00:00.000 2026-03-14 23:59:59.999"},
        {dtLastMonth, QDate(2026, 1, 20), 1, "2025-12-01 00:00:00.000 2025-12-31 23:59:59.999"},
        {dtLastYear, sunday, 1, "2025-01-01 00:00:00.000 2025-12-31 23:59:59.999"},
        {dtLast7Days, sunday, 1, "2026-03-01 00:00:00.000 2026-03-07 23:59:59.999"},
        {dtLast10Days, sunday, 1, "2026-02-26 00:00:00.000 2026-03-07 23:59:59.999"},
        {dtYTD, sunday, 1, "2026-01-01 00:00:00.000 2026-03-08 23:59:59.999"},
        {dtLastQtr, QDate(2026, 5, 15), 4, "2026-01-01 00:00:00.000 2026-03-31 23:59:59.999"},
        {dtLastQtr, QDate(2026, 8, 15), 4, "2026-04-01 00:00:00.000 2026-06-30 23:59:59.999"},
        {dtLastQtr, QDate(2026, 1, 15), 11, "2025-08-01 00:00:00.000 2025-10-31 23:59:59.999"},
        {dtFiscal, QDate(2026, 6, 15), 7, "2026-07-01 00:00:00.000 2027-06-30 23:59:59.999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Of(c.Type, c.Today, c.FiscalMonth), c.Range)
            << int(c.Type) << " on " << c.Today.toString().toStdString();

    EXPECT_EQ(Of(dtFiscal, sunday, 1, {.Year = 2024}), "2024-01-01 00:00:00.000 2024-12-31 23:59:59.999");
    EXPECT_EQ(Of(dtMonthly, sunday, 1, {.Month = 2, .Year = 2024}), "2024-02-01 00:00:00.000 2024-02-29 23:59:59.999");
    // Quarter counts from 0: with an April start, 3 is April plus nine months, which is January to
    // March of the year after.
    EXPECT_EQ(Of(dtQtrly, sunday, 4, {.Quarter = 3, .Year = 2026}), "2027-01-01 00:00:00.000 2027-03-31 23:59:59.999");
    // A last day before the first is not swapped with it; the range shrinks to the first day.
    EXPECT_EQ(Of(dtDateRange, sunday, 1, {.Day = QDate(2026, 3, 5), .LastDay = QDate(2026, 3, 1)}),
              "2026-03-05 00:00:00.000 2026-03-05 23:59:59.999");
}

TEST(DateRange, FiscalYearIsStoredMonthFirstInEveryLocale)
{
    const QString file = test::TestFolder() + "Tolmware/tolmfiscal.ini";
    EXPECT_EQ(LoadFiscalYear(file, QDate(2026, 6, 15)).Start, QDate(2026, 1, 1)) << "no file: the calendar year";

    const QLocale before;
    // A German default would write the day first and with dots, so the fixed 07/01 below shows
    // that the locale has no say.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SaveFiscalYear(file, TFiscalYear::Holding(7, QDate(2026, 8, 1)));
    EXPECT_EQ(ReadIniString(file, "FISCAL YEAR", "START"), "07/01");
    EXPECT_EQ(ReadIniString(file, "FISCAL YEAR", "END"), "06/30");
    EXPECT_EQ(ReadIniInteger(file, "FISCAL YEAR", "MONTH"), 7);
    const TFiscalYear june = LoadFiscalYear(file, QDate(2026, 6, 15));
    // The default locale belongs to the whole process. EXPECT does not leave the test, so a failed
    // check above still gets here; an ASSERT would skip it.
    QLocale::setDefault(before);
    EXPECT_EQ(june.Start, QDate(2025, 7, 1));
    EXPECT_EQ(june.End, QDate(2026, 6, 30));
    EXPECT_EQ(LoadFiscalYear(file, QDate(2026, 7, 1)).Start, QDate(2026, 7, 1));
}

TEST(DateRange, TextsOfThePanel)
{
    // The same seven days serve all three texts: dtToday prints the start alone even so, and
    // dtAllDates ignores both ends.
    const TDateRange range = WholeDays(QDate(2026, 3, 1), QDate(2026, 3, 7));
    EXPECT_EQ(RangeText(dtAllDates, range), "All Dates Included");
    EXPECT_EQ(RangeText(dtToday, range), "03/01/2026");
    EXPECT_EQ(RangeText(dtLastWeek, range), "03/01/2026 - 03/07/2026");
}

} // namespace
} // namespace harbane::reports

/*
 * Drives the date range picker through its menu with a fixed clock, and after each choice compares
 * the range, the caption and the visible date fields with dates worked out by hand.
 */
#include "reports/manager/ui/uDateRangePicker.h"
#include "tests/support/ui/TestWindows.h"

#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace harbane::test {
namespace {

using namespace reports;
using enum TDateType;

// A Sunday, the first day of the picker's week: "This Week" runs from 8 to 14 March.
const QDateTime SundayMorning(QDate(2026, 3, 8), QTime(10, 30));

QAction* MenuItem(TDateRangePicker& picker, const QString& caption)
{
    for (QAction* item : Find<QToolButton>(picker, "btnSelectDate").menu()->actions())
        if (item->text() == caption)
            return item;
    // Throws instead of returning null, since callers trigger the result at once.
    throw EError("no menu item " + caption);
}

TEST(DateRangePicker, MenuChoosesThePeriodAndShowsWhatItNeeds)
{
    TDateRangePicker picker([] { return SundayMorning; });
    picker.show();
    EXPECT_EQ(Find<QLabel>(picker, "lblDateRange").text(), "All Dates Included");
    // "All Dates" still has a real start date, not an empty one.
    EXPECT_EQ(picker.Range().Start.date(), QDate(1601, 1, 1));

    MenuItem(picker, "This Week")->trigger();
    EXPECT_EQ(picker.DateType(), dtThisWeek);
    EXPECT_EQ(picker.Text(), "03/08/2026 - 03/14/2026");
    EXPECT_EQ(Find<QToolButton>(picker, "btnSelectDate").text(), "This Week");

    // A week is the day picked and its end beside it, once.
    MenuItem(picker, "Weekly")->trigger();
    EXPECT_TRUE(Find<QDateEdit>(picker, "dpStart").isVisible());
    EXPECT_FALSE(Find<QLabel>(picker, "lblDateRange").isVisible());
    EXPECT_TRUE(TextOf(picker).contains("To: 03/14/2026"));

    MenuItem(picker, "Day")->trigger();
    auto& day = Find<QDateEdit>(picker, "dpStart");
    EXPECT_TRUE(day.isVisible());
    EXPECT_TRUE(TextOf(picker).contains("Day:"));
    day.setDate(QDate(2026, 2, 1));
    EXPECT_EQ(picker.Range(), WholeDays(QDate(2026, 2, 1), QDate(2026, 2, 1)));

    MenuItem(picker, "Last Week")->trigger();
    MenuItem(picker, "All Dates")->trigger();
    MenuItem(picker, "Last Week")->trigger();
    // Counted from the clock again, 8 March less seven days, and not from the 1 February picked
    // under "Day" or the range of "All Dates".
    EXPECT_EQ(picker.Range(), WholeDays(QDate(2026, 3, 1), QDate(2026, 3, 7)));
    EXPECT_FALSE(day.isVisible());
}

} // namespace
} // namespace harbane::test

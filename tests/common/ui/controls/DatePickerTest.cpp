/*
 * Tests the date field and its drop-down calendar through real key and mouse events in an active
 * window. The fixture fixes the clock and the locale, then shows two date fields and a button, so
 * that leaving the first field has somewhere to go. OpenCalendar stores a date and opens the
 * popup, and Choose picks from one of the popup's menus. Dates are stored as YYYYMMDD but typed
 * and shown month first.
 */
#include "common/ui/VXLayout.h"
#include "common/ui/controls/VXFormCalendar.h"
#include "common/ui/controls/VXMonthGrid.h"
#include "common/ui/controls/VXSingleDatePicker.h"
#include "tests/support/ui/TestWindows.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace harbane::test {
namespace {

/// Runs under a locale that writes the day first, which must make no difference.
class DatePicker : public testing::Test
{
protected:
    DatePicker()
    {
        // Today is fixed at March 4, 2026, which the expected results for today, missing years and
        // quick dates rest on.
        SetNow("2026-03-04 09:00");
        QLocale::setDefault(QLocale::German);
        SetContent(&Window, Column{Picker, Other, Save});
        Window.show();
        Window.activateWindow();
        // Keys go to the active window, so nothing below works before this. EXPECT is used because
        // ASSERT returns from its function, which a constructor does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
    }

    // Sending the key to the window rather than to a widget lets Qt route it, to the focused field
    // or to the open calendar.
    void Press(Qt::Key key) { QTest::keyClick(Window.windowHandle(), key); }

    TFormCalendar& OpenCalendar(const QString& stored)
    {
        Picker->SetAsYYYYMMDD(stored);
        Press(Qt::Key_F4);
        // The cast gives null both without a popup and with one of another kind. An exception is
        // thrown because a function that returns a reference cannot use ASSERT.
        if (auto* calendar = qobject_cast<TFormCalendar*>(QApplication::activePopupWidget()))
            return *calendar;
        throw EError("No calendar opened.");
    }

    // Opens the menu of the button and clicks the centre of the entry at the zero-based index, as
    // a user would.
    static void Choose(TFormCalendar& calendar, const QString& button, int item)
    {
        Click(calendar, button);
        auto* menu = Find(calendar, button).findChild<QMenu*>();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(item)).center());
    }

    QWidget Window;
    // The controls are created without a parent and placed in Window by SetContent. Window then
    // deletes them.
    TVXSingleDatePicker* Picker = new TVXSingleDatePicker;
    TVXSingleDatePicker* Other = new TVXSingleDatePicker;
    QPushButton* Save = new QPushButton("Save");
};

TEST_F(DatePicker, TypedDateIsCompletedOnLeavingAndOnEnter)
{
    TypeKeys(Window, "3/4/26");
    // Read day first, as in German, 3/4/26 would be April 3. Month first it is March 4.
    Press(Qt::Key_Tab);
    EXPECT_EQ(Picker->AsDateTime().date(), QDate(2026, 3, 4));
    EXPECT_EQ(Picker->AsYYYYMMDD(), "20260304");
    EXPECT_TRUE(Picker->isModified());

    // Tab has moved the focus, so this goes into Other. The year 99 becomes 1999, while 26 above
    // became 2026.
    TypeKeys(Window, "041599\n");
    EXPECT_EQ(Other->AsYYYYMMDD(), "19990415");
}

TEST_F(DatePicker, BirthdayWithoutAYearStays)
{
    Picker->SetDateRequired(true);
    Picker->SetOptionalYear(true);
    QString finished;
    // The value is taken at the moment of the signal, since a later look could miss a change made
    // while leaving.
    QObject::connect(Picker, &QLineEdit::editingFinished, [&] { finished = Picker->GetDateStr(); });
    TypeKeys(Window, "0415");
    Press(Qt::Key_Tab);
    EXPECT_EQ(finished, "0415");
    EXPECT_TRUE(Other->hasFocus());
}

TEST_F(DatePicker, KeysEnterClearAndStep)
{
    // Each key works on what the one before left. F3 enters today, Down goes back a day and F2
    // clears. Up then gives 12/31/1899, so an empty field counts as the day before that.
    const std::pair<Qt::Key, QString> steps[] = {{Qt::Key_F3, "03/04/2026"},
                                                 {Qt::Key_Down, "03/03/2026"},
                                                 {Qt::Key_F2, "  /  /    "},
                                                 {Qt::Key_Up, "12/31/1899"}};
    for (const auto& [key, shown] : steps) {
        Press(key);
        EXPECT_EQ(Picker->displayText(), shown);
    }
    Picker->setReadOnly(true);
    // Clearing is refused in a read-only field, so the date of the last step stays.
    Press(Qt::Key_F2);
    EXPECT_EQ(Picker->AsString(), "12/31/1899");
}

TEST_F(DatePicker, ImpossibleDateLetsNeitherTabNorAClickGetAway)
{
    Picker->SetDateRequired(true);
    Other->SetDateRequired(true);
    bool saved = false;
    QObject::connect(Save, &QPushButton::clicked, [&] { saved = true; });
    TypeKeys(Window, "02302020");

    const std::function<void()> waysOut[] = {
        [&] { Press(Qt::Key_Tab); },
        [&] { QTest::mouseClick(Window.windowHandle(), Qt::LeftButton, {}, Save->geometry().center()); },
    };
    for (const auto& leave : waysOut) {
        TUser user;
        bool told = false;
        // The handler is set up before the field is left, because the message may appear and wait
        // for its answer while leave is still running.
        user.AtNextWindow([&](QWidget& message) {
            EXPECT_THAT(TextOf(message),
                        testing::AllOf(HasText("Date Entry Error"), HasText("02/30/2020 is not a valid date.")));
            told = true;
            Click(message, "OK");
        });
        leave();
        ASSERT_TRUE(WaitUntil([&] { return told; }));
        EXPECT_EQ(Window.focusWidget(), Picker);
        // The message took the activation, and the next way out needs the window active again.
        Window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    }
    EXPECT_FALSE(saved);
}

TEST_F(DatePicker, CalendarTurnsItsPagesAndWritesOnlyTheDayClicked)
{
    TFormCalendar& calendar = OpenCalendar("20240229");
    Click(calendar, "PreviousYear");
    // February 29 does not exist in 2023, so the day drops to 28.
    EXPECT_EQ(calendar.Date(), QDate(2023, 2, 28));
    Choose(calendar, "Month", 0);
    // Entry 0 was January, so going back a month also crosses into the year before.
    Click(calendar, "PreviousMonth");
    EXPECT_EQ(calendar.Date(), QDate(2022, 12, 1));
    EXPECT_EQ(Find<QLineEdit>(calendar, "Year").text(), "2022");
    // Entry 9 is 2017, nine years before the fixed year 2026. Typing 20 is not yet a full year and
    // must leave the date alone, while 2021 is taken.
    Choose(calendar, "Years", 9);
    Type(calendar, "Year", "20");
    EXPECT_EQ(calendar.Date(), QDate(2017, 12, 1));
    Type(calendar, "Year", "2021");
    // After all this paging the field still holds its old date. The click on a day below writes
    // the new one and closes the popup.
    EXPECT_EQ(Picker->AsYYYYMMDD(), "20240229");

    auto& grid = Find<TMonthGrid>(calendar, "ACalendar");
    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.DayBox({2021, 12, 5}).center());
    EXPECT_EQ(Picker->displayText(), "12/05/2021");
    EXPECT_TRUE(Picker->isModified());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(DatePicker, CalendarAnswersKeysAndQuickDates)
{
    // A stored date without a year opens in the current year. Down moves by a week, and Escape
    // drops the move, so the field keeps its four digits.
    EXPECT_EQ(OpenCalendar("0405").Date(), QDate(2026, 4, 5));
    Press(Qt::Key_Down);
    Press(Qt::Key_Escape);
    EXPECT_EQ(Picker->GetDateStr(), "0405");

    // An empty field opens on today, and a week after March 4 is March 11.
    OpenCalendar("");
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_EQ(Picker->AsString(), "03/11/2026");

    // Entry 2 gives March 3, the day before the fixed today.
    Choose(OpenCalendar(""), "QuickDates", 2);
    EXPECT_EQ(Picker->AsString(), "03/03/2026");
}

} // namespace
} // namespace harbane::test

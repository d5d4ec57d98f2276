// The dialog that asks which room, event or security code to search by.

#include "checkin/checkin/checkout/ui/frmCheckOutSearch.h"
#include "common/ui/theme/VXThemeStyle.h"
#include "tests/support/ui/TestWindows.h"

#include <QListWidget>
#include <QTest>

namespace harbane::test {
namespace {

using namespace checkin;

/// The colour at the empty end of a row, away from its text and its edges.
QColor RowColour(QListWidget& list, int row)
{
    const QRect rect = list.visualItemRect(list.item(row));
    return list.viewport()->grab().toImage().pixelColor(rect.right() - 8, rect.center().y());
}

TEST(ChooseCheckOutItem, NoRowLooksChosenUntilOneIsAndOKCanBePressed)
{
    TThemeStyle style({}, TThemeScope::OwnWindows);
    style.SetAppSkin(style.Options().DefaultIndex);
    TFormCheckOutChooseSearchItem form({{1, "", "Nursery"}, {2, "", "Toddlers"}}, nullptr);
    style.ApplyTo(&form);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto& list = Find<QListWidget>(form, "items");
    auto& ok = Find(form, "btnOK");

    // The keys start on the first row, which is not chosen by that.
    ASSERT_EQ(list.currentRow(), 0);
    EXPECT_FALSE(ok.isEnabled());
    EXPECT_EQ(RowColour(list, 0).name(), list.palette().color(QPalette::Base).name());

    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_TRUE(ok.isEnabled());
    EXPECT_EQ(form.SelectedRow(), 0);
    EXPECT_EQ(RowColour(list, 0).name(), list.palette().color(QPalette::Highlight).name());
}

} // namespace
} // namespace harbane::test

/*
 * Checks the paging by noting a text for each Changed signal, so the expected lists cover the
 * ranges as well as the number of signals.
 */
#include "common/text/VXListIterator.h"

#include "tests/support/Test.h"

namespace harbane::test {
namespace {

class ListIterator : public testing::Test
{
protected:
    ListIterator()
    {
        QObject::connect(&Pager, &TVXListIterator::Changed, [this] {
            Shown << QString("%1-%2 (%3)").arg(Pager.RangeStart()).arg(Pager.RangeEnd()).arg(Pager.RangeCount());
        });
    }

    // Sets both sizes before Initialize, which for a filled list shows the first page.
    void Start(int items)
    {
        Pager.SetTotalItems(items);
        Pager.SetPageSize(6);
        Pager.Initialize();
    }

    TVXListIterator Pager;
    QStringList Shown;
};

TEST_F(ListIterator, ThirteenPeopleAreEachShownOnce)
{
    Start(13);
    // There is no page before the first, so this signals nothing; neither does the third Next,
    // after page 3.
    Pager.Previous();
    for (int step = 0; step < 3; ++step)
        Pager.Next();
    EXPECT_EQ(Shown, (QStringList{"1-6 (6)", "7-12 (6)", "13-13 (1)"}));
}

TEST_F(ListIterator, NoPageLiesBeyondTheList)
{
    Start(12);
    // Twelve items make two full pages, so numbers above 2 must never produce an empty third page.
    Pager.GoPage(7);
    Pager.SetCurrentPage(3);
    Pager.SetCurrentPage(2);
    Pager.GoPage(0);
    EXPECT_EQ(Shown, (QStringList{"1-6 (6)", "7-12 (6)", "7-12 (6)", "1-6 (6)"}));
}

TEST_F(ListIterator, EmptiedListKeepsNothingOfTheLastOne)
{
    Start(13);
    Start(0);
    Pager.Last();
    EXPECT_EQ(Pager.CurrentPage(), 0);
    EXPECT_EQ(Pager.RangeCount(), 0);

    Pager.Reset();
    EXPECT_EQ(Shown, (QStringList{"1-6 (6)", "0-0 (0)"}));
}

} // namespace
} // namespace harbane::test

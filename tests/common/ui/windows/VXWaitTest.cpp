/*
 * Checks the busy window that TWaitSystem puts up during long work. The tests cover calls made
 * while no window exists, a second ShowWait after a cancelled one, steps taken while a timer is
 * due, and dialogs that open in the meantime. They drive a TWaitSystem and read the outcome from
 * the window that WaitDlg returns. Where a dialog blocks, its answer is queued with TUser before
 * the call that opens it.
 */
#include "common/ui/dialogs/VXWait.h"

#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "tests/support/ui/TestWindows.h"

#include <QThread>

namespace harbane::test {
namespace {

TEST(WaitWindow, NothingHappensBeforeItIsShownOrAfterItsOwnerHasGone)
{
    TWaitSystem wait;
    const auto useAll = [&wait] {
        wait.StepIt();
        wait.UpdateWait("A", "B");
        wait.UpdateWait("A", "B", "C", "D");
        wait.SetProgressMax(3);
        wait.SetProgressPos(2);
        wait.Show();
        wait.Hide();
        EXPECT_EQ(wait.WaitDlg(), nullptr);
    };
    useAll();
    {
        QWidget owner;
        // The window belongs to this owner and goes with it at the end of the block, after which
        // WaitDlg has to give null and not a dangling pointer.
        wait.ShowWait({.ParentForm = &owner});
    }
    useAll();
}

TEST(WaitWindow, ShowingItAgainLeavesNothingOfTheLastWork)
{
    TWaitSystem wait;
    wait.ShowWait({.TextLine2 = "Second", .AllowCancel = true});
    const TFormWait* window = wait.WaitDlg();
    EXPECT_THAT(TextOf(*window), HasText("Harbane is busy, please wait...\nSecond"));
    EXPECT_EQ(window->windowTitle(), "Please wait...");
    wait.UpdateWait("Caption", "Text", {}, "3 of 9");
    wait.StepIt(75);
    wait.StepIt();
    wait.Show();
    // From 0, StepIt(75) and a plain StepIt make 76, so the default step is 1.
    EXPECT_EQ(window->ProgressBar->value(), 76);
    Click(*window, "Cancel");
    EXPECT_TRUE(wait.Cancelled());
    wait.Hide();

    wait.ShowWait({.BarStyle = TWaitBarStyle::Hidden});
    // The same window is used again, so the pointer taken above still holds.
    EXPECT_EQ(wait.WaitDlg(), window);
    EXPECT_FALSE(wait.Cancelled());
    EXPECT_EQ(window->ProgressBar->value(), 0);
    EXPECT_FALSE(window->ProgressBar->isVisible());
    EXPECT_EQ(TextOf(*window).simplified(), "Please wait... Harbane is busy, please wait...");
}

TEST(WaitWindow, StepsMoveTheBarButLetNoTimerIntoTheWork)
{
    TWaitSystem wait;
    QTimer timeOut;
    timeOut.callOnTimeout([] { ADD_FAILURE() << "A timer fired in the middle of the work."; });
    // With an interval of 0 the timer is due at once, so a step that handled timer events would
    // set it off.
    timeOut.start(0);

    const TWaitScope scope(wait, {.ProgressMax = 1000});
    for (int row = 0; row < 100; ++row) {
        wait.StepIt();
        QThread::msleep(1);
    }
    EXPECT_GT(wait.WaitDlg()->ProgressBar->value(), 0);
}

TEST(WaitWindow, StepsAsideForADialogAndStaysAwayAfterAFailure)
{
    TWaitSystem wait;
    wait.ShowWait();
    TUser user;
    const auto answerWithoutWaitWindow = [&wait](QWidget& window) {
        EXPECT_EQ(window.objectName(), "TaskDialog");
        EXPECT_FALSE(wait.WaitDlg()->isVisible());
        Click(window, "OK");
    };

    user.AtNextWindow(answerWithoutWaitWindow);
    ShowPlainMessage("Meanwhile");
    EXPECT_TRUE(wait.WaitDlg()->isVisible());

    user.AtNextWindow(answerWithoutWaitWindow);
    // RunAction shows the error as a dialog, and this time the wait window does not return
    // afterwards.
    RunAction(nullptr, [] { throw EError("Failed"); });
    EXPECT_FALSE(wait.WaitDlg()->isVisible());
}

} // namespace
} // namespace harbane::test

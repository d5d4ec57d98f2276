/*
 * Runs the message dialogs, input boxes and popup panels with a scripted user. Because a modal
 * dialog blocks its caller, the user's steps are queued first and the dialog is opened afterwards,
 * so the steps run inside the call whose result is then checked. In the task dialogs, buttons
 * count from 100 in the order shown, and a dialog closed without a button gives 2.
 */
#include "common/ui/dialogs/VXMessageDlgs.h"

#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXInputBox.h"
#include "common/ui/dialogs/VXMetroMessageDialog.h"
#include "common/ui/dialogs/VXPopMessageBox.h"
#include "tests/support/ui/TestWindows.h"

#include <QTest>

namespace harbane::test {
namespace {

using enum TTaskDialogIcon;

// The key goes to the widget with the focus, as a real one would, and to the window only if
// nothing has it.
void PressEscape(QWidget& window)
{
    QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_Escape);
}

TEST(Messages, ButtonsAreNumberedInOrderAndEnterTakesTheDefault)
{
    // Each case lists the buttons in the order shown and the number that Enter gives. Empty
    // captions are skipped before numbering, so "B" is 101 although it is the third caption
    // passed. A default of 101 with a single button falls back to 100, and No comes before Cancel
    // whichever way the flags are combined.
    const struct
    {
        std::function<int()> Show;
        QStringList Buttons;
        int Default;
    } cases[] = {
        {[] { return TaskMessage("T", "I", "C", {}, tiInformation, nullptr); }, {"OK"}, 100},
        {[] { return TaskDialogTwoButtons("T", "I", "C", {}, "Close", tiBlank, nullptr, 101); }, {"Close"}, 100},
        {[] { return TaskDialogThreeButtons("T", "I", "C", "A", {}, "B", tiBlank, nullptr, 101); }, {"A", "B"}, 101},
        {[] { return MessageDialog("T", "I", "C", tiError, TMessageButton::Cancel | TMessageButton::No, nullptr); },
         {"No", "Cancel"},
         101},
        {[] { return InfoMessage("T", "I", "C", "D", nullptr); }, {"OK"}, 100},
        {[] { return ConfirmYesNo("T", "I", "C", nullptr); }, {"Yes", "No"}, 101},
        {[] { return ConfirmThreeWay("T", "I", "C", nullptr, "A", "B", "D"); }, {"A", "B", "D"}, 101},
        {[] { return ConfirmCheckOut("T", "I", "C"); }, {"Continue and Check Out", "Cancel Check Out"}, 100},
    };
    for (const auto& [show, buttons, byEnter] : cases) {
        SCOPED_TRACE(buttons.join(", ").toStdString());
        TUser user;
        for (int index = 0; index < buttons.size(); ++index) {
            user.Answers("I", buttons[index]);
            EXPECT_EQ(show(), 100 + index);
        }
        user.AtNextWindow([](QWidget& window) { TypeKeys(window, "\n"); });
        EXPECT_EQ(show(), byEnter);

        // Escape must leave the dialog open, so that only a deliberate closing of the window gives
        // 2.
        user.AtNextWindow([](QWidget& window) {
            PressEscape(window);
            EXPECT_TRUE(window.isVisible());
            window.close();
        });
        EXPECT_EQ(show(), 2);
    }
}

TEST(Messages, TypedConfirmationCountsOnlyAfterOK)
{
    // An empty field confirmed with Enter gives "No", and text that was typed but then left with
    // Escape gives "CANCEL", so the caller never gets an unconfirmed "yes".
    const auto ask = [] { return InputTaskDialog("T", "I", "C", {}, nullptr); };
    TUser user;
    user.AtNextWindow([](QWidget& window) { TypeKeys(window, "\n"); });
    EXPECT_EQ(ask(), "No");
    user.AtNextWindow([](QWidget& window) { TypeKeys(window, "yes\n"); });
    EXPECT_EQ(ask(), "yes");
    user.AtNextWindow([](QWidget& window) {
        TypeKeys(window, "yes");
        PressEscape(window);
    });
    EXPECT_EQ(ask(), "CANCEL");
}

TEST(Messages, FieldAndCheckBoxComeBackWhicheverButtonCloses)
{
    TUser user;
    user.AtNextWindow([](QWidget& window) {
        Type(window, "edInput", "edited");
        Click(window, "Never again");
        Click(window, "Cancel");
    });
    // Cancel is the second button, hence 101. The text and the check mark come back with it, so a
    // caller must look at Button before using them.
    const auto answer =
        ShowTaskDialog({.Buttons = {"Go", "Cancel"}, .InputText = "old", .VerifyText = "Never again"}, nullptr);
    EXPECT_EQ(answer.Button, 101);
    EXPECT_EQ(answer.InputText, "edited");
    EXPECT_TRUE(answer.VerifyChecked);
}

TEST(Messages, DetailsUnfoldAndTheDialogGrowsAndShrinksWithThem)
{
    TUser user;
    user.AtNextWindow([](QWidget& window) {
        const int folded = window.height();
        EXPECT_FALSE(Find(window, "edDetails").isVisible());
        Click(window, "Show details");
        EXPECT_TRUE(Find(window, "edDetails").isVisible());
        EXPECT_GT(window.height(), folded + 100);
        Click(window, "Hide details");
        // Exactly the old height is expected, so folding and unfolding cannot make the dialog
        // creep.
        EXPECT_EQ(window.height(), folded);
        Click(window, "OK");
    });
    InfoMessage("T", "I", "C", "The details", nullptr);
}

TEST(Messages, EndlessTextScrollsAndLeavesTheButtonOnTheScreen)
{
    TUser user;
    user.AtNextWindow([](QWidget& window) {
        EXPECT_TRUE(window.screen()->availableGeometry().contains(window.geometry()));
        EXPECT_EQ(Find<QLabel>(window, "lbContent").textFormat(), Qt::PlainText);
        Click(window, "OK");
    });
    // 300 lines are too tall for the screen and the word of 400 letters cannot be wrapped at a
    // space, so both directions are tried.
    InfoMessage("T", "I", QString("<b>Ann</b>\n").repeated(300) + QString(400, 'x'), {}, nullptr);
}

TEST(Messages, OwnerThatIsDestroyedMeanwhileCancels)
{
    auto owner = std::make_unique<QWidget>();
    owner->show();
    TUser user;
    // The owner dies while the dialog is still running its loop. The call must return and give the
    // same 2 as a closed window.
    user.AtNextWindow([&](QWidget&) { owner.reset(); });
    EXPECT_EQ(ConfirmYesNo("T", "I", "C", owner.get()), 2);
}

TEST(FlatMessage, OnlyAClickOnYesIsYes)
{
    TUser user;
    user.AtNextWindow([](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), "Main");
        EXPECT_FALSE(Find(window, "ButtonNo").isVisible());
        // Space and Enter would normally press a focused button; here neither may close the
        // message.
        TypeKeys(window, "12 34\n");
        EXPECT_TRUE(window.isVisible());
        Click(window, "OK");
    });
    EXPECT_EQ(TMetroMessage().MetroMessageDialog("Main", "Sub", "OK"), 100);
    user.Answers("Main", "No");
    EXPECT_EQ(TMetroMessage().MetroMessageDialog("Main", "Sub", "Yes", "No"), 101);
    // Closing this message counts as No, 101, and not as the 2 of the task dialogs.
    user.AtNextWindow([](QWidget& window) { window.close(); });
    EXPECT_EQ(TMetroMessage().MetroMessageDialog("Main", "Sub", "Yes", "No"), 101);
}

TEST(InputForm, BlankCannotBeSavedAndTheAnswerIsTrimmedAndLimited)
{
    TUser user;
    user.AtNextWindow([](QWidget& window) {
        TypeKeys(window, "  \n");
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(Find(window, "btnSave").isEnabled());
        Click(window, "cbxOption");
        // The limit of 6 applies before trimming: " Nuts and more" becomes " Nuts " and then
        // "Nuts". The other order would give "Nuts a".
        Type(window, "edValue", " Nuts and more");
        Click(window, "Save");
    });
    const auto answer = InputBoxWithOption("C", "P", {}, "Active", false, nullptr, 6);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Value, "Nuts");
    EXPECT_TRUE(answer->OptionChecked);

    user.AtNextWindow(PressEscape);
    EXPECT_FALSE(InputBox("C", "P", "Default", nullptr));
    user.AtNextWindow([](QWidget& window) { TypeKeys(window, "\n"); });
    // The limit holds for typing only: a stored value of 15 characters comes back whole when it is
    // merely confirmed.
    EXPECT_EQ(InputBoxMaxLength("C", "P", "Stored and long", nullptr, 6), "Stored and long");
}

TEST(PopupPanel, StaysOnTheScreenAndASecondClosesTheFirst)
{
    QWidget control;
    const QRect screen = control.screen()->availableGeometry();
    // The control sits in the lower right corner, where a panel beside it would leave the screen
    // unless it is moved back.
    control.setGeometry(QRect(screen.bottomRight() - QPoint(40, 40), QSize(30, 30)));
    control.show();
    // No TVXPopMessageBox exists yet, so the call shows nothing.
    ShowPopMessage(&control, TIconImageType::iconInfo, "Too early", "Text");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    const TVXPopMessageBox box;
    ShowPopMessage(&control, TIconImageType::iconInfo, "First", "Text");
    // A QPointer turns null when the panel is deleted, so the later check accepts a first panel
    // that is either hidden or gone.
    const QPointer first = QApplication::activePopupWidget();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->geometry().bottomRight(), screen.bottomRight() - QPoint(0, 30));

    ShowPopMessage(&control, TIconImageType::iconHelp, "Second", "Text");
    EXPECT_FALSE(first && first->isVisible());
    EXPECT_THAT(TextOf(*QApplication::activePopupWidget()), HasText("Second"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

} // namespace
} // namespace harbane::test

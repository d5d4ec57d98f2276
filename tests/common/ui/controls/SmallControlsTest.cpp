/*
 * Drives small controls through the clipboard, actions, timers and setters, then checks what they
 * report or paint. Where the look matters, a widget is grabbed into an image and its pixels are
 * compared, so the widget sizes and sample points belong together. Each test builds its own
 * controls, but the clipboard and the time set by SetNow lie outside them.
 */
#include "common/ui/VXIcons.h"
#include "common/ui/controls/VXCircularProgress.h"
#include "common/ui/controls/VXDigitalClock.h"
#include "common/ui/controls/VXImage.h"
#include "common/ui/controls/VXPasswordEdit.h"
#include "common/ui/controls/VXPopHint.h"
#include "tests/support/ui/TestWindows.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

namespace harbane::test {
namespace {

TEST(PasswordEdit, RatingFollowsChangesThatNoKeyMade)
{
    TPasswordEdit password;
    QList<bool> ratings;
    // The rating is read inside the signal, so it must already be up to date when PasswordChange
    // is emitted.
    QObject::connect(&password, &TPasswordEdit::PasswordChange, [&] { ratings << password.PasswordGood(); });

    QApplication::clipboard()->setText("abc123");
    password.Edit()->paste();
    // Cutting "123" leaves "abc", which is rated bad. The exact list of four also fails if one
    // change signals twice.
    password.Edit()->setSelection(3, 3);
    password.Edit()->cut();
    password.SetText("abc123");
    password.Clear();
    EXPECT_EQ(ratings, (QList{true, false, true, false}));
}

TEST(PasswordEdit, OnlyTheEyeRevealsThePassword)
{
    TPasswordEdit password;
    password.SetText("abc123");
    // Each round checks before it triggers the action, so the states seen are hidden, revealed and
    // hidden again.
    for (const bool revealed : {false, true, false}) {
        EXPECT_EQ(password.Edit()->displayText() == "abc123", revealed);
        password.Edit()->actions().first()->trigger();
    }
}

TEST(CircularProgress, PositionStaysInItsRange)
{
    TVXCircularProgress ring;
    ring.SetMax(40);
    ring.SetPosition(20);
    // 41 exceeds the maximum of 40 and is dropped, not clamped: 6 segments still match 20 of 40.
    ring.SetPosition(41);
    EXPECT_EQ(ring.ProgressSegments(), 6);
    ring.StepBy(15);
    ring.StepIt();
    EXPECT_EQ(ring.Position(), 40);
    // A maximum of 0 leaves nothing to divide by, and the ring then counts as full.
    ring.SetMax(0);
    EXPECT_EQ(ring.ProgressSegments(), 12);
}

TEST(CircularProgress, SecondTurnUncoversTheProgressClockwise)
{
    TVXCircularProgress ring;
    ring.SetPosition(25);
    ring.SetInterval(std::chrono::milliseconds(1));
    int moves = 0;
    // Disabling the ring at its 18th move stops it there, so the picture is taken in a fixed
    // state, 6 moves into the second turn of 12 segments.
    QObject::connect(&ring, &TVXCircularProgress::ProgressUpdate, [&] { ring.setEnabled(++moves < 18); });
    ring.show();
    ASSERT_TRUE(WaitUntil([&] { return moves == 18; }));

    const QImage shown = ring.grab().toImage();
    const TProgressAppearance& colors = ring.Appearance();
    EXPECT_EQ(shown.pixelColor(34, 6), colors.ProgressSegmentColor);
    EXPECT_EQ(shown.pixelColor(53, 34), colors.InActiveSegmentColor);
    EXPECT_EQ(shown.pixelColor(25, 53), colors.TransitionSegmentColor);
    EXPECT_EQ(shown.pixelColor(6, 25), colors.ActiveSegmentColor);
}

TEST(DigitalClock, ShowsSecondsOnceEnabled)
{
    SetNow("2026-03-04 21:05");
    TVXDigitalClock clock;
    clock.setLocale({QLocale::English, QLocale::UnitedStates});
    clock.SetFormat("c");
    // simplified() turns any run of white space into one plain space, so the kind of space the
    // locale puts before PM does not matter.
    EXPECT_EQ(clock.Text().simplified(), "3/4/2026 9:05:00 PM");

    const QImage blank = clock.grab().toImage();
    // While the clock is disabled its picture must not follow the time, even though Text() already
    // works.
    SetNow("2026-03-04 21:06");
    EXPECT_EQ(clock.grab().toImage(), blank);
    clock.setEnabled(true);
    EXPECT_NE(clock.grab().toImage(), blank);
}

TEST(Icons, InAListTakeTheColourOfItsTextNotOfItsButtons)
{
    QListWidget list;
    QPalette palette = list.palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    // Button text has the colour of the field here, so an icon drawn in it would vanish and leave
    // no dark pixels to count.
    palette.setColor(QPalette::ButtonText, Qt::white);
    list.setPalette(palette);
    list.setIconSize({32, 32});
    new QListWidgetItem(Icon("square-fill"), {}, &list);
    list.resize(200, 100);
    list.show();

    const QImage shown = list.viewport()->grab().toImage();
    const QRect icon = list.visualItemRect(list.item(0));
    int dark = 0;
    for (int x = icon.left(); x < icon.left() + 32; ++x)
        dark += qGray(shown.pixel(x, icon.center().y())) < 64;
    EXPECT_GT(dark, 16) << "the icon is drawn in the text's black on the white field";
}

TEST(Icons, OnAButtonTakeTheButtonsColoursNotTheProgramsOnes)
{
    // As in a library's window that has a dark theme of its own in a light program.
    QToolButton button;
    QPalette dark = button.palette();
    dark.setColor(QPalette::Button, Qt::black);
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::ButtonText, Qt::white);
    button.setPalette(dark);
    button.setAutoRaise(true);
    button.setIconSize({32, 32});
    button.setIcon(Icon("square-fill"));
    button.resize(48, 48);
    button.show();
    // The program's own button text must be dark, or a bright pixel would not prove that the
    // button's palette was used.
    ASSERT_LT(qGray(QApplication::palette().color(QPalette::ButtonText).rgb()), 64);

    const QImage shown = button.grab().toImage();
    EXPECT_GT(qGray(shown.pixel(shown.rect().center())), 192) << "the icon is drawn in the button's white";
}

TEST(PopHint, ClosedHintIsGoneForGoodAndNothingElseFails)
{
    QWidget control;
    control.show();
    TVXPopHintSystem hints;
    ASSERT_TRUE(hints.PopHint());
    hints.PopHint()->ShowHint("Title", "<b>Plain</b> text", &control);
    EXPECT_TRUE(hints.HintShowing());
    EXPECT_TRUE(TextOf(*hints.PopHint()).contains("<b>Plain</b> text"));
    hints.HideHint();
    EXPECT_FALSE(hints.HintShowing());

    hints.PopHint()->ShowHint({}, "Again");
    hints.HintClose();
    EXPECT_FALSE(hints.PopHint());
    EXPECT_FALSE(hints.HintShowing());
    // Both calls must do nothing once the hint has been closed and PopHint() gives null.
    hints.HideHint();
    hints.HintClose();
}

TEST(Image, LiesWhereItsOptionsSay)
{
    // The box is 100 by 100. Proportional alone shrinks 400x200 to 100x50 but leaves 40x20 as it
    // is; with Stretch it also enlarges 40x20 to 100x50, and Center then puts it at (100 - 50) / 2
    // = 25 from the top.
    const struct
    {
        TVXImage::TOptions Options;
        QSize Picture;
        QRect Box;
    } cases[] = {
        {{.Center = true}, {40, 20}, {30, 40, 40, 20}},
        {{.Stretch = true}, {40, 20}, {0, 0, 100, 100}},
        {{.Proportional = true}, {40, 20}, {0, 0, 40, 20}},
        {{.Proportional = true}, {400, 200}, {0, 0, 100, 50}},
        {{.Center = true, .Stretch = true, .Proportional = true}, {40, 20}, {0, 25, 100, 50}},
    };
    for (const auto& expected : cases) {
        TVXImage image;
        image.resize(100, 100);
        image.SetOptions(expected.Options);
        image.SetPicture(QImage(expected.Picture, QImage::Format_RGB32));
        EXPECT_EQ(image.PictureBox(), expected.Box);
    }
}

} // namespace
} // namespace harbane::test

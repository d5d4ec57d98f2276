/*
 * Drives the on-screen keyboard in a real window and reads the effect from the line edits above
 * it. Click, Hold and Fingers send mouse or touch events to the window at the point that At finds
 * for a key, going by what the key shows at that moment. The keyboard passes the keys on to the
 * widget with the focus, so SetUp must activate the window and focus Edit before a test starts.
 * Each test gets a new window, and several of them delete the keyboard, interrupt it or replace
 * its layout halfway.
 */
#include "common/ui/keyboard/VXTouchKeyboard.h"

#include "tests/support/Test.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace harbane {
namespace {

/// Notes the keys that reach it, as "+A" going down and "-A" coming up.
class TNotingEdit : public QLineEdit
{
public:
    // Clearing the field's text leaves this list alone, so a test that types several times looks
    // at its end.
    QStringList Keys;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Noted before the field acts on the key, because the field's signals may run code that
        // opens a dialog or deletes the keyboard.
        Keys << '+' + QKeySequence(event->key()).toString();
        QLineEdit::keyPressEvent(event);
    }

    void keyReleaseEvent(QKeyEvent* event) override { Keys << '-' + QKeySequence(event->key()).toString(); }
};

class TouchKeyboard : public testing::Test
{
protected:
    void SetUp() override
    {
        auto* column = new QVBoxLayout(&Window);
        for (QWidget* widget : std::initializer_list<QWidget*>{Edit, Second, Keyboard})
            column->addWidget(widget);
        // Qt searches from the clicked widget upwards for one that takes the focus. If the
        // keyboard let that happen, a click on a key would move the focus from Edit to this
        // window, which the focus checks would notice.
        Window.setFocusPolicy(Qt::ClickFocus); // as a scroll area around the keyboard would have
        Window.show();
        Window.activateWindow();
        // A widget gets the keyboard focus only in an active window. A failure here keeps the test
        // body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
        Edit->setFocus();
    }

    /// The middle of the key with this caption or picture, in the window.
    QPoint At(const QString& key) const
    {
        // The position in this list is the picture's number, so 3 gives "Backspace". A number
        // outside 0 to 8 falls back to the caption, as for a key without a picture. Enter appears
        // twice because two pictures stand for it.
        const QStringList pictures{"Tab", "Shift", "Enter", "Backspace", "Up", "Down", "Left", "Right", "Enter"};
        for (const TKeyFace& face : Keyboard->Faces()) {
            if (pictures.value(static_cast<int>(face.Image), face.Caption) == key)
                return Keyboard->mapToParent(face.Rect.center());
        }
        // The test goes on after this failure, with a null point that stands for the window's
        // corner.
        ADD_FAILURE() << "No key shows " << qPrintable(key);
        return {};
    }

    void Click(const QString& keys)
    {
        // The place is looked up anew for each key, after the click before it has taken effect.
        // That is why "Shift A" works: "A" is not shown until Shift is latched. The space bar's
        // caption is a blank, which the split would lose, hence the word "Space".
        for (const QString& key : keys.split(' '))
            QTest::mouseClick(Window.windowHandle(), Qt::LeftButton, {}, At(key == "Space" ? " " : key));
    }

    // Leaves the button down, so the test has to release it.
    void Hold(const QString& key) { QTest::mousePress(Window.windowHandle(), Qt::LeftButton, {}, At(key)); }

    // The returned sequence sends its events when it is destroyed, at the end of the caller's
    // statement, so each statement is one touch event. The device is made once and shared by the
    // tests.
    QTest::QTouchEventSequence Fingers()
    {
        static QPointingDevice* screen = QTest::createTouchDevice();
        return QTest::touchEvent(Window.windowHandle(), screen);
    }

    QWidget Window;
    TNotingEdit* Edit = new TNotingEdit;
    QLineEdit* Second = new QLineEdit;
    // The window's layout makes Window the parent of both fields and the keyboard, and Window
    // deletes them. This pointer turns null when a test deletes the keyboard earlier.
    QPointer<TVXTouchKeyboard> Keyboard = new TVXTouchKeyboard;
};

TEST_F(TouchKeyboard, TypesWhatItsKeysShow)
{
    // In the fifth case "ab" is typed, Shift and Left select the "b", and "c" replaces it: "ac".
    // Ctrl+A and Ctrl+C copy that, Right drops the selection and Ctrl+V makes "acac". An accent
    // waits for the next key: it joins an "e", stands in front of an "x", and is dropped by
    // Backspace, which then leaves the "a" before it alone.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"us", "Shift A n n Shift @ 1", "Ann@1"},
        {"us", "Shift Shift a", "a"},
        {"us", "Caps A 1 Shift b C Caps d", "A1bCd"},
        {"us", "a b c Left Left Del Right Backspace", "a"},
        {"us", "a b Shift Left c Ctrl a Ctrl c Right Ctrl v", "acac"},
        {"ru", "ж Ctrl ф я", "я"},
        {"de", "ü Caps Ü Caps AltGr @ q <", "üÜ@q<"},
        {"de", "´ e ´ Shift E Shift ` a ^ Space", "éÉà^"},
        {"de", "´ x e", "´xe"},
        {"de", "a ´ Backspace e", "ae"},
        {"be", "AltGr @ Alt AltGr Alt AltGr a", "@a"},
    };
    for (const auto& [system, keys, text] : cases) {
        // One keyboard serves every case, so each list of keys ends with its latches off: Caps,
        // for instance, is clicked twice where it is used.
        Edit->clear();
        Keyboard->SetKeymap(TKeymap::Named(system));
        Click(keys);
        EXPECT_EQ(Edit->text(), text) << keys;
        EXPECT_TRUE(Edit->hasFocus());
    }
}

TEST_F(TouchKeyboard, UnreadableInputLanguageIsLoggedAndCountsAsUS)
{
    // Nothing in this test provokes the message; the fixture's keyboard has logged it by now.
    EXPECT_THAT(test::ErrorLog(), test::HasText("Error retrieving locale information"));
    EXPECT_EQ(Keyboard->KeyboardName(), "Standard101");

    Keyboard->SetLayout("Piano");
    // Clicks the keyboard itself, since an unknown layout has no key for At to find.
    QTest::mouseClick(Keyboard, Qt::LeftButton);
    EXPECT_TRUE(Keyboard->Faces().empty());
    EXPECT_EQ(Edit->text(), "");
}

TEST_F(TouchKeyboard, SendsKeysAsARealKeyboardWould)
{
    Click("Shift A Fn F1 F12 Fn Up Esc");
    // A latched Shift goes down at its own click and comes up after the next key has come up. Fn
    // sends nothing itself and stays on for both F1 and F12, until its second click.
    EXPECT_EQ(Edit->Keys.join(' '), "+Shift +A -A -Shift +F1 -F1 +F12 -F12 +Up -Up +Esc -Esc");

    const QSignalSpy entered(Second, &QLineEdit::returnPressed);
    // With room for two characters, the "c" reaches the field but is not taken.
    Second->setMaxLength(2);
    Click("Tab a b c Enter Shift Tab");
    EXPECT_EQ(Second->text(), "ab");
    EXPECT_EQ(entered.count(), 1);
    EXPECT_TRUE(Edit->hasFocus());

    const QSignalSpy shortcut(new QShortcut(QKeySequence("Alt+S"), &Window), &QShortcut::activated);
    Click("Alt s");
    // The shortcut takes the "s", so the field still holds the "A" from the first clicks.
    EXPECT_EQ(shortcut.count(), 1);
    EXPECT_EQ(Edit->text(), "A");
}

TEST_F(TouchKeyboard, FingersTapSlideAndHoldShift)
{
    Fingers().press(0, At("a"));
    Fingers().release(0, At("a"));
    EXPECT_EQ(Edit->text(), "a");

    Fingers().press(0, At("s"));
    // Sliding over Caps must not switch it on, or the key under the finger would show "F" and not
    // "f". The key where the finger lifts is the one typed.
    Fingers().move(0, At("Caps"));
    Fingers().move(0, At("f"));
    Fingers().release(0, At("f"));
    EXPECT_EQ(Edit->text(), "af");

    Fingers().press(0, At("Shift"));
    for (const char* key : {"B", "C"}) {
        // The first finger is named again in each event, as stationary, to keep Shift held. A held
        // Shift covers both letters, where a latched one would end after the first.
        Fingers().stationary(0).press(1, At(key));
        Fingers().stationary(0).release(1, At(key));
    }
    Fingers().release(0, At("Shift"));
    Click("d");
    EXPECT_EQ(Edit->text(), "afBCd");

    Fingers().press(0, At("x"));
    Fingers().move(0, Second->geometry().center());
    Fingers().release(0, Second->geometry().center());
    EXPECT_EQ(Edit->text(), "afBCd");
    EXPECT_TRUE(Edit->hasFocus());
}

TEST_F(TouchKeyboard, NothingStaysHeldOrLatchedAfterAnInterruption)
{
    // Short times let several repeats arrive soon.
    Keyboard->SetRepeatDelay(10);
    Keyboard->SetRepeatRate(5);
    const std::function<void()> interruptions[] = {
        [&] { Keyboard->setEnabled(false); },
        [&] { Keyboard->hide(); },
        [&] { Keyboard->SetLayout("NumPad"); },
        [&] {
            QTest::mouseMove(Window.windowHandle(), {1, 1});
        },
    };
    for (const auto& interrupt : interruptions) {
        Edit->clear();
        Click("Shift");
        Hold("A");
        ASSERT_TRUE(QTest::qWaitFor([&] { return Edit->text().startsWith("AAA"); }));
        interrupt();
        // The letter comes up before Shift, whichever way the keyboard was interrupted.
        EXPECT_EQ(Edit->Keys.last(2), QStringList({"-A", "-Shift"}));

        const QString typed = Edit->text();
        // Undoes each kind of interruption; the calls that do not apply change nothing needed
        // here.
        Keyboard->setEnabled(true);
        Keyboard->show();
        Keyboard->SetLayout("Standard");
        // Long enough for a key that was still repeating to add text. Finding "a" in small letters
        // afterwards shows that Shift is off as well.
        QTest::qWait(40);
        QTest::mouseRelease(Window.windowHandle(), Qt::LeftButton, {}, At("a"));
        EXPECT_EQ(Edit->text(), typed);
    }
}

TEST_F(TouchKeyboard, HeldEnterOpensOneDialogOnly)
{
    Keyboard->SetRepeatDelay(10);
    Keyboard->SetRepeatRate(5);
    int dialogs = 0;
    QObject::connect(Edit, &QLineEdit::returnPressed, [&] {
        ++dialogs;
        QDialog dialog(&Window);
        QTimer::singleShot(40, &dialog, &QDialog::accept);
        // Runs an event loop inside the key's own handler, where the keyboard's timer could send
        // Enter again and open a second dialog. The test holds Enter for 150 ms, well past the 40
        // ms after which the dialog closes.
        dialog.exec();
    });
    Hold("Enter");
    QTest::qWait(150);
    QTest::mouseRelease(Window.windowHandle(), Qt::LeftButton, {}, At("Enter"));
    EXPECT_EQ(dialogs, 1);
}

TEST_F(TouchKeyboard, SurvivesAKeyThatDeletesIt)
{
    Keyboard->SetLayout("NumPad");
    // The keyboard is deleted while it is still sending the key, so it must not use its own
    // members once the key has been delivered.
    QObject::connect(Edit, &QLineEdit::returnPressed, [&] { delete Keyboard; });
    Click("Enter");
    EXPECT_TRUE(Keyboard.isNull());
}

TEST_F(TouchKeyboard, DeletedWithShiftLatchedItSendsTheKeyUp)
{
    Click("Shift");
    delete Keyboard;
    EXPECT_EQ(Edit->Keys, QStringList({"+Shift", "-Shift"}));
}

TEST_F(TouchKeyboard, WindowMayBeDeletedWithShiftLatched)
{
    auto form = std::make_unique<QWidget>();
    // Worked out while the keyboard still sits in Window, because At gives window coordinates.
    const QPoint shift = Keyboard->mapFromParent(At("Shift"));
    Keyboard->setParent(form.get());
    form->show();
    QTest::mouseClick(Keyboard, Qt::LeftButton, {}, shift);
    // Called for its check alone: it fails the test if Shift did not latch.
    At("A");

    form.reset();
    EXPECT_TRUE(Keyboard.isNull());
}

TEST_F(TouchKeyboard, PadTypesAndReportsItsKeysUnderTheirNewCaptions)
{
    const QSignalSpy clicks(Keyboard, &TVXTouchKeyboard::KeyClicked);
    Click("1 Backspace");
    Keyboard->SetLayout("NumPad");
    Keyboard->CaptionOverrides().SetCaption("Backspace", "Clear");
    Keyboard->CaptionOverrides().SetCaption("Enter", "Cancel", "en-US");
    // Set after the caption for en-US and still does not replace it, since the one for the
    // language takes precedence.
    Keyboard->CaptionOverrides().SetCaption("Enter", "Any language");
    Keyboard->Redraw();

    Click("0 9 / * - + . 4 Clear Cancel");
    EXPECT_EQ(Edit->text(), "09/*-+.");
    // Digits report themselves, Clear reports 10 and Cancel 11, while the signs report nothing.
    // The first two clicks leave no trace because they were made on the standard layout.
    EXPECT_EQ(clicks, (QList<QVariantList>{{0}, {9}, {4}, {10}, {11}}));
}

TEST_F(TouchKeyboard, CaptionsThatTheFormGivesShareOneSize)
{
    Keyboard->SetLayout("NumPad");
    Keyboard->setFixedSize(240, 280);
    // On white keys, dark pixels can come from the caption alone.
    Keyboard->SetKeyboardColors({.BkStartColors1 = Qt::white, .BkEndColors1 = Qt::white});
    Keyboard->CaptionOverrides().SetCaption("Backspace", "Clear");
    Keyboard->CaptionOverrides().SetCaption("Enter", "Cancel");
    Keyboard->Redraw();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Keyboard->size() == QSize(240, 280); }));

    // Both words reach from the top of their "l" to the foot of their "C".
    const auto inkHeight = [&](const QString& caption) {
        const auto face = std::ranges::find(Keyboard->Faces(), caption, &TKeyFace::Caption);
        // The inset of four pixels keeps the key's border out of the count.
        const QImage key = Keyboard->grab(face->Rect.adjusted(4, 4, -4, -4)).toImage();
        int rows = 0;
        for (int y = 0; y < key.height(); ++y) {
            bool inked = false;
            for (int x = 0; x < key.width() && !inked; ++x)
                inked = key.pixelColor(x, y).lightness() < 128;
            rows += inked;
        }
        return rows;
    };
    // Rules out two equal heights that come from captions too small to see or missing.
    EXPECT_GT(inkHeight("Clear"), 8);
    EXPECT_EQ(inkHeight("Clear"), inkHeight("Cancel"));
}

TEST_F(TouchKeyboard, EachStateHasItsColours)
{
    Keyboard->SetKeyboardColors({.BkStartColors1 = Qt::white,
                                 .BkStartColors2 = Qt::blue,
                                 .BkStartColors3 = Qt::gray,
                                 .BkEndColors1 = Qt::white,
                                 .BkEndColors2 = Qt::blue,
                                 .BkEndColors3 = Qt::gray});
    const auto spaceBar = [&] { return Window.grab().toImage().pixelColor(At(" ")); };
    Click("Space");
    EXPECT_EQ(spaceBar(), Qt::blue);
    // The pressed colour outlasts the click for a moment, so the test waits for the normal one.
    EXPECT_TRUE(QTest::qWaitFor([&] { return spaceBar() == Qt::white; }));

    Keyboard->setEnabled(false);
    Click("a");
    EXPECT_EQ(spaceBar(), Qt::gray);
    EXPECT_EQ(Edit->text(), " ");
}

TEST_F(TouchKeyboard, WhiteCaptionsTurnBlackOnPaleKeys)
{
    const QColor pale(159, 159, 159);
    Keyboard->SetKeyboardColors({.BkStartColors1 = pale, .BkEndColors1 = pale, .TextColors1 = Qt::white});
    // One key shows a letter and the other a picture, and both must turn dark.
    for (const QString key : {"m", "Backspace"}) {
        const QImage middle = Window.grab({At(key) - QPoint(12, 12), QSize(24, 24)}).toImage();
        int darkest = 255;
        // A single index walks the square row by row: 25 gives x 1 and y 1. The key itself has a
        // lightness of 159, so a value below 64 must come from what is drawn on it.
        for (int pixel = 0; pixel < 24 * 24; ++pixel)
            darkest = std::min(darkest, middle.pixelColor(pixel % 24, pixel / 24).lightness());
        EXPECT_LT(darkest, 64) << qPrintable(key);
    }
}

} // namespace
} // namespace harbane

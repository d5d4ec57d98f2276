/*
 * Tests the flat kiosk and metro controls with clicks, keys, touches and the key bursts of a
 * barcode scanner. The FlatControls fixture puts one of each kind into a window and writes every
 * click into a shared list, so a test compares the whole sequence and notices surplus clicks as
 * well as missing ones. The tests after it work on single controls without that window and check
 * painting, text wrapping, block placement and picture loading.
 */
#include "common/text/VXPictures.h"
#include "common/ui/VXLayout.h"
#include "common/ui/controls/VXKioskButton.h"
#include "common/ui/controls/VXKioskCheckOutCard.h"
#include "common/ui/controls/VXMetroButton.h"
#include "common/ui/controls/VXMetroSwitch.h"
#include "common/ui/controls/VXPainting.h"
#include "tests/support/ui/TestWindows.h"

#include <QLineEdit>
#include <QTest>

namespace harbane::test {
namespace {

class FlatControls : public testing::Test
{
protected:
    FlatControls()
    {
        // The order here is also the Tab order, and the card comes first so that it gets the focus
        // when the window opens.
        SetContent(&Window, Column{Card, Event, Badge, Kiosk, Switch, Flat, Field});
        Event->SetToggleCheckedOnClick(true);
        Badge->SetToggleCheckedOnClick(true);
        for (auto* control : Window.findChildren<TFlatControl*>()) {
            QObject::connect(control, &TFlatControl::clicked, [this, control] {
                // The tick is read while the signal is being raised, so the entry tells whether a
                // control toggles before or after it reports the click.
                Clicks << control->objectName() + (control->isChecked() ? " ticked" : "");
            });
        }
        Window.show();
        Window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
    }

    void Press(Qt::Key key) { QTest::keyClick(Window.windowHandle(), key); }

    QWidget Window;
    TKioskCheckOutCard* Card = Named<TKioskCheckOutCard>("card");
    TKioskEventButton* Event = Named<TKioskEventButton>("event");
    TKioskBadgeButton* Badge = Named<TKioskBadgeButton>("badge");
    TKioskButton* Kiosk = Named<TKioskButton>("kiosk");
    TVXMetroSwitch* Switch = Named<TVXMetroSwitch>("switch");
    TVXMetroButton* Flat = Named<TVXMetroButton>("flat");
    QLineEdit* Field = new QLineEdit;
    QStringList Clicks;
};

TEST_F(FlatControls, ScanTicksNothingWhateverWasJustClicked)
{
    ASSERT_TRUE(Card->hasFocus()) << "for being the first in its window";
    // A scan is typed text closed by Enter. The space and the Enter are keys that could otherwise
    // press the focused control.
    TypeKeys(Window, "AB 12\n");
    EXPECT_EQ(Clicks, QStringList());

    for (QWidget* control : QWidgetList{Card, Event, Badge, Kiosk, Switch}) {
        Click(*control);
        // The control has just been clicked and may hold the focus. A scan that reached it would
        // add a second entry or take the tick away again.
        TypeKeys(Window, "AB 12\n");
    }
    // Only the event and badge buttons tell of a click before they toggle.
    EXPECT_EQ(Clicks, (QStringList{"card ticked", "event", "badge", "kiosk ticked", "switch"}));
    EXPECT_TRUE(Card->Checked() && Event->Checked() && Badge->Checked());
}

TEST_F(FlatControls, ScanTicksNothingThatInheritedTheFocusFromAHiddenControl)
{
    Field->setFocus();
    // Field is last, so Tab wraps around to the card, which thus gets its focus from the keyboard.
    Press(Qt::Key_Tab);
    Click(*Kiosk); // as "Next" would, whose page has fewer cards
    Card->hide();
    // Hiding the card passes its focus to the next control. The user never chose the event button,
    // so the Enter of the scan must not tick it.
    ASSERT_TRUE(Event->hasFocus());

    TypeKeys(Window, "AB12\n");
    EXPECT_FALSE(Event->Checked());
}

TEST_F(FlatControls, KeyboardReachesEveryControlButTheKioskButton)
{
    Field->setFocus();
    // The six stops are the card, event, badge, switch, flat button and Field, which records
    // nothing. Space and Return are both pressed at each stop, yet each control is to be clicked
    // once.
    for (int control = 0; control < 6; ++control) {
        Press(Qt::Key_Tab);
        Press(Qt::Key_Space);
        Press(Qt::Key_Return);
    }
    EXPECT_EQ(Clicks, (QStringList{"card ticked", "event", "badge", "switch", "flat"}));
}

TEST_F(FlatControls, DefaultTakesOnlyEnterAndCancelOnlyEscape)
{
    Kiosk->SetDefault(true);
    // This takes the role over from Kiosk: Return is expected to click Flat alone.
    Flat->SetDefault(true);
    Badge->SetCancel(true);
    Field->setFocus();
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Return, Qt::Key_Escape})
        Press(key);
    Event->setFocus();
    // A focused control takes Enter for itself, before the default button.
    Press(Qt::Key_Return);
    Field->setFocus();
    Flat->setEnabled(false);
    // With the default disabled, Return does nothing and does not fall back to Kiosk.
    Press(Qt::Key_Return);

    EXPECT_EQ(Clicks, (QStringList{"flat", "badge", "event"}));
}

TEST_F(FlatControls, LiftedFingerLeavesNoHighlight)
{
    // The caller owns the created device, hence the unique_ptr.
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    for (auto* control : Window.findChildren<TFlatControl*>()) {
        QTest::touchEvent(Window.windowHandle(), screen.get()).press(0, control->geometry().center());
        QTest::touchEvent(Window.windowHandle(), screen.get()).release(0, control->geometry().center());
        // A finger does not move off a control as a mouse does, so the highlight has to go on
        // release.
        EXPECT_EQ(control->ButtonState(), TButtonState::Normal) << control->objectName().toStdString();
    }
    EXPECT_EQ(Clicks.size(), 6);
}

TEST_F(FlatControls, DoubleClickTicksACardOnce)
{
    QObject::connect(Card, &TKioskCheckOutCard::DoubleClicked, [this] { Clicks << "double"; });
    // A double click contains two presses. If the second counted as a click, the card would be
    // unticked again.
    QTest::mouseDClick(Window.windowHandle(), Qt::LeftButton, {}, Card->geometry().center());
    EXPECT_EQ(Clicks, (QStringList{"card ticked", "double"}));
}

TEST_F(FlatControls, GroupHasOneChosenMemberAndKeepsItsTicks)
{
    auto* otherCard = new TKioskCheckOutCard;
    auto* otherButton = new TKioskButton;
    Window.layout()->addWidget(otherCard);
    Window.layout()->addWidget(otherButton);
    // Widgets added to a window that is already visible stay hidden until they are shown.
    otherCard->show();
    otherButton->show();
    for (TKioskCheckOutCard* card : {Card, otherCard}) {
        card->SetGroupIndex(1);
        Click(*card);
    }
    for (TKioskButton* button : {Kiosk, otherButton}) {
        button->SetShowFocus(true);
        Click(*button);
    }

    // The chosen state belongs to one member of the group and moves to the card clicked last,
    // while the tick is kept for each card.
    EXPECT_EQ(Card->ButtonState(), TButtonState::Normal);
    EXPECT_EQ(otherCard->ButtonState(), TButtonState::Down);
    EXPECT_TRUE(Card->Checked());
    // The focus frame likewise moves to the button clicked last, here without a group index being
    // set.
    EXPECT_FALSE(Kiosk->DrawFocus());
    EXPECT_TRUE(otherButton->DrawFocus());
}

TEST_F(FlatControls, CheckBoxShowsWhatTheButtonHolds)
{
    Kiosk->SetShowChecked(true);
    const auto box = [this] { return Kiosk->icon().pixmap(32).toImage(); };
    const QImage unchecked = box();
    Click(*Kiosk);
    EXPECT_NE(box(), unchecked);
    // Setting the state from code has to redraw the box just as a click does.
    Kiosk->SetChecked(false);
    EXPECT_EQ(box(), unchecked);
}

TEST(FlatButton, WhiteCaptionTurnsBlackOnAPaleFace)
{
    TVXMetroButton button("Visitor");
    button.SetColors({{TColorRole::Over, {247, 224, 137}}, {TColorRole::Text, Qt::white}});
    button.SetButtonState(TButtonState::Over);

    // The crop of 10 pixels on each side keeps the edge out of the measurement.
    const QImage face = button.grab(button.rect().adjusted(10, 10, -10, -10)).toImage();
    int darkest = 255;
    for (int x = 0; x < face.width(); ++x)
        darkest = std::min(darkest, face.pixelColor(x, face.height() / 2).lightness());
    // The face has a lightness of (247 + 137) / 2 = 192 and white has 255, so a value under 64 can
    // only come from a dark caption.
    EXPECT_LT(darkest, 64);
    // Black is used for painting only, and the colour that was set stays white.
    EXPECT_EQ(button.Color(TColorRole::Text), Qt::white);
}

TEST(FlatButton, CaptionThatDoesNotFitSaysSo)
{
    const QFont font;
    const QSize twoLines(400, 2 * QFontMetrics(font).height());
    // A carriage return with a line feed counts as one break. In the next case the third line has
    // no room, so the second ends in an ellipsis to show that text is missing.
    EXPECT_EQ(WrapText("Complete\r\nCheck-In", font, twoLines), (QStringList{"Complete", "Check-In"}));
    EXPECT_EQ(WrapText("One\nTwo\nThree", font, twoLines), (QStringList{"One", "Two…"}));
}

TEST(CheckOutCard, ManyEventsDoNotPushTheSecurityCodeOff)
{
    TKioskCheckOutCard card;
    card.resize(500, 140);
    card.SetPadding(6, 6);
    card.SetTextName("Ann O'Neil");
    card.SetTextEvent({"Nursery", "Choir", "Crafts", "Lunch", "Games", "Stories"});
    card.SetTextSecurityCode("Security Code:", "K7Q2");
    card.SetTextCheckedInBy("Checked In By:", "Mary O'Neil");
    card.SetTextCheckInTime("9:30 AM");

    const auto blocks = card.PlaceBlocks();
    ASSERT_EQ(blocks.size(), 5);
    // The list of events is the block that gives way: it is cut short with an ellipsis so that the
    // blocks after it stay inside the card.
    EXPECT_THAT(blocks[1].Lines.last(), HasText("…"));
    EXPECT_EQ(blocks[2].Lines, QStringList{"Security Code: K7Q2"});
    EXPECT_TRUE(card.rect().contains(blocks.last().Box));

    card.SetTextSecurityCode("Security Code:", "");
    // Without a code its label is left out too, so the block disappears instead of standing there
    // half empty.
    EXPECT_EQ(card.PlaceBlocks().size(), 4);
}

TEST(CheckOutCard, ShowsThePictureLastLoadedAndKeepsItOverABrokenOne)
{
    TKioskCheckOutCard card;
    card.resize(500, 140);
    // The point 10, 10 lies within the picture, so its colour tells which picture is shown.
    const auto shown = [&] { return card.grab().toImage().pixelColor(10, 10); };
    QImage red(144, 192, QImage::Format_RGB32);
    red.fill(Qt::red);
    card.SetPicture(red);
    ASSERT_EQ(shown(), Qt::red);

    QFile file(SourceFolder() + "tests/pictures/portrait.png");
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    // These 300 bytes are a cut-off picture. Reading them also moves the file on, so the load on
    // the next line has to work from a position other than the start.
    const QByteArray broken = file.read(300);
    card.LoadPictureFromStream(file);
    EXPECT_THROW(card.LoadPictureFromBlobField(broken), EInvalidGraphic);
    // The failed load throws before it replaces anything, so the portrait is still there.
    EXPECT_EQ(shown(), QColor(176, 214, 240));

    // An empty field is no error, unlike a broken one: it removes the picture and the face colour
    // shows.
    card.LoadPictureFromBlobField({});
    EXPECT_EQ(shown(), card.Color(TColorRole::Face));
}

} // namespace
} // namespace harbane::test

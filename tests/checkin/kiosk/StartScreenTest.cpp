/*
 * Checks how a visitor is identified at the kiosk's start screen and how the kiosk is left. Each
 * test begins with a running kiosk, because the fixture's constructor starts it, and then types
 * keys or scans into whichever window is on top. A success shows the family screen, while a
 * refusal shows a message that a timer takes away. The recorded finger and the configuration in
 * Lobby steer the fingerprint cases.
 */
#include "checkin/checkin/kiosk/ciKioskEntry.h"
#include "tests/checkin/kiosk/KioskFixture.h"

namespace harbane::test {
namespace {

using namespace checkin;
using namespace std::chrono_literals;
using testing::Not;

class StartScreen : public TKioskTest
{
protected:
    StartScreen() { StartKiosk(); }

    static void Enter(const QString& method, const QString& keys)
    {
        Tap(method);
        TypeKeys(Top(), keys);
    }

    /// The message stays for two seconds.
    void ExpectMessage(const QString& text)
    {
        EXPECT_THAT(Shown(), HasText(text));
        EXPECT_FALSE(Lobby.Config.CheckInSessionInProgress);
        // SkipTimer fires the timeout as well as returning its length, so the text has to be
        // checked before this line and its absence after it.
        EXPECT_EQ(SkipTimer(*Top().findChild<TKioskEntry*>()), 2s);
        EXPECT_THAT(Shown(), Not(HasText(text)));
    }
};
ON_BOTH_BACK_ENDS(StartScreen);

TEST_P(StartScreen, EveryWayOfIdentifyingOpensTheFamilyAndReturnsToTheChoice)
{
    Lobby.Recorded.FingerOf = Lees.Father;
    // A pass code or envelope number ends with a newline, and the three letters after it need
    // none. Case is ignored: the lower-case pass code followed by lEe opens the Lee family just as
    // LEE does.
    const std::pair<QString, QString> ways[] = {
        {"Check in with Barcode", "*I" + Lees.Father},
        {"Check in with Barcode", "*S123=K" + Lees.KeyFob},
        {"Check in with Pass Code", Lees.PassCode.toLower() + "\nlEe"},
        {"Check in with Envelope Number", Lees.EnvelopeNumber + "\nLEE"},
        {"Check in with Fingerprint", ""},
    };
    for (const auto& [method, keys] : ways) {
        SCOPED_TRACE(keys.toStdString());
        Enter(method, keys);
        ASSERT_TRUE(FamilyIsShown());
        EXPECT_THAT(Shown(), HasText("Tom Lee"));
        // Cancelling the family returns to the choice of methods, which the next round needs in
        // order to tap its own.
        Tap("btnCancel");
    }
}

TEST_P(StartScreen, WrongEntriesOpenNobodyAndStartAgainWithTheCode)
{
    const TTestFamily nameless = AddFamily(Data, 2, "");
    // Three letters complete an attempt. In the LEALEE row, LEA is refused at once and the LEE
    // typed behind it must not count as a second try.
    const std::pair<QString, QString> entries[] = {
        {"NOPE\n", "The Pass code entered was not found in the database.\n\nReenter your Pass code"},
        {"   \n", "was not found"},
        {Lees.PassCode + "\nLEA", "does not match the associated person"},
        {Lees.PassCode + "\n   ", "does not match the associated person"},
        {Lees.PassCode + "\nLEALEE", "does not match the associated person"},
        {nameless.PassCode + "\n   ", "The verification information is incomplete."},
    };
    Tap("Check in with Pass Code");
    for (const auto& [keys, message] : entries) {
        SCOPED_TRACE(keys.toStdString());
        TypeKeys(Top(), keys);
        ExpectMessage(message);
        EXPECT_THAT(Shown(), HasText("Enter your Pass code to begin checking in."));
        // The right letters alone must open nobody, which shows that the refused pass code was
        // forgotten. They now stand as the beginning of a new code, so btnClear removes them
        // before the next row.
        TypeKeys(Top(), "LEE");
        ASSERT_FALSE(FamilyIsShown());
        Tap("btnClear");
    }
}

TEST_P(StartScreen, HalfAVerificationIsOfNoUseToTheNextPerson)
{
    Enter("Check in with Pass Code", Lees.PassCode + "\n");
    EXPECT_THAT(Shown(), HasText("Enter the first 3 letters"));
    Tap("btnCancel");
    // If the pass code had survived btnCancel, these letters would complete it and open the
    // family. The second half repeats this with btnClear.
    Enter("Check in with Pass Code", "LEE");
    EXPECT_FALSE(FamilyIsShown());

    Tap("btnClear");
    TypeKeys(Top(), Lees.PassCode + "\n");
    Tap("btnClear");
    TypeKeys(Top(), "LEE");
    EXPECT_FALSE(FamilyIsShown());
}

TEST_P(StartScreen, LettersNeverReplaceAFinger)
{
    Lobby.Config.CHECKINTYPE_VERIFY_WITH_FINGERPRINT = true;
    // The pass code and letters are right here but the finger is the mother's, so the entry is
    // refused. With the father's finger the pass code is enough and no letters are typed.
    Lobby.Recorded.FingerOf = Lees.Mother;
    Enter("Check in with Pass Code", Lees.PassCode + "\nLEE");
    ExpectMessage("The fingerprint scanned was not found");

    Lobby.Recorded.FingerOf = Lees.Father;
    TypeKeys(Top(), Lees.PassCode + "\n");
    EXPECT_TRUE(FamilyIsShown());
}

TEST_P(StartScreen, BrokenScansAndStrangersAreTurnedAway)
{
    // The first two scans have a valid prefix but only blanks as identifier. The third carries the
    // key fob that opens the family after =K, here after =X. The last names a person who exists
    // but may not check anyone in.
    const std::pair<QString, QString> scans[] = {
        {"=K" + QString(18, ' ') + "\n", "The Barcode entered was not found"},
        {"*I" + QString(16, ' '), "The Barcode entered was not found"},
        {"=X" + Lees.KeyFob, "You are not authorized to check anyone in."},
        {"*I" + Lees.Baby + "\n", "You are not authorized to check anyone in."},
    };
    for (const auto& [keys, message] : scans) {
        SCOPED_TRACE(keys.toStdString());
        Enter("Check in with Barcode", keys);
        ExpectMessage(message);
    }
}

TEST_P(StartScreen, OnlyALostConnectionEndsTheKiosk)
{
    Tap("Check in with Pass Code");
    {
        // The block limits the first fault to this entry, so it is gone before the next one is set
        // up. A busy database only shows a message, and the kiosk accepts the same pass code
        // again.
        const TStatementFault fault(Lobby.Data, 1, TDatabaseFailure::Busy);
        TypeKeys(Top(), Lees.PassCode + "\n");
        ExpectMessage("Check-In Failed");
    }
    const TStatementFault fault(Lobby.Data, 1, TDatabaseFailure::ConnectionLost);
    TypeKeys(Top(), Lees.PassCode + "\n");
    // The lost connection reached the fixture's handler, which counts it and emits Logout; after
    // that no modal window may be left.
    EXPECT_EQ(LostConnections, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_P(StartScreen, NothingButThePasswordEndsTheKiosk)
{
    // Kept as a reference because Top() gives the prompt while that is open, and throws once the
    // kiosk has closed.
    QWidget& kiosk = Top();
    kiosk.close();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&kiosk, &escape);
    Tap("btnUnlock", {[](QWidget& prompt) { EXPECT_EQ(SkipTimer(prompt), 6s); }});
    // The long entry ends in the right password but is still refused, so a correct tail does not
    // unlock. The running timer then changes from 1 second after the error to 8 seconds after the
    // short entry, against 6 seconds for an untouched prompt.
    Tap("btnUnlock", {[](QWidget& prompt) {
            EXPECT_EQ(Find<QLineEdit>(prompt, "edPassword").echoMode(), QLineEdit::Password);
            TypeKeys(prompt, "11112468");
            EXPECT_THAT(TextOf(prompt), HasText("Password Error"));
            EXPECT_EQ(SkipTimer(prompt), 1s);
            TypeKeys(prompt, "246\n");
            EXPECT_EQ(SkipTimer(prompt), 8s);
        }});
    ASSERT_TRUE(kiosk.isVisible());
    EXPECT_TRUE(Lobby.Recorded.LabelsPrepared);

    Tap("btnUnlock", {[](QWidget& prompt) {
            TypeKeys(prompt, "2468");
            SkipTimer(prompt);
        }});
    EXPECT_FALSE(kiosk.isVisible());
    EXPECT_FALSE(Lobby.Recorded.LabelsPrepared);

    // Starting again shows that unlocking ended the mode completely, since a mode that is still
    // active blocks a new one.
    StartKiosk();
    Scan(Lees.Father);
    EXPECT_TRUE(FamilyIsShown());
}

} // namespace
} // namespace harbane::test

/*
 * Runs the speed desk, where one scan checks a person in and the next checks the same person out,
 * and compares the prompt with the rows in the database after each scan. The fixture starts the
 * mode and counts commits. A second station, Hall, can be made to act in the middle of a scan, and
 * statements can be made to fail one by one. The last test stands apart and follows a sound file
 * to the audio device.
 */
#include "checkin/checkin/desks/ciSound.h"
#include "checkin/checkin/desks/ui/frmSpeedCheckIn.h"
#include "common/system/VXFolders.h"
#include "tests/checkin/desks/DeskFixture.h"

namespace harbane::test {
namespace {

using namespace checkin;
using testing::ElementsAre;
using testing::StartsWith;

class SpeedDesk : public TDeskTest
{
protected:
    SpeedDesk()
    {
        Modes.StartSpeedCheckIn(
            [this](QWidget* owner) { return std::make_unique<TFormSpeedCheckIn>(Lobby.Engine, Lobby.Scanner, owner); });
        // Counts the signal for a committed scan and not the playing itself, so a refused or
        // failed scan must leave the number alone.
        QObject::connect(Desk().findChild<TSpeedDesk*>(), &TSpeedDesk::Committed, [this] { ++Sounds; });
    }

    /// Scans, and lets another station act after this desk has looked the person up and before it has the write lock.
    void ScanOvertakenBy(const QString& indID, std::function<void()> otherStation)
    {
        // The monitor watches Lobby's connection only, so the other station's own "begin" does not
        // set it off again. It refers to a parameter of this method and has to be cleared before
        // the return.
        Lobby.Data.SetStatementMonitor([&](const QString& sql) {
            if (sql == "begin")
                otherStation();
        });
        Scan(indID);
        Lobby.Data.SetStatementMonitor({});
    }

    int Sounds = 0;
};
ON_BOTH_BACK_ENDS(SpeedDesk);

TEST_P(SpeedDesk, ScanChecksInAndOnlyAScanAfterTheLockChecksOut)
{
    Lobby.Config.CheckOutTimeThresholdActive = true;
    Lobby.Config.CheckOutTimeThreshold = 2;
    EXPECT_THAT(TextOf(Desk()), HasText("Nursery"));

    Scan(Lees.Son);
    EXPECT_EQ(Prompt(), "Ben Lee checked in.");

    // The lock lasts two minutes: at 119 seconds the scan is still refused, at 120 it checks out.
    SetClock(Sunday.addSecs(119));
    Scan(Lees.Son);
    EXPECT_THAT(Prompt(), HasText("Ben Lee already checked in. Cannot checkout until "));
    EXPECT_THAT(Prompt(), HasText("9:17"));
    EXPECT_EQ(Count("cicheckin"), 1);

    // The boy may collect nobody, not even himself.
    SetClock(Sunday.addSecs(120));
    Scan(Lees.Son);
    EXPECT_EQ(Prompt(), "Ben Lee checked out.");
    EXPECT_THAT(Rows("select authorizedid from cicheckoutlog"), ElementsAre(Lees.Son));
    EXPECT_EQ(Count("cicheckin"), 0);
    // One for the check-in and one for the check-out, none for the refused scan.
    EXPECT_EQ(Sounds, 2);

    EXPECT_TRUE(WaitUntil([this] { return Prompt() == "Scan your barcode or swipe your card to begin."; }));
    Click(Desk(), "Close");
    EXPECT_TRUE(ModeEnded());
}

TEST_P(SpeedDesk, ScansInQuickSuccessionAllCountInOrderAndAFullRoomStartsAnAlertPass)
{
    Data.Execute("update cirooms set threshold = 3, alert = 1");
    // Four scans in one go: the son in, the baby in, the father in by key fob, the son out. Two of
    // them have no Enter behind them. The father is the third in the room and reaches the
    // threshold, which starts the one alert pass, and the son's leaving brings the room back to
    // two.
    TypeKeys(Desk(), "*I" + Lees.Son + "\n*S" + Lees.Baby + "=K" + Lees.KeyFob + "\n*I" + Lees.Son);

    EXPECT_THAT(Rows("select hbpersonid from cicheckin order by rec_id"), ElementsAre(Lees.Baby, Lees.Father));
    EXPECT_EQ(Count("cicheckinevents where roomid = :room", {{"room", NurseryRoom}}), 2);
    EXPECT_THAT(Rows("select hbpersonid from cicheckoutlog"), ElementsAre(Lees.Son));
    EXPECT_EQ(Lobby.Recorded.AlertPasses, 1);
}

TEST_P(SpeedDesk, UnknownBarcodeOrKeyFobWritesNothing)
{
    // A good scan before each bad one changes the prompt, so the message must be new each time.
    // Ben goes in, out and in again, which leaves him checked in with three commits.
    for (const QString scan : {"*I0000000000000000", "*I                ", "=K000000000000000000"}) {
        Scan(Lees.Son);
        TypeKeys(Desk(), scan);
        EXPECT_EQ(Prompt(), "The barcode or magnetic strip scanned was not found in the system.");
    }
    TypeKeys(Desk(), "=K" + QString(18, ' '));
    EXPECT_THAT(Prompt().toStdString(), StartsWith("There was an error with the barcode or magnetic strip"));
    EXPECT_THAT(Rows("select hbpersonid from cicheckin"), ElementsAre(Lees.Son));
    EXPECT_EQ(Sounds, 3);
}

TEST_P(SpeedDesk, NoFailingStatementPassesForASuccess)
{
    // The second value is the number of rows that must remain while the action fails: none for a
    // check-in, one for a check-out.
    for (const auto& [action, open] : {std::pair<QString, int>{"checked in", 0}, {"checked out", 1}}) {
        const int sounds = Sounds;
        QString lastFailure;
        // Fails the first statement of a scan, then the second, and so on. When n exceeds the
        // number of statements the fault does not strike, so that scan has succeeded and the loop
        // ends. This success is also the state from which the next action starts.
        for (int n = 1;; ++n) {
            const TStatementFault fault(Lobby.Data, n);
            Scan(Lees.Son);
            if (!fault.Struck())
                break;
            lastFailure = Prompt();
            ASSERT_THAT(lastFailure, HasText("see a staff member.")) << n;
            ASSERT_EQ(Count("cicheckin"), open) << n;
            ASSERT_EQ(Count("cicheckinevents"), open) << n;
            ASSERT_EQ(Sounds, sounds) << n;
        }
        // Only the last failure is compared in full, since by then the desk knows the name and the
        // action.
        EXPECT_EQ(lastFailure, "Ben Lee could not be " + action + ". Please see a staff member.");
        EXPECT_EQ(Prompt(), "Ben Lee " + action + '.');
    }
    EXPECT_EQ(Count("cicheckoutlog"), 1);
    EXPECT_FALSE(ModeEnded());

    // The failures above leave the desk open, while a lost connection must also end the mode.
    const TStatementFault fault(Lobby.Data, "insert into cicheckin", TDatabaseFailure::ConnectionLost);
    Scan(Lees.Son);
    EXPECT_THAT(Prompt(), HasText("could not be checked in"));
    EXPECT_TRUE(ModeEnded());
}

TEST_P(SpeedDesk, DeskThatIsOvertakenSaysSoAndDoesNotDoTheOpposite)
{
    TSpeedDesk other(Hall.Engine);
    const auto scanInHall = [&] {
        other.ProcessScan({TActiveFormType::aftCheckInSpeed, TScanKind::PersonBarcode, Lees.Son});
    };

    // Lobby has found Ben not checked in when Hall checks him in. Treating the scan as a second
    // one would send him straight out again. The next scan is the same case the other way round.
    ScanOvertakenBy(Lees.Son, scanInHall);
    EXPECT_EQ(Prompt(), "Ben Lee is already checked in.");
    EXPECT_THAT(Rows("select kioskname from cicheckin"), ElementsAre("Hall"));

    ScanOvertakenBy(Lees.Son, scanInHall);
    EXPECT_EQ(Prompt(), "Ben Lee is already checked out.");
    EXPECT_THAT(Rows("select kioskcheckout from cicheckoutlog"), ElementsAre("Hall"));
    EXPECT_EQ(Count("cicheckin"), 0);
    // Only Lobby's desk is connected to the counter, so Hall's two commits do not show here.
    EXPECT_EQ(Sounds, 0);
}

TEST(Sound, ReachesTheDeviceWhole)
{
    const QString heard = TestFolder() + "heard.raw";
    // Makes the default ALSA device write what it is sent to a file, so no sound hardware is
    // needed.
    const QString device = QString("pcm.default { type file; slave.pcm { type null }; file \"%1\" }").arg(heard);
    qputenv("ALSA_CONFIG_PATH", WriteTestFile("alsa.conf", device.toUtf8()).toUtf8());
    const auto restore = qScopeGuard([] { qunsetenv("ALSA_CONFIG_PATH"); });

    QFile sound(ProgramFolder() + "sounds/CHECKEDIN.wav");
    ASSERT_TRUE(sound.open(QFile::ReadOnly));
    constexpr int headerSize = 44;
    const QByteArray samples = sound.readAll().mid(headerSize);

    PlaySoundResource("CHECKEDIN");
    // The sound may still be playing when the call returns, hence the wait. Only the start is
    // compared, because the recording may run on after the samples.
    EXPECT_TRUE(WaitUntil([&] {
        QFile recording(heard);
        return recording.open(QFile::ReadOnly) && recording.readAll().startsWith(samples);
    }));
}

} // namespace
} // namespace harbane::test

/*
 * Works the options window of a station without a database and checks what ends up in its ini
 * file. Store prepares that file, Open drives the window through a handler, and Stored reads the
 * file again, so the results do not depend on what the window or Config still holds. Where nothing
 * may be written, or a second save may change nothing, the raw bytes of the file are compared.
 * Answers to message boxes are queued before the click that raises them.
 */
#include "checkin/app/options/ciNavLinks.h"
#include "common/data/VXData.h"
#include "common/settings/VXIniFile.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "common/ui/controls/VXImage.h"
#include "tests/checkin/app/options/OptionsWindow.h"
#include "tests/support/TestPrintServer.h"
#include "tests/support/ui/TestBrowser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>

namespace harbane::test {
namespace {

using namespace checkin;
using enum TOptionsPageIndex;

/// The station's own options need no database.
class StationOptions : public testing::Test, public TOptionsStation
{
protected:
    // The base constructor runs before the member Disconnected is constructed, so it may bind the
    // reference but must not use the object.
    StationOptions() : TOptionsStation(Disconnected) {}

    static void TypePassword(QWidget& window, const QString& password, const QString& again)
    {
        Type(window, "kioskPassword", password);
        Type(window, "kioskPasswordAgain", again);
    }

    // Starts with a valid password because the window refuses to save a blank one. The change is
    // applied afterwards and may replace it.
    void Store(const std::function<void(TStationOptions&)>& change)
    {
        TStationOptions options{.KioskPassword = "1234"};
        change(options);
        options.Save(Config.CIUserPrefINI);
    }

    // Loads from the file on each call, so it shows what was saved and not what Config read at the
    // start.
    TStationOptions Stored() const { return TStationOptions::Load(Config.CIUserPrefINI); }

    TVXData Disconnected;
};

TEST_F(StationOptions, EveryOptionSurvivesARestart)
{
    const TPrintServer printers;
    const QString logo = SourceFolder() + "tests/pictures/portrait.png";
    // The path contains a backslash followed by n, and the text also has real line breaks. The two
    // must stay distinct when the memo is written on a single ini line.
    const QString lines = "See C:\\new\\\nthen the desk\n\nThanks, Zoë";
    // The tag line is not entered in the window below, so it must come through the save untouched.
    WriteIniString(Config.CIUserPrefINI, "CIAPPCONFIG", "TAG_LINE", "Come as you are");
    // Without a reader the fingerprint boxes clicked below would not be offered.
    Services.FindFingerprintReader = [] { return "Reader 4500"; };

    EXPECT_TRUE(Open(Kiosk, [&](QWidget& window) {
        // The field holds ten characters: the eleventh digit is dropped, so the two entries match.
        TypePassword(window, "12345678901", "1234567890");
        Find<QComboBox>(window, "kioskTimeOut").setCurrentText("1 minute");

        Click(window, "  Hardware Options");
        Click(window, "printer1Enabled");
        Click(window, "printer2Enabled");
        Find<QComboBox>(window, "printer1").setCurrentText("Badges");
        Find<QComboBox>(window, "printer2").setCurrentText("Tickets");

        Click(window, "  Self Check-In Setup");
        // Self check-in by barcode is on to begin with, so this click turns it off while it turns
        // the others on.
        for (const char* box :
             {"byBarcode", "byPassCode", "byFingerprint", "byEnvelope", "verifyWithFingerprint", "thresholdOn"})
            Click(window, box);
        Type(window, "thresholdMinutes", "45");

        Click(window, "  Name Badge Options");
        Type(window, "needsCaption", "Care");

        Click(window, "  Miscellaneous Options");
        Click(window, "Custom");
        Click(window, "reportTools");
        Type(window, "churchName", "St. Anne's");
        Type(window, "unauthorizedTitle", "Sorry");
        Type(window, "unauthorizedExtra", "Room 2");
        for (const char* memo : {"unauthorizedBody", "terms", "welcomeText"})
            Type(window, memo, lines);
        User.ChoosesFile(logo);
        Click(window, "browseLogo");
        Click(window, "Save");
    }));

    const QByteArray file = ReadFileBytes(Config.CIUserPrefINI);
    // Backslashes are doubled and line breaks become \n. The comparison stops before the name with
    // the accent, because the bytes are read here as Latin-1.
    EXPECT_THAT(QString::fromLatin1(file), HasText(R"(CHECK_IN_TERMS=See C:\\new\\\nthen the desk\n\nThanks)"));
    // The password must not be readable in the file, yet it has to come back in full below.
    EXPECT_FALSE(file.contains("1234567890"));
    EXPECT_TRUE(file.contains("EDIT_REPORT_TOOLS=1"));

    // A new configuration object reads the file as the next start of the program would.
    TAppConfiguration next;
    next.SetupAppConfig();
    EXPECT_EQ(
        (QStringList{next.KioskPass, next.ZebraPrinter1, next.ZebraPrinter2, next.SpecialNeedsLabel, next.ChurchName,
                     next.ChurchTagLine, next.ChurchLogo, next.UnAuthMsgTitle, next.UnAuthMsgExtra}),
        (QStringList{"1234567890", "Badges", "Tickets", "Care", "St. Anne's", "Come as you are", logo, "Sorry",
                     "Room 2"}));
    EXPECT_THAT((QStringList{next.UnAuthMsgBody, next.CheckInTerms, next.KIOSK_MESSAGE_TEXT}), testing::Each(lines));
    // The barcode flag is negated because the click above turned that method off.
    EXPECT_THAT((QList{next.UseZebra1, next.UseZebra2, !next.CHECKINTYPE_BARCODE, next.CHECKINTYPE_PASSCODE,
                       next.CHECKINTYPE_FINGERPRINT, next.CHECKINTYPE_ENVELOPE,
                       next.CHECKINTYPE_VERIFY_WITH_FINGERPRINT, next.CheckOutTimeThresholdActive}),
                testing::Each(true));
    // The time-out comes back as a position in the box, not as a length: "1 minute" is 5.
    EXPECT_EQ(next.KIOSK_TIME_OUT_DURATION_INDEX, 5);
    EXPECT_EQ(next.CheckOutTimeThreshold, 45);

    // The window, too, reads it all back: saving once more changes nothing.
    EXPECT_TRUE(Open(Miscellaneous, [&](QWidget& window) {
        EXPECT_FALSE(Find(window, "save").isEnabled());
        EXPECT_EQ(Find<QPlainTextEdit>(window, "terms").toPlainText(), lines);
        EXPECT_FALSE(Find<TVXImage>(window, "logo").Picture().isNull());
        // Two clicks restore the value but leave Save enabled, so the same options are written a
        // second time.
        Click(window, "reportTools");
        Click(window, "reportTools");
        Click(window, "Save");
    }));
    EXPECT_EQ(ReadFileBytes(Config.CIUserPrefINI), file);
}

TEST_F(StationOptions, BadPasswordOrNoMethodWritesNothing)
{
    const QByteArray before = ReadFileBytes(Config.CIUserPrefINI);
    // Blank against "12" is reported as a mismatch, so the comparison comes before the test for a
    // blank password. The last case uses Arabic-Indic digits, which Unicode counts as digits; just
    // 0 to 9 are accepted.
    const QString cases[][3] = {
        {"", "", "The kiosk password cannot be blank."},
        {"", "12", "The passwords you have entered do not match."},
        {"12", "13", "The passwords you have entered do not match."},
        {"12a", "12a", "The password can contain only numbers"},
        {"١٢", "١٢", "The password can contain only numbers"},
    };
    EXPECT_FALSE(Open(SelfCheckIn, [&](QWidget& window) {
        Click(window, "byBarcode");
        User.Answers("You do not have any self check-in methods selected", "OK");
        Click(window, "Save");

        // Once self check-in is switched off, the missing method no longer matters and the blank
        // password is the next obstacle.
        Click(window, "allowSelfCheckIn");
        User.Answers("The kiosk password cannot be blank.", "OK");
        Click(window, "Save");
        EXPECT_THAT(TextOf(window), HasText("The password do not match."));

        for (const auto& [password, again, message] : cases) {
            TypePassword(window, password, again);
            User.Answers(message, "OK");
            Click(window, "Save");
        }
    }));
    EXPECT_EQ(ReadFileBytes(Config.CIUserPrefINI), before);
}

TEST_F(StationOptions, CancelOffersToSaveAndAStoredPasswordOfLettersStaysValid)
{
    // Letters would be refused if typed now, but a stored password that nobody touches must not
    // block the save.
    Store([](TStationOptions& options) { options.KioskPassword = "secret"; });
    // The round without saving comes first, so the empty name it expects cannot be covered up by
    // an earlier save.
    for (const bool save : {false, true}) {
        EXPECT_EQ(save, Open(Miscellaneous, [&](QWidget& window) {
                      Type(window, "churchName", "Grace");
                      User.Answers("Do you want to save the changes",
                                   save ? "Yes, save the changes" : "No, do not save");
                      Click(window, "Cancel");
                      EXPECT_FALSE(window.isVisible());
                  }));
        EXPECT_EQ(Stored().ChurchName, save ? "Grace" : "");
    }
}

TEST_F(StationOptions, FileThatCannotBeWrittenKeepsTheWindowAndItsEntries)
{
    EXPECT_TRUE(Open(Kiosk, [&](QWidget& window) {
        TypePassword(window, "77", "77");
        // A directory in place of the file makes the write fail. Once it is removed, the second
        // Save must succeed with the entries still in the window.
        QFile::remove(Config.CIUserPrefINI);
        QDir().mkdir(Config.CIUserPrefINI);
        User.Answers("The options could not be saved.", "OK");
        Click(window, "Save");
        EXPECT_TRUE(window.isVisible());

        QDir().rmdir(Config.CIUserPrefINI);
        Click(window, "Save");
    }));
    EXPECT_EQ(Stored().KioskPassword, "77");
}

TEST_F(StationOptions, RoomManagementNeedsTheRightAndLosesNoChange)
{
    Store([](TStationOptions&) {});
    int visits = 0;
    Services.ShowRoomManagement = [&](QWidget*) { ++visits; };
    // The right to manage rooms is not granted yet, so the button is shown but disabled.
    Open(Kiosk, [](QWidget& window) { EXPECT_FALSE(Find(window, "roomManagement").isEnabled()); });

    Services.MayManageRooms = true;
    EXPECT_TRUE(Open(Kiosk, [&](QWidget& window) {
        // The user agrees to save, but the passwords differ. The failed save must also stop the
        // visit, or the changes would be lost.
        TypePassword(window, "55", "56");
        User.Answers("Save Options", "Yes, save the changes");
        User.Answers("do not match", "OK");
        Click(window, "roomManagement");
        EXPECT_EQ(visits, 0);

        TypePassword(window, "55", "55");
        User.Answers("Save Options", "Yes, save the changes");
        // The notice comes after a successful save. The box ticked here takes effect when the
        // window is next opened.
        User.AtNextWindow([](QWidget& notice) {
            Click(notice, "No longer show the room management button in system options.");
            Click(notice, "OK");
        });
        Click(window, "roomManagement");
        EXPECT_FALSE(window.isVisible());
    }));
    EXPECT_EQ(visits, 1);
    EXPECT_EQ(Stored().KioskPassword, "55");
    // The right is still granted; the button is hidden because of the choice made in the notice.
    Open(Kiosk, [](QWidget& window) { EXPECT_FALSE(Find(window, "roomManagement").isVisible()); });
}

TEST_F(StationOptions, FingerprintBoxesFollowTheScanButOneStoredAsOnStays)
{
    Store([](TStationOptions& options) { options.ByFingerprint = true; });
    std::optional<QString> reader = "Reader 4500";
    // Captures by reference, so resetting the reader below changes what the next scan finds.
    Services.FindFingerprintReader = [&] { return reader; };

    EXPECT_TRUE(Open(SelfCheckIn, [&](QWidget& window) {
        Click(window, "verifyWithFingerprint");
        Click(window, "  Hardware Options");
        EXPECT_THAT(TextOf(window), HasText("Reader 4500"));
        reader.reset();
        Click(window, "Scan");

        Click(window, "  Self Check-In Setup");
        // This method was stored as on, so its box stays visible without a reader. The
        // verification box was ticked just now, so it disappears and is saved as off.
        EXPECT_TRUE(Find(window, "byFingerprint").isVisible());
        EXPECT_FALSE(Find(window, "verifyWithFingerprint").isVisible());
        Click(window, "Save");
    }));
    EXPECT_TRUE(Stored().ByFingerprint);
    EXPECT_FALSE(Stored().VerifyWithFingerprint);
}

TEST_F(StationOptions, PrinterThatIsGoneOrTurnedOffIsForgotten)
{
    const TPrintServer printers;
    Store([](TStationOptions& options) {
        // The print server does not offer "Sold", so the box for that printer comes up empty,
        // while "Tickets" is found again.
        options.BadgePrinter = {true, "Sold"};
        options.TicketPrinter = {true, "Tickets"};
    });
    Open(Hardware, [](QWidget& window) {
        EXPECT_EQ(Find<QComboBox>(window, "printer1").currentText(), "");
        EXPECT_EQ(Find<QComboBox>(window, "printer2").currentText(), "Tickets");
        // Turning printers off clears both names as well as the enabled flags.
        Click(window, "Use Printers at this PC");
        Click(window, "Save");
    });
    const TStationOptions stored = Stored();
    EXPECT_FALSE(stored.UsePrinters || stored.BadgePrinter.Enabled || stored.TicketPrinter.Enabled);
    EXPECT_EQ(stored.BadgePrinter.Name + stored.TicketPrinter.Name, "");
}

TEST_F(StationOptions, MessagesAreLimitedAndPreviewedAndOnlyAPictureBecomesTheLogo)
{
    // The stored logo is a file that holds text and no picture. It must still be possible to clear
    // it.
    Store([](TStationOptions& options) { options.ChurchLogo = WriteTestFile("damaged.png", "no picture"); });
    Open(Miscellaneous, [&](QWidget& window) {
        Click(window, "Custom");
        // Of 102 characters the last two are cut off, which the counter and the stored text both
        // show.
        Type(window, "welcomeText", QString(100, 'a') + "bc");
        EXPECT_THAT(TextOf(window), HasText("100 of 100"));

        Type(window, "unauthorizedTitle", "<b>Stop");
        Type(window, "unauthorizedBody", "Ask");
        User.AtNextWindow([](QWidget& message) {
            // The tag has to appear as typed and not be taken as markup. A blank line follows the
            // title and the body, even though the extra text is empty.
            EXPECT_THAT(TextOf(message), HasText("<b>Stop\n\nAsk\n\n"));
            message.close();
        });
        Click(window, "Test Kiosk Message");

        User.Answers("clear the church logo image?", "Yes, clear the church logo.");
        Click(window, "Clear Image");
        User.ChoosesFile(TestFolder() + "damaged.png");
        User.Answers("The image data is invalid.", "OK");
        Click(window, "Browse...");
        Click(window, "Save");
    });
    EXPECT_EQ(Stored().WelcomeText, QString(100, 'a'));
    // The refused file must not become the logo, so the setting stays cleared.
    EXPECT_EQ(Stored().ChurchLogo, "");
}

TEST_F(StationOptions, ShopLinksNeedTheirHost)
{
    TBrowser browser;
    // Without a host in the installation's settings the link is hidden, and opening one reports
    // false.
    Open(Hardware, [](QWidget& window) { EXPECT_FALSE(Find(window, "link100").isVisible()); });
    EXPECT_FALSE(OpenNavLink({}, NoNavLink));

    WriteIniString(UsePrivateProgramFolder() + "installation.ini", "WEB", "NAV_HOST", "links.example");
    Open(Hardware, [](QWidget& window) {
        auto& link = Find<QLabel>(window, "link100");
        EXPECT_TRUE(link.isVisible());
        // The signal is sent with an empty address, so the address opened must be built from the
        // host and the link's own number, 100.
        emit link.linkActivated({});
    });
    EXPECT_THAT(browser.Opened(), testing::ElementsAre("https://links.example/nav/nav.php?urlid=100"));
}

} // namespace
} // namespace harbane::test

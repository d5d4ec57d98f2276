/*
 * Checks what happens before and around the start of a check-in mode: refusals, the choice of
 * events, the desk screen and the management of kiosk backgrounds. Most tests queue window steps
 * and then call a method of Modes, which opens the windows that the steps answer in order. The
 * station, the rights and the events are shared with the code under test, so a change made by a
 * test affects the next call. A mode has to end before another can start.
 */
#include "checkin/checkin/kiosk/ciKioskWait.h"
#include "common/system/VXFiles.h"
#include "common/text/VXPictures.h"
#include "common/ui/controls/VXKioskButton.h"
#include "tests/checkin/kiosk/KioskFixture.h"
#include "tests/support/TestLibraries.h"
#include "tests/support/ui/TestImageEditor.h"

namespace harbane::test {
namespace {

using namespace checkin;
using enum TCheckScreenInTypes;
using testing::Contains;
using testing::ElementsAre;

class Starting : public TKioskTest
{
protected:
    // Runs a start that must fail. The last check matters for the calls that follow, because a
    // mode left active would make the next start fail for the wrong reason.
    void ExpectNoKiosk(const QList<TWindowStep>& steps)
    {
        Drive([this] { Modes.StartSelfCheckIn(); }, steps);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(Lobby.Config.CheckScreenInTypes, CHECKINSCREEN_INACTIVE);
    }

    int AddBackground(const QColor& color)
    {
        QImage picture(80, 60, QImage::Format_RGB32);
        picture.fill(color);
        // PNG is lossless, which matters because a test compares a pixel with the exact colour.
        picture.save(TestFolder() + "background.png");
        return Backgrounds.ciSaveImage(TestFolder() + "background.png");
    }

    // Borrowed from the dialog that MakeDesk hands over as a unique_ptr, so it must not be used
    // once that owner has destroyed the dialog.
    QDialog* Desk = nullptr;
    const TCheckInModes::TScreenMaker MakeDesk = [this](QWidget* owner) {
        auto desk = std::make_unique<QDialog>(owner);
        Desk = desk.get();
        return desk;
    };
};
ON_BOTH_BACK_ENDS(Starting);

TEST_P(Starting, KioskThatIsRefusedOrCancelledLeavesTheStationFree)
{
    // The second step runs inside the first: btnOK without an event opens the message, Reads
    // closes it, and only then is btnCancel clicked.
    ExpectNoKiosk({Clicks({"btnOK", "btnCancel"}), Reads("You must choose at least 1 event")});
    ExpectNoKiosk({Clicks({"btnTagAll", "btnOK"}), [](QWidget& chooser) { chooser.close(); }});

    // Nothing is restored from here on, so each message also shows the order of the checks. When
    // the right is withdrawn there are still no events, yet the message is about the right; the
    // password is checked before that, and the check-in methods before the password.
    SetNow("2024-03-11 09:15");
    ExpectNoKiosk({Reads("There are not any scheduled events")});

    Rights.bSelfCheckIn = false;
    ExpectNoKiosk({Reads("access to start the Self Check-In system.")});

    Lobby.Config.KioskPass.clear();
    ExpectNoKiosk({Reads("You must enter a password for disabling")});

    Lobby.Config.CHECKINTYPE_ALLOW_SELF_CHECKIN = false;
    ExpectNoKiosk({Reads("any self check-in methods"), Reads("review options", "Yes")});
    // Without this right the question about reviewing the options is not asked, so the count stays
    // at the one review accepted above.
    Rights.bAccessSystemOptions = false;
    ExpectNoKiosk({Reads("any self check-in methods")});
    EXPECT_EQ(OptionReviews, 1);
}

TEST_P(Starting, TaggingTouchesOnlyThePageThatIsShown)
{
    // Adds 21 classes, Class 10 to Class 30, which with Nursery and Worship makes 23 events.
    // Two-digit numbers keep the order by name equal to the order by number.
    for (int number = 10; number < 31; ++number)
        AddEvent(Data, QString("Class %1").arg(number));

    Drive([&] { Modes.StartStaffCheckIn(MakeDesk); }, {[](QWidget& dialog) {
              // Ten events fill a page, so the third page holds Class 30, Nursery and Worship and
              // has no fourth button. Tagging and untagging all on page two must leave Class 11,
              // ticked on page one, as it was.
              Clicks({"EventButton2", "btnNext", "btnTagAll", "btnUntagAll", "btnNext", "btnTagAll"})(dialog);
              EXPECT_FALSE(Find(dialog, "EventButton4").isVisible());
              EXPECT_FALSE(Find(dialog, "btnNext").isEnabled());
              Clicks({"btnPrevious", "btnPrevious"})(dialog);
              EXPECT_TRUE(Find<TKioskButton>(dialog, "EventButton2").Checked());
              Click(dialog, "btnOK");
          }});

    QStringList active;
    for (const TEventInfo& event : Lobby.Events.ActiveEvents())
        active.append(event.Description);
    EXPECT_THAT(active, ElementsAre("Class 11", "Class 30", "Nursery", "Worship"));
}

TEST_P(Starting, SpeedCheckInTakesOneEventAndRemindsOfTheStaffEachTime)
{
    TEventInfo nursery = Lobby.Events.LoadEventInformation(Nursery).value();
    nursery.UseStaff = true;
    nursery.StaffCount = 3;
    Lobby.Events.SaveEventSchedule(nursery, {NurseryRoom});

    // All three messages appear while the first step is still clicking. The first btnOK, with two
    // events ticked, brings the staffing reminder and then the refusal. The second click on
    // EventButton2 unticks Worship, and the next btnOK brings the reminder again before the desk
    // opens.
    Drive([&] { Modes.StartSpeedCheckIn(MakeDesk); },
          {Clicks({"EventButton1", "EventButton2", "btnOK", "EventButton2", "btnOK"}), Reads("staffing counts"),
           Reads("you must choose a single event"), Reads("staffing counts")});
    EXPECT_TRUE(Desk->isVisible());
}

TEST_P(Starting, DeskGetsTheCheckInScreenWithoutATimeOutAndKeepsOtherModesOut)
{
    Drive([&] { Modes.StartStaffCheckIn(MakeDesk); }, {Clicks({"btnTagAll", "btnOK"})});
    Drive([&] { Modes.StartSelfCheckIn(); }, {Reads("The check-in mode Staffed Check-In is already active.")});

    // Stands in for a person chosen at the desk: the engine opens the same family screen as the
    // kiosk, but not full screen and with no time-out object under the main window.
    Lobby.Engine.PrepareCheckInScreenData(Lees.Mother);
    ASSERT_TRUE(FamilyIsShown());
    EXPECT_FALSE(Top().isFullScreen());
    EXPECT_EQ(MainWindow.findChild<TKioskTimeOutSystem*>(), nullptr);
    Tap("btnCancel");

    // Closing the desk window is enough to end the mode; no call to EndMode is needed.
    Desk->close();
    EXPECT_EQ(Lobby.Config.CheckScreenInTypes, CHECKINSCREEN_INACTIVE);
}

TEST_P(Starting, KioskShowsTheDefaultBackgroundOrNone)
{
    // Starts the kiosk with the given answer and samples a pixel near the corner, where the
    // background shows. EndMode is needed so that the next call can start.
    const auto cornerColor = [&](const QString& answer) {
        Drive([&] { Modes.StartSelfCheckIn(); }, {Clicks({"btnTagAll", "btnOK"}), Clicks({answer})});
        const QColor color = Top().grab().toImage().pixelColor(2, 2);
        Modes.EndMode();
        return color;
    };
    // These bytes are no picture, so the kiosk opens without a background, and its colour is the
    // reference for the No Kiosk Image case.
    Data.InsertRow("cithemes", {{"imagefile", QByteArray(100, 'x')}});
    const QColor plain = cornerColor("Continue");

    Backgrounds.ciSetDefaultImage(AddBackground(Qt::magenta));
    // Added after the default, so a kiosk that took the newest picture would show green.
    AddBackground(Qt::green);
    EXPECT_EQ(cornerColor("Continue"), Qt::magenta);
    EXPECT_EQ(cornerColor("No Kiosk Image"), plain);
}

TEST_P(Starting, BackgroundsChangeOnlyWithTheRightToDoSo)
{
    const QString first = QString::number(AddBackground(Qt::red));
    Backgrounds.ciSetDefaultImage(AddBackground(Qt::blue));
    EXPECT_THROW(Backgrounds.ciSaveImage(WriteTestFile("empty.jpg", {})), EInvalidGraphic);

    Rights.bAddThemes = Rights.bDeleteThemes = false;
    // Add and Delete are refused without their rights, so both pictures remain, while Set Default
    // works even then. The right to delete is switched on while the window is open and counts at
    // the next click. Of the two deletions the first is answered No, so only the second removes
    // the blue picture.
    const auto manage = [&](QWidget& manager) {
        Clicks({"Add", "Delete"})(manager);
        EXPECT_EQ(Count("cithemes"), 2);

        Find<QListWidget>(manager, "Thumbnails").setCurrentRow(0);
        Click(manager, "Set Default");
        EXPECT_THAT(Rows("select rec_id from cithemes where defaultimg = 1"), ElementsAre(first));

        Rights.bDeleteThemes = true;
        Find<QListWidget>(manager, "Thumbnails").setCurrentRow(1);
        Clicks({"Delete", "Delete"})(manager);
        manager.close();
    };
    Drive([&] { Modes.ManageKioskImages(); },
          {manage, Reads("does not allow this action"), Reads("does not allow you to delete kiosk images"),
           Reads("Are you sure", "No"), Reads("Are you sure", "Yes, delete the image")});
    EXPECT_THAT(Rows("select rec_id from cithemes"), ElementsAre(first));
}

TEST_P(Starting, AddedBackgroundIsWhatTheImageEditorSaved)
{
    UsePrivateProgramFolder();
    InstallTestLibrary("Pixmend");
    const QString picture = SourceFolder() + "tests/pictures/portrait.jpg";

    TUser user;
    user.AtNextWindow([](QWidget& manager) {
        Click(manager, "Add");
        manager.close();
    });
    user.ChoosesFile(picture);
    Modes.ManageKioskImages();

    // The stored bytes equal the chosen file exactly, so the picture is not encoded again after
    // the editor has returned it.
    EXPECT_EQ(Data.QueryValue("select imagefile from cithemes").toByteArray(), ReadFileBytes(picture));
    EXPECT_THAT(LibraryCalls(), Contains(HasText(".jpg 0 800 800 3")));
}

TEST_P(Starting, BackgroundMadeInTheRealEditorFitsTheLimitsAndCancellingAddsNone)
{
    UsePrivateProgramFolder();
    InstallSuiteLibrary("Pixmend");
    const QString picture = TestFolder() + "hall.jpg";
    QImage hall(2000, 1200, QImage::Format_RGB32);
    hall.fill(Qt::darkMagenta);
    ASSERT_TRUE(hall.save(picture));
    const QByteArray original = ReadFileBytes(picture);

    TUser user;
    user.AtNextWindow([&](QWidget& manager) {
        // The file choice and the editor step are queued before each click on Add, because the
        // click returns only after the editor has closed. The first editor is closed without
        // saving, so one row is expected after two additions.
        user.ChoosesFile(picture);
        user.AtNextWindow([](QWidget& editor) { editor.close(); });
        Click(manager, "Add");
        user.ChoosesFile(picture);
        user.AtNextWindow([](QWidget& editor) { CropRotateAndSave(editor); });
        Click(manager, "Add");
        manager.close();
    });
    Modes.ManageKioskImages();

    const QStringList added = Rows("select rec_id from cithemes");
    ASSERT_EQ(added.size(), 1);
    const QImage background = DecodePicture(Data.QueryValue("select imagefile from cithemes").toByteArray());
    EXPECT_FALSE(background.isNull());
    // The source is 2000 wide and 1200 high. The result is 800 high and narrower than that, so it
    // was scaled down and is no longer landscape.
    EXPECT_EQ(background.height(), 800);
    EXPECT_LT(background.width(), 800);
    EXPECT_EQ(ReadFileBytes(picture), original);
}

} // namespace
} // namespace harbane::test

/*
 * Tests the photo capture window from switching on the camera to the written file, by acting as
 * its user. A fake camera source records what it is told and sends plain coloured frames on
 * demand. Window steps and message answers are queued before the action that opens the window or
 * message, since that action returns only when it has closed. The capture's result tells the
 * outcome: 1 for a saved photo, -1 for a photo taken but not saved, 0 when there was none.
 */
#include "imaging/ui/frmPhotoCapMain.h"

#include "common/settings/VXIniFile.h"
#include "common/system/VXFiles.h"
#include "common/ui/controls/VXImage.h"
#include "common/ui/controls/VXMetroSwitch.h"
#include "imaging/uPictureFiles.h"
#include "imaging/ui/uImageCaptureClass.h"
#include "imaging/ui/uPictureView.h"
#include "tests/support/ui/TestWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>

namespace harbane::imaging {
namespace test {
namespace {

using namespace harbane::test;

/// Cameras whose pictures the test sends.
class TTestCameras : public TCameraSource
{
public:
    explicit TTestCameras(QStringList devices) : FDevices(std::move(devices)) {}

    QStringList Devices() const override { return FDevices; }
    // Only notes the index. The camera counts as active from its first frame, not from here.
    void Start(int device) override { Started << device; }
    void Stop() override
    {
        // A stop without an earlier start isn't recorded, so Stopped proves that a started camera
        // was stopped.
        if (!Started.isEmpty())
            Stopped = true;
        Active = false;
    }
    bool IsActive() const override { return Active; }

    void Send(QSize size, QColor color = Qt::darkGreen)
    {
        QImage frame(size, QImage::Format_RGB32);
        frame.fill(color);
        // Set before the signal, so a receiver that asks IsActive while handling the frame gets
        // true.
        Active = true;
        emit FrameArrived(frame);
    }

    QList<int> Started;
    bool Stopped = false;
    bool Active = false;

private:
    QStringList FDevices;
};

class Capture : public testing::Test
{
protected:
    // Queues the steps, then opens the capture window, and returns its result once the steps have
    // closed it. Type 3 writes a JPEG, which the size test below confirms.
    int Run(const std::function<void(QWidget&)>& steps, int square = 0)
    {
        User.AtNextWindow(steps);
        return TImageCapture{
            .ImageOutPath = Out, .ForceSquare = square, .MaxWidth = 800, .MaxHeight = 800, .ImageExtType = 3}
            .StartImageCapture(Cameras);
    }

    /// Turns the camera on as the user does, and lets it send a frame.
    void SwitchOn(QWidget& window, QSize frame = {1280, 720})
    {
        Click(window, "swCamera");
        Cameras.Send(frame);
    }

    static bool Enabled(QWidget& window, const QString& button)
    {
        return Find<QPushButton>(window, button).isEnabled();
    }

    TUser User;
    TTestCameras Cameras{{"Front Desk Camera", "Nursery Camera"}};
    // Run reads this at each call, so a test can change the path beforehand.
    QString Out = TestFolder() + "photo.jpg";
};

// Until a photo is taken, saving and editing are disabled. The first run cancels at that point;
// the second captures and then closes without saving.
TEST_F(Capture, ClosingBeforeAPhotoGivesZeroAndAfterOneMinusOneAndNothingIsWritten)
{
    EXPECT_EQ(Run([&](QWidget& window) {
                  EXPECT_FALSE(Enabled(window, "btnSaveImage"));
                  EXPECT_FALSE(Enabled(window, "btnEditImage"));
                  Click(window, "btnCancel");
              }),
              0);
    EXPECT_EQ(Run([&](QWidget& window) {
                  SwitchOn(window);
                  Click(window, "btnCapture");
                  EXPECT_TRUE(Enabled(window, "btnSaveImage"));
                  EXPECT_TRUE(Enabled(window, "btnEditImage"));
                  window.close();
              }),
              -1);
    EXPECT_FALSE(QFile::exists(Out));
    EXPECT_TRUE(Cameras.Stopped);
}

// The photo is scaled to fit 800 by 800 with its proportions kept. For 1280 by 720 the width
// decides: 800 / 1280 = 0.625, and 720 * 0.625 = 450. For 640 by 480 the factor is 800 / 640 =
// 1.25, which enlarges it to 800 by 600.
TEST_F(Capture, SavedPhotoFitsTheLimitsAndIsEnlargedWhenSmall)
{
    const std::pair<QSize, QSize> cases[] = {{{1280, 720}, {800, 450}}, {{640, 480}, {800, 600}}};
    for (const auto& [frame, saved] : cases) {
        ASSERT_EQ(Run([&](QWidget& window) {
                      SwitchOn(window, frame);
                      Click(window, "btnCapture");
                      Click(window, "btnSaveImage");
                  }),
                  1);
        EXPECT_EQ(GetFileImageType(Out), TDetectedType::Jpeg);
        EXPECT_EQ(ReadPicture(Out).size(), saved);
    }
}

TEST_F(Capture, CaptureWithoutALiveCameraIsRefused)
{
    EXPECT_EQ(Run([&](QWidget& window) {
                  // The camera was never switched on, so the capture click brings this message and
                  // leaves no photo, hence the result 0.
                  User.Answers("You must choose and activate a camera before you captures images.", "OK");
                  Click(window, "btnCapture");
                  window.close();
              }),
              0);
}

// With the square option set, the capture click itself opens the editor. Closing that keeps the
// full 640 by 480 photo, and a second visit through the edit button crops it.
TEST_F(Capture, SquarePhotoGoesStraightToTheEditorAndCancellingKeepsIt)
{
    Run(
        [&](QWidget& window) {
            SwitchOn(window, {640, 480});
            User.AtNextWindow([](QWidget& editor) {
                // The picture may reach the editor after its window has opened, so the step waits
                // for it.
                ASSERT_TRUE(WaitUntil([&] { return !Find<TPictureView>(editor, "ImageView").Picture().isNull(); }));
                editor.close();
            });
            Click(window, "btnCapture");
            EXPECT_EQ(Find<TVXImage>(window, "PhotoView").Picture().size(), QSize(640, 480));

            User.AtNextWindow([](QWidget& editor) {
                auto& view = Find<TPictureView>(editor, "ImageView");
                ASSERT_TRUE(WaitUntil([&] { return !view.Picture().isNull(); }));
                // The selection runs from x = 100 to 580, inside the width of 640, and takes the
                // full height. The crop is 480 by 480, which saving enlarges to 800 by 800.
                view.SetSelection(QRect(100, 0, 480, 480));
                Click(editor, "btnApplyCrop");
                Click(editor, "btnSaveImage");
            });
            Click(window, "btnEditImage");
            EXPECT_EQ(Find<TVXImage>(window, "PhotoView").Picture().size(), QSize(480, 480));
            Click(window, "btnSaveImage");
        },
        1);
    EXPECT_EQ(ReadPicture(Out).size(), QSize(800, 800));
}

TEST_F(Capture, FailedSaveIsToldAndTheWindowKeepsThePhoto)
{
    // The folder doesn't exist, so writing has to fail.
    Out = TestFolder() + "no/such/folder/photo.jpg";
    EXPECT_EQ(Run([&](QWidget& window) {
                  SwitchOn(window);
                  Click(window, "btnCapture");
                  User.Answers("The picture could not be saved.", "OK");
                  Click(window, "btnSaveImage");
                  EXPECT_TRUE(window.isVisible());
                  EXPECT_FALSE(Find<TVXImage>(window, "PhotoView").Picture().isNull());
                  // The photo was taken but never saved, so closing now gives -1.
                  window.close();
              }),
              -1);
}

// The first run changes the settings, the file is then read directly, and the second run shows
// that a new window uses them.
TEST_F(Capture, SettingsAreSavedAndChooseTheCameraNextTime)
{
    Run([&](QWidget& window) {
        User.AtNextWindow([](QWidget& settings) {
            EXPECT_EQ(settings.windowTitle(), "Photo Capture Settings");
            Find<QComboBox>(settings, "cbDevices").setCurrentIndex(1);
            // The grid is on at first, so this click turns it off, which also hides the colour
            // button.
            Click(settings, "chkShowGrid");
            EXPECT_FALSE(Find<QPushButton>(settings, "btnGridColor").isVisible());
            Click(settings, "btnSave");
        });
        Click(window, "btnSettings");
        for (QFrame* line : window.findChildren<QFrame*>()) {
            // The window has other frames too; the grid lines are the ones placed directly on the
            // live picture.
            if (line->parentWidget() == &Find(window, "LivePicture"))
                EXPECT_FALSE(line->isVisible());
        }
        window.close();
    });
    const QString file = CaptureSettingsFile();
    EXPECT_EQ(ReadIniInteger(file, "PHOTOCAPTURE", "DEVICEIDX"), 1);
    EXPECT_FALSE(ReadIniBool(file, "PHOTOCAPTURE", "SHOWGRID"));
    EXPECT_EQ(ReadIniString(file, "PHOTOCAPTURE", "DEVICENAME"), "Nursery Camera");

    Run([&](QWidget& window) {
        EXPECT_EQ(Find<QLabel>(window, "lbDeviceName").text(), "    Nursery Camera");
        Click(window, "swCamera");
        window.close();
    });
    // The first run never switched the camera on, so the single start is the second run's, with
    // the stored index.
    EXPECT_EQ(Cameras.Started, QList<int>{1});
}

TEST_F(Capture, StoredCameraThatIsGoneGivesTheFirst)
{
    // The two test cameras have the indexes 0 and 1, so a stored 5 fits neither and the first
    // camera is started.
    WriteTestFile(CaptureSettingsFile(), "[PHOTOCAPTURE]\nDEVICEIDX=5\n");
    Run([&](QWidget& window) {
        Click(window, "swCamera");
        window.close();
    });
    EXPECT_EQ(Cameras.Started, QList<int>{0});
}

// Expects the values that hold when no settings are stored: four visible black lines and an empty
// name.
TEST_F(Capture, FirstStartShowsABlackGridAndNoCameraName)
{
    Run([&](QWidget& window) {
        EXPECT_EQ(Find<QLabel>(window, "lbDeviceName").text(), "");
        int lines = 0;
        for (QFrame* line : Find(window, "LivePicture").findChildren<QFrame*>(Qt::FindDirectChildrenOnly)) {
            EXPECT_FALSE(line->isHidden());
            EXPECT_EQ(line->palette().color(QPalette::Window), QColor(Qt::black));
            ++lines;
        }
        EXPECT_EQ(lines, 4);
        window.close();
    });
}

TEST_F(Capture, CameraThatFailsIsToldAndSwitchedOff)
{
    Run([&](QWidget& window) {
        SwitchOn(window);
        User.Answers("Device unplugged", "OK");
        // The failure is emitted straight from the test, and the message is answered before emit
        // returns, so the switch can be checked on the next line.
        emit Cameras.Failed("Device unplugged");
        EXPECT_FALSE(Find<TVXMetroSwitch>(window, "swCamera").Checked());
        window.close();
    });
}

// The click on the switch first brings the message and then the settings, whose device list is
// empty. Once they are cancelled the switch is off again and no start was recorded.
TEST(CaptureWithoutCameras, SwitchSaysSelectCameraOpensTheSettingsAndGoesBackToOff)
{
    TTestCameras none({});
    TUser user;
    user.AtNextWindow([&](QWidget& window) {
        user.Answers("You must select your camera before you can capture photos.", "OK");
        user.AtNextWindow([](QWidget& settings) {
            EXPECT_EQ(Find<QComboBox>(settings, "cbDevices").count(), 0);
            Click(settings, "btnCancel");
        });
        Click(window, "swCamera");
        EXPECT_FALSE(Find<TVXMetroSwitch>(window, "swCamera").Checked());
        window.close();
    });
    EXPECT_EQ(TImageCapture(
                  {.ImageOutPath = TestFolder() + "photo.jpg", .MaxWidth = 800, .MaxHeight = 800, .ImageExtType = 3})
                  .StartImageCapture(none),
              0);
    EXPECT_TRUE(none.Started.isEmpty());
}

TEST(CaptureWithSystemCameras, MachineWithoutCameraSaysSoAndClosesCleanly)
{
    const auto cameras = MakeSystemCameras();
    // The expected message appears only when there is no device, so a machine with a camera skips
    // the test.
    if (!cameras->Devices().isEmpty())
        GTEST_SKIP() << "This machine has a camera.";
    TUser user;
    user.AtNextWindow([&](QWidget& window) {
        user.Answers("No camera is connected to this computer.", "OK");
        user.AtNextWindow([](QWidget& settings) { Click(settings, "btnCancel"); });
        Click(window, "swCamera");
        Click(window, "btnCancel");
    });
    EXPECT_EQ(TImageCapture(
                  {.ImageOutPath = TestFolder() + "photo.jpg", .MaxWidth = 800, .MaxHeight = 800, .ImageExtType = 3})
                  .StartImageCapture(*cameras),
              0);
}

// Each call breaks one rule and keeps the others: type 4 with good limits, then a width of 0 with
// the good type 3. No user steps are queued, as no window may open.
TEST(CaptureArguments, UnknownTypeOrLimitBelowOneGivesZeroWithoutAWindow)
{
    TTestCameras cameras({"Camera"});
    EXPECT_EQ(TImageCapture({.MaxWidth = 800, .MaxHeight = 800, .ImageExtType = 4}).StartImageCapture(cameras), 0);
    EXPECT_EQ(TImageCapture({.MaxWidth = 0, .MaxHeight = 800, .ImageExtType = 3}).StartImageCapture(cameras), 0);
}

} // namespace
} // namespace test
} // namespace harbane::imaging

// The gallery's dialogs, theme and geometry under a real window manager, with real mouse and keyboard input.

#include "common/settings/VXIniFile.h"
#include "common/system/VXFolders.h"
#include "tests/support/Test.h"
#include "tests/support/TestDesktop.h"

namespace harbane::test {
namespace {

// Runs the gallery as a child process on a desktop of its own. Input goes in through the window
// manager and the keyboard, and results come back as lines that the gallery prints.
class WindowsOnDesktop : public testing::Test
{
protected:
    void Start(const QString& focus = "Pages")
    {
        Gallery = Desktop.Start(BuildFolder() + "tests/Gallery", {"--focus", focus});
        Window = Desktop.WaitForWindow("Gallery");
    }

    void Quit()
    {
        // This asks the window to close, as its frame would, and does not kill the process.
        // Waiting for the exit lets a following Start find the settings that were written on the
        // way out.
        Desktop.Run("wmctrl", {"-ic", Window});
        ASSERT_TRUE(WaitUntil([&] { return !Gallery->IsRunning(); }));
    }

    /// Presses the gallery's focused button, and waits for the dialog.
    QString Open(const QString& title)
    {
        // The key press goes to the focused window, so a dialog that is still closing must first
        // give way to the gallery.
        Desktop.WaitForWindow("Gallery");
        Desktop.Press("space");
        return Desktop.WaitForWindow(title);
    }

    /// Clicks a button of the dialog's strip, counting from 0 at the right.
    void ClickButton(const QString& dialog, int fromRight)
    {
        // Button 0 is hit 68 pixels left of the bottom right corner and 28 above it; button 1 lies
        // 96 further, at 164.
        Desktop.Click(Desktop.Geometry(dialog).bottomRight() - QPoint(68 + 96 * fromRight, 28));
    }

    QString NextReport()
    {
        // A timeout gives the text "nothing", which shows up in the failed comparison.
        return WaitUntil([&] { return Gallery->canReadLine(); }) ? Gallery->readLine().trimmed() : "nothing";
    }

    /// As the X server holds them: blue, green and red.
    QByteArray Pixels(const QString& window) const { return Desktop.Run("xwd", {"-id", window}).Output; }

    TDesktop Desktop{{1400, 1000}};
    std::unique_ptr<TChildProcess> Gallery;
    QString Window;
};

TEST_F(WindowsOnDesktop, QuestionIsAnsweredByMouseEnterAndFrame)
{
    Start("ConfirmYesNo");
    ClickButton(Open("Delete Room"), 1);
    EXPECT_EQ(NextReport(), "ConfirmYesNo: 100");

    Open("Delete Room");
    Desktop.Press("Escape");
    Desktop.Press("Return");
    // Escape must leave the question open: had it answered, its report would be read here before
    // that of Return.
    EXPECT_EQ(NextReport(), "ConfirmYesNo: 101");

    Desktop.Run("wmctrl", {"-ic", Open("Delete Room")});
    EXPECT_EQ(NextReport(), "ConfirmYesNo: 2");
}

TEST_F(WindowsOnDesktop, WaitWindowKeepsPaintingAndCanBeCancelled)
{
    Start("Wait with steps");
    const QString wait = Open("Please wait...");
    QSet<QByteArray> frames;
    // The set keeps different images only, so four entries mean that the window was repainted
    // while the work ran.
    EXPECT_TRUE(WaitUntil([&] { return (frames << Pixels(wait)).size() >= 4; }));
    ClickButton(wait, 0);
    EXPECT_EQ(NextReport(), "Wait with steps: cancelled");
}

TEST_F(WindowsOnDesktop, ChosenThemeAppliesAtOnceAndAfterARestart)
{
    // The bytes stand in the order blue, green, red, so this counts pixels of the colour 292A2E.
    // The desktop has 1,400,000 pixels in all.
    const auto isDark = [&] { return Pixels(Window).count("\x2E\x2A\x29") > 100'000; };
    Start("Theme");
    EXPECT_FALSE(isDark());
    Open("Theme");
    // End goes to the last theme, Up to the one before it, and Return takes that.
    for (const auto* key : {"End", "Up", "Return"})
        Desktop.Press(key);
    EXPECT_EQ(NextReport(), "Theme: Office2016Dark.skinres");
    EXPECT_TRUE(WaitUntil(isDark));
    EXPECT_EQ(ReadIniInteger(CheckInSettingsFolder() + "rq2userpref.ini", "STYLE", "SKININDEX"), 8);

    Quit();
    Start();
    // The second process has no choice made in it, so the dark colour can come only from the saved
    // setting.
    EXPECT_TRUE(WaitUntil(isDark));
}

TEST_F(WindowsOnDesktop, FormComesBackMovedResizedAndMaximised)
{
    const auto comesTo = [&](const QRect& bounds) {
        return WaitUntil([&] { return Desktop.Geometry(Window) == bounds; });
    };
    const auto isMaximised = [&] { return Desktop.Geometry(Window).width() == 1400; };
    const QRect left(60, 90, 1100, 800);
    Start();
    // The first of the five numbers is the gravity; the others are the x, y, width and height of
    // the rectangle above.
    Desktop.Run("wmctrl", {"-ir", Window, "-e", "10,60,90,1100,800"});
    ASSERT_TRUE(comesTo(left));
    Quit();

    Start();
    EXPECT_TRUE(comesTo(left));
    Desktop.Run("wmctrl", {"-ir", Window, "-b", "add,maximized_vert,maximized_horz"});
    ASSERT_TRUE(WaitUntil(isMaximised));
    Quit();

    Start();
    EXPECT_TRUE(WaitUntil(isMaximised));
    Desktop.Run("wmctrl", {"-ir", Window, "-b", "remove,maximized_vert,maximized_horz"});
    // The bounds from before maximising must have outlived the restart along with the maximised
    // state.
    EXPECT_TRUE(comesTo(left));
}

TEST_F(WindowsOnDesktop, FormSavedOffTheScreenComesBackOnIt)
{
    WriteTestFile(CheckInSettingsFolder() + "rq2forms.ini", "[Gallery]\nLeft=3000\nTop=2000\nRight=5000\nBottom=2800");
    Start();
    EXPECT_TRUE(QRect(0, 20, 1400, 980).contains(Desktop.Geometry(Window)));
    // The saved form is 2000 wide and 800 high. The width has to shrink to fit the 1400 of the
    // desktop, but the height fits and must stay.
    EXPECT_EQ(Desktop.Geometry(Window).height(), 800);
}

} // namespace
} // namespace harbane::test

/*
 * Starts a Python script without display variables, hands it the library and a test desktop's
 * display, closes the editor it opens with Escape and checks that the process exits normally with
 * code 0.
 */
#include "common/system/VXFolders.h"
#include "tests/support/Test.h"
#include "tests/support/TestDesktop.h"

namespace harbane::imaging {
namespace test {
namespace {

using namespace harbane::test;

TEST(PixmendFromPython, ResizesWithoutADisplayThenShowsTheEditorAndEndsCleanly)
{
    const TDesktop desktop;
    const QString display = desktop.Run("sh", {"-c", "echo $DISPLAY"}).Output.trimmed();
    // The display goes in as an argument because env removes it from the environment.
    TChildProcess python("env", QStringList{"-u", "DISPLAY", "-u", "QT_QPA_PLATFORM", "-u", "WAYLAND_DISPLAY"}
                                    + ForeignHostVariables()
                                    + QStringList{"/usr/bin/python3", SourceFolder() + "tests/imaging/pixmend.py",
                                                  LibraryFile("Pixmend"), TestFolder(), display});
    // Also ends when Python dies, so that its error text is reported without waiting for a line
    // that cannot come.
    ASSERT_TRUE(WaitUntil([&] { return python.canReadLine() || !python.IsRunning(); }))
        << python.readAllStandardError().toStdString();
    ASSERT_EQ(python.readLine().trimmed(), "editor") << python.readAllStandardError().toStdString();

    desktop.WaitForWindow("Image Editor");
    desktop.Press("Escape");
    ASSERT_TRUE(python.waitForFinished(30'000));
    EXPECT_EQ(python.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
}

} // namespace
} // namespace test
} // namespace harbane::imaging

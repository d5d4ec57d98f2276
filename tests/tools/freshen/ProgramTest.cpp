#include "common/system/VXFolders.h"
#include "common/system/VXLocks.h"
#include "tests/support/Test.h"
#include "tests/support/TestProcess.h"

namespace harbane::test {
namespace {

/// Runs the programs that this test starts without a screen.
struct TOffscreen
{
    TOffscreen() { qputenv("QT_QPA_PLATFORM", "offscreen"); }
    ~TOffscreen() { qunsetenv("QT_QPA_PLATFORM"); }
};

TEST(FreshenProgram, EndsAtOnceWhileAnotherRunsAndSaysNothingSilentlyWithoutAServer)
{
    // Should a window open after all, nobody would close it, and the run would count as hung.
    const TOffscreen offscreen;
    const QString freshen = ProgramFile("Freshen");
    {
        const TSingleInstanceLock running("TOLM_WURQ2");
        ASSERT_TRUE(running.Acquired());
        // Alone, it would tell the user that there is no connection and wait.
        const TToolRun second = RunTool(freshen, {});
        EXPECT_EQ(second.ExitCode, 0);
        EXPECT_EQ(second.Errors, "");
    }

    // As shipped, installation.ini names no update server.
    const TToolRun silent = RunTool(freshen, {"/S"});
    EXPECT_EQ(silent.ExitCode, 0);
    EXPECT_EQ(silent.Errors, "");
}

} // namespace
} // namespace harbane::test

/*
 * Checks how library code runs inside a host that already has a QApplication: THostApplication
 * borrows it for a scope, and RunExport wraps an exported call and turns exceptions and nested
 * calls into a given failure value.
 */
#include "common/system/VXErrors.h"
#include "common/ui/VXHostApplication.h"
#include "tests/support/Test.h"

#include <QApplication>

#include <thread>

namespace harbane::test {
namespace {

TEST(HostApplication, HostsApplicationIsLentAndItsLastWindowEndsItsLoopAgainAfterTheCall)
{
    QApplication::setQuitOnLastWindowClosed(true);
    {
        const THostApplication application(THostApplication::TNeeds::Windows);
        EXPECT_TRUE(application.Ready());
        EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
    }
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
    // Repeated with the opposite setting, since restoring must bring back the host's own value and
    // not simply true.
    QApplication::setQuitOnLastWindowClosed(false);
    {
        const THostApplication application(THostApplication::TNeeds::EventLoop);
        EXPECT_TRUE(application.Ready());
    }
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
}

TEST(HostApplication, WindowsAreRefusedOnAnotherThreadThanTheHosts)
{
    // Both start as the opposite of what is expected, so the thread must really have set them.
    bool windows = true;
    bool eventLoop = false;
    std::thread([&] {
        windows = THostApplication(THostApplication::TNeeds::Windows).Ready();
        eventLoop = THostApplication(THostApplication::TNeeds::EventLoop).Ready();
    }).join();
    EXPECT_FALSE(windows);
    EXPECT_TRUE(eventLoop);
}

TEST(HostApplication, ExportGivesItsFailureWhenItThrowsOrAnotherCallIsRunning)
{
    EXPECT_EQ(RunExport(0, [] { return 7; }), 7);
    EXPECT_EQ(RunExport(-1, []() -> int { throw EError("broken"); }), -1);
    EXPECT_EQ(RunExport(QString("none"), []() -> QString { throw 42; }), "none");
    // The inner call is refused with its own failure value 5, which the outer call passes on as a
    // normal result.
    const int nested = RunExport(0, [] { return RunExport(5, [] { return 1; }); });
    EXPECT_EQ(nested, 5);
    // And the guard is free again for the next call.
    EXPECT_EQ(RunExport(0, [] { return 2; }), 2);
}

} // namespace
} // namespace harbane::test

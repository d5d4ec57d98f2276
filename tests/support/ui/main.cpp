/*
 * Runs the window tests, and keeps the application going when a test closes its last window.
 */
#include "common/ui/VXApplication.h"
#include "tests/support/TestRun.h"

int main(int argc, char** argv)
{
    const harbane::test::TTestRun run(argc, argv);
    const harbane::TApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}

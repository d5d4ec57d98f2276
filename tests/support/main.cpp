/*
 * Runs the tests, with `run` built first because QGuiApplication reads its environment.
 */
#include "tests/support/TestRun.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    const harbane::test::TTestRun run(argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

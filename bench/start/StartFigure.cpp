/*
 * Times the program from its launch to its login window on a test desktop, with a station database
 * of 100,000 people. A run with 1,000 people gives the floor from which the budget is set.
 */
#include "bench/support/Figure.h"
#include "common/system/VXFolders.h"
#include "database/Congregation.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestDesktop.h"

#include <QThread>

namespace harbane::bench {
namespace {

using namespace test;

const QString LoginTitle = "Harbane Check-In Login";

/// Until the login form has been mapped and given the focus, which comes after its first painting.
double MillisecondsToLogin(const TDesktop& desktop, int people)
{
    const TTestDatabase database(TBackEnd::SQLite);
    TVXData data;
    data.Connect(database.Settings());
    AddCongregation(data, people);
    // The station database must be in place before the first launch below.
    database.SaveAsStationDatabase();

    std::unique_ptr<TChildProcess> program;
    return MedianMilliseconds(
        9,
        [&] {
            program = desktop.Start(ProgramFile("DivazAr"));
            desktop.WaitForWindow(LoginTitle);
        },
        [&] {
            // The previous round's window has to be gone first, or WaitForWindow could find it and
            // end the new round at once.
            program.reset();
            while (!desktop.FindWindow(LoginTitle).isEmpty())
                QThread::msleep(10);
        });
}

const TFigure Start("start", [] {
    const TDesktop desktop;
    const double floor = MillisecondsToLogin(desktop, 1'000);
    Report("start", MillisecondsToLogin(desktop, 100'000), "ms", std::min(1000.0, 1.5 * floor));
});

} // namespace
} // namespace harbane::bench

/*
 * Runs the program from the single-instance lock to the exit code. RunDivazAr holds the lock
 * around RunApplication, so it is given up only after the application object is gone. The loader
 * is built before the main window and destroyed after it, because the window keeps a reference to
 * it.
 */
#include "checkin/app/ui/ciProgram.h"

#include "checkin/app/ciStartup.h"
#include "checkin/app/ui/ciLoader.h"
#include "checkin/app/ui/frmCheckInMain.h"
#include "common/system/VXErrorSystem.h"
#include "common/system/VXLocks.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXApplication.h"

#include <QtDebug>

namespace harbane::checkin {
namespace {

int RunApplication(int argc, char** argv)
{
    TApplication application(argc, argv);
    TErrorSystem::Instance().ErrorLogEnabled = true;
    QApplication::setApplicationName("Check-In for Harbane 8");

    // The message loop ends through TSession::Ended, not when the last window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    // Stays a failure unless exec() returns a code of its own.
    int exitCode = EXIT_FAILURE;
    RunAction(nullptr, [&] {
        TLoader loader;
        TFormCheckInMain mainWindow(loader);
        // Every open message loop unwinds before the loader goes.
        QObject::connect(&mainWindow.Session(), &TSession::Ended, [] { QApplication::exit(); });
        StartSilentUpdateCheck();
        mainWindow.show();
        exitCode = QApplication::exec();
    });
    return exitCode;
}

} // namespace

int RunDivazAr(int argc, char** argv)
{
    try {
        const TSingleInstanceLock instance("TOLMCheckInV2");
        // A second instance, or a startup mode that turns the run down, counts as success.
        return instance.Acquired() && CheckStartupMode() ? RunApplication(argc, argv) : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        qCritical().noquote() << error.what();
        return EXIT_FAILURE;
    }
}

} // namespace harbane::checkin

#include "imaging/library/uLibraryApplication.h"

#include "common/system/VXErrorSystem.h"

#include <QApplication>
#include <QThread>

#include <atomic>

namespace harbane::imaging {
namespace {

bool CanShowWindows()
{
    // Without these Qt would end the process rather than fail.
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY")
           || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

} // namespace

QApplication* WindowApplication()
{
    if (auto* host = qobject_cast<QApplication*>(QCoreApplication::instance()))
        // Windows can live only on the thread of the host's own.
        return host->thread() == QThread::currentThread() ? host : nullptr;
    if (QCoreApplication::instance() || !CanShowWindows())
        return nullptr;

    static int argc = 1;
    static char name[] = "Pixmend";
    static char* argv[] = {name, nullptr};
    // Made once and never deleted: another library of the suite may be using it by then, and at the end of the
    // process a destructor of ours would run after Qt has taken down the storage of the threads.
    static QApplication* const own = [] {
        auto* application = new QApplication(argc, argv);
        application->setQuitOnLastWindowClosed(false);
        return application;
    }();
    return own;
}

int RunExport(int failure, const std::function<int()>& call)
{
    static std::atomic<bool> running = false;
    if (running.exchange(true))
        return failure;
    int result = failure;
    try {
        result = call();
    } catch (const std::exception& error) {
        LogException(error);
    } catch (...) { // NOLINT(bugprone-empty-catch): nothing may reach the host, and this has no message to log
    }
    running = false;
    return result;
}

} // namespace harbane::imaging

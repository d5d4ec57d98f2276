#include "imaging/library/uLibraryApplication.h"

#include "common/system/VXErrorSystem.h"

#include <QApplication>
#include <QThread>

#include <atomic>

namespace harbane::imaging {
namespace {

/// Whether Qt could start on one of the platforms that it would try. When none of them has its screen, Qt would end
/// the process rather than fail: a platform that is named, such as "xcb", still needs its display.
bool CanShowWindows()
{
    const QString chosen = qEnvironmentVariable("QT_QPA_PLATFORM");
    const QStringList platforms = chosen.isEmpty() ? QStringList{"xcb", "wayland"} : chosen.split(';');
    return std::ranges::any_of(platforms, [](const QString& platform) {
        const QString name = platform.section(':', 0, 0);
        if (name == "xcb")
            return !qEnvironmentVariableIsEmpty("DISPLAY");
        if (name.startsWith("wayland"))
            return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
        return !name.isEmpty();
    });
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

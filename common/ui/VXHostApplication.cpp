#include "common/ui/VXHostApplication.h"

#include <QApplication>
#include <QThread>

#include <xcb/xcb.h>

#include <atomic>

namespace harbane {
namespace {

int Argc = 1;
char Name[] = "Harbane";
char* Argv[] = {Name, nullptr};

/// Set while a call of one of the library's exports runs. Each library has a copy of its own.
std::atomic<bool> ExportRunning = false;

/// Whether the X server that DISPLAY names lets us in. Qt ends the process when it cannot reach it.
bool ReachesXServer()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reached;
}

/// Whether Qt could start on one of the platforms that it would try. When none of them has its screen, making an
/// application with widgets would end the process: a platform that is named, such as "xcb", still needs its display.
bool HasScreen()
{
    const QString chosen = qEnvironmentVariable("QT_QPA_PLATFORM");
    const QStringList platforms = chosen.isEmpty() ? QStringList{"xcb", "wayland"} : chosen.split(';');
    return std::ranges::any_of(platforms, [](const QString& platform) {
        const QString name = platform.section(':', 0, 0);
        if (name == "xcb")
            return ReachesXServer();
        if (name.startsWith("wayland"))
            return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
        return !name.isEmpty();
    });
}

/// Made once and never deleted.
void MakeWindowApplication()
{
    auto* application = new QApplication(Argc, Argv);
    application->setQuitOnLastWindowClosed(false);
}

} // namespace

THostApplication::THostApplication(TNeeds needs)
{
    const bool windows = needs == TNeeds::Windows;
    if (QCoreApplication* host = QCoreApplication::instance()) {
        FReady = !windows || (qobject_cast<QApplication*>(host) && host->thread() == QThread::currentThread());
    } else if (!windows) {
        FOwn = std::make_unique<QCoreApplication>(Argc, Argv);
        FReady = true;
    } else if (HasScreen()) {
        MakeWindowApplication();
        FReady = true;
    }
    if (FReady && windows && QGuiApplication::quitOnLastWindowClosed()) {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        FRestoreQuit = true;
    }
}

THostApplication::~THostApplication()
{
    if (FRestoreQuit)
        QGuiApplication::setQuitOnLastWindowClosed(true);
}

TExportCall::TExportCall() noexcept : FEntered(!ExportRunning.exchange(true)) {}

TExportCall::~TExportCall()
{
    if (FEntered)
        ExportRunning = false;
}

} // namespace harbane

#include "cloud/library/uHostApplication.h"

#include <QApplication>

namespace harbane::cloud {
namespace {

int Argc = 1;
char Name[] = "Cloudlink";
char* Argv[] = {Name, nullptr};

/// Whether Qt could start on one of the platforms that it would try. When none of them has its screen, making an
/// application with widgets would end the process.
bool HasScreen()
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

THostApplication::THostApplication(TNeeds needs)
{
    const bool windows = needs == TNeeds::Windows;
    if (QCoreApplication* host = QCoreApplication::instance()) {
        FReady = !windows || qobject_cast<QApplication*>(host);
    } else if (!windows) {
        FOwn = std::make_unique<QCoreApplication>(Argc, Argv);
        FReady = true;
    } else if (HasScreen()) {
        FOwn = std::make_unique<QApplication>(Argc, Argv);
        FReady = true;
    }
    // The last of our windows to close must not end the host's main loop.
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

} // namespace harbane::cloud

#include "cloud/library/VXHostApplication.h"

#include <QApplication>

namespace harbane::cloud {
namespace {

int Argc = 1;
char Name[] = "Cloudlink";
char* Argv[] = {Name, nullptr};

/// Without one, making an application with widgets would end the process.
bool HasScreen()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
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

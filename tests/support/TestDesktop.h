#pragma once

#include "tests/support/TestProcess.h"

#include <QPoint>
#include <QRect>

#include <memory>
#include <optional>

struct xcb_connection_t;

namespace harbane::test {

/// A screen with a window manager, on which real programs get real mouse and keyboard input.
class TDesktop
{
public:
    explicit TDesktop(QSize size = {1024, 768});

    /// Starts a program on this desktop; `variables` are "NAME=value".
    std::unique_ptr<TChildProcess> Start(const QString& program, const QStringList& arguments = {},
                                         const QStringList& variables = {}) const;
    /// Its X display, such as ":5".
    const QString& Display() const { return FDisplay; }
    /// Runs a tool such as xdotool or setxkbmap on it, to its end.
    TToolRun Run(const QString& tool, const QStringList& arguments) const;

    /// The id of the visible window with exactly this title; empty when there is none.
    QString FindWindow(const QString& title) const;
    /// Waits for that window, and gives it the focus. Throws when it does not come.
    QString WaitForWindow(const QString& title) const;
    /// Inside its frame, on the screen.
    QRect Geometry(const QString& window) const;

    void Type(const QString& text) const;
    /// A key or a chord as xdotool names it: "Return", "alt+F4".
    void Press(const QString& key) const;
    void Click(QPoint onScreen) const;

private:
    QStringList Variables() const;
    void XDoTool(const QStringList& arguments) const;
    bool ButtonsDown() const;

    TChildProcess FScreen;
    QString FDisplay;
    std::shared_ptr<xcb_connection_t> FServer; ///< for questions that no tool answers
    std::unique_ptr<TChildProcess> FWindowManager;
};

} // namespace harbane::test

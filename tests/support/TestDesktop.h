#pragma once

#include "tests/support/TestProcess.h"

#include <QPoint>
#include <QRect>

#include <memory>
#include <optional>

struct xcb_connection_t;

namespace harbane::test {

/// A control of a window, as the programs describe it to screen readers.
struct TControl
{
    QString Role; ///< "push button", "check box", "text", "combo box", "page tab", …
    QString Name; ///< the caption, or the label that names a field
    QString Text; ///< what a field holds
    QRect Box;    ///< on the screen
    bool Enabled = false;
    bool Checked = false;
    bool Focused = false;
    bool Selected = false;
};

/// Whether the programs on a desktop describe their controls, so that a test can find them as a screen reader does.
enum class TControlReading { Off, On };

/// A screen with a window manager, on which real programs get real mouse and keyboard input.
class TDesktop
{
public:
    explicit TDesktop(QSize size = {1024, 768}, TControlReading reading = TControlReading::Off);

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
    /// Closes that window as a user does, by the window manager's Alt+F4, and waits until it is gone. Throws when it
    /// stays.
    void CloseWindow(const QString& title) const;
    /// Inside its frame, on the screen.
    QRect Geometry(const QString& window) const;

    void Type(const QString& text) const;
    /// A key or a chord as xdotool names it: "Return", "alt+F4".
    void Press(const QString& key) const;
    void Click(QPoint onScreen) const;
    /// Holds the left button down along the path, as a pen on a pad does.
    void Drag(const QList<QPoint>& path) const;

    /// The controls that the window with this title shows, in the order of its tree. Needs TControlReading::On.
    QList<TControl> Controls(const QString& window) const;
    /// Waits until the window shows an enabled control of this role whose name or text is `name`. Throws when none
    /// comes.
    TControl WaitForControl(const QString& window, const QString& role, const QString& name) const;
    /// Clicks the middle of that control.
    void ClickControl(const QString& window, const QString& role, const QString& name) const;
    /// Clicks into the field that `label` names, and replaces what it holds by typing.
    void TypeInto(const QString& window, const QString& label, const QString& text) const;

private:
    QStringList Variables() const;
    void XDoTool(const QStringList& arguments) const;
    bool ButtonsDown() const;

    TChildProcess FScreen;
    std::unique_ptr<TChildProcess> FBus; ///< the session bus on which the programs describe their controls
    QString FBusAddress;
    QString FDisplay;
    std::shared_ptr<xcb_connection_t> FServer; ///< for questions that no tool answers
    std::unique_ptr<TChildProcess> FWindowManager;
};

} // namespace harbane::test

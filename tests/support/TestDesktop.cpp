/*
 * Runs a virtual X screen with a window manager, and drives programs on it through command line
 * tools. The constructor brings up the screen, then the optional session bus, then the window
 * manager, and waits for each, because Variables() hands the display and bus address to whatever
 * starts next. Windows are found by title and used by id, while controls are read as JSON from a
 * Python script and clicked at their place on the screen. Actions are followed by polling with
 * WaitUntil(), since programs react in their own time. The screen is the first member, so it is
 * destroyed last.
 */
#include "tests/support/TestDesktop.h"

#include "common/system/VXErrors.h"
#include "tests/support/Test.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <xcb/xcb.h>

#include <cstdlib>

namespace harbane::test {
namespace {

// The pointer's mask also carries modifier keys such as Shift, so the button bits have to be
// picked out.
constexpr quint16 PointerButtons = XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 | XCB_KEY_BUT_MASK_BUTTON_3
                                   | XCB_KEY_BUT_MASK_BUTTON_4 | XCB_KEY_BUT_MASK_BUTTON_5;

} // namespace

// With -displayfd Xvfb picks a free display number itself and writes it to standard output once it
// is ready. Desktops of tests that run side by side therefore do not collide, and the line doubles
// as the signal to go on.
TDesktop::TDesktop(QSize size, TControlReading reading)
    : FScreen("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-dpi", "96", "-screen", "0",
                       QString("%1x%2x24").arg(size.width()).arg(size.height())})
{
    if (!WaitUntil([&] { return FScreen.canReadLine(); }))
        throw EError("Xvfb did not start: " + FScreen.readAllStandardError());
    // The line "5" becomes the display ":5".
    FDisplay = ':' + FScreen.readLine().trimmed();
    // xcb_connect() gives an object even when it fails, so the error has to be asked for, and the
    // object must be released with xcb_disconnect() in either case.
    FServer.reset(xcb_connect(qPrintable(FDisplay), nullptr), xcb_disconnect);
    if (xcb_connection_has_error(FServer.get()))
        throw EError("Xvfb does not take connections on " + FDisplay);

    if (reading == TControlReading::On) {
        // The bus starts the accessibility services when the first program asks for them, and they end with it.
        FBus = std::make_unique<TChildProcess>("dbus-daemon", QStringList{"--session", "--nofork", "--print-address=1"},
                                               QStringList{"HOME=" + TestFolder()});
        if (!WaitUntil([&] { return FBus->canReadLine(); }))
            throw EError("The session bus did not start: " + FBus->readAllStandardError());
        FBusAddress = FBus->readLine().trimmed();
    }

    // Start() passes on FDisplay and the bus address, so both must be set by now.
    FWindowManager = Start("openbox", {"--sm-disable"}, {"XDG_CACHE_HOME=" + TestFolder()});
    // A started process is not yet a working window manager; wmctrl -m succeeds only once one
    // answers on the display.
    if (!WaitUntil([&] { return Run("wmctrl", {"-m"}).ExitCode == 0; }))
        throw EError("The window manager did not start: " + FWindowManager->readAllStandardError());
}

QStringList TDesktop::Variables() const
{
    QStringList variables{"DISPLAY=" + FDisplay, "QT_QPA_PLATFORM=xcb", "LC_ALL=C.UTF-8"};
    if (FBus)
        variables << "DBUS_SESSION_BUS_ADDRESS=" + FBusAddress << "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1";
    return variables;
}

std::unique_ptr<TChildProcess> TDesktop::Start(const QString& program, const QStringList& arguments,
                                               const QStringList& variables) const
{
    return std::make_unique<TChildProcess>(program, arguments, Variables() + variables);
}

TToolRun TDesktop::Run(const QString& tool, const QStringList& arguments) const
{
    // Running the tool through env sets the variables for this one run and leaves the test's own
    // environment alone.
    return RunTool("env", Variables() << tool << arguments);
}

QString TDesktop::FindWindow(const QString& title) const
{
    // The window manager lists a window once it is ready for input: id, desktop, host and title.
    for (const QString& line : QString(Run("wmctrl", {"-l"}).Output).split('\n')) {
        // The line "0x01400003  0 host Sign in" has the title "Sign in" from its fourth part on.
        // Runs of spaces between the columns count as one separator.
        if (line.section(' ', 3, -1, QString::SectionSkipEmpty) == title)
            return line.section(' ', 0, 0);
    }
    return {};
}

QString TDesktop::WaitForWindow(const QString& title) const
{
    QString window;
    const bool active = WaitUntil([&] {
        window = FindWindow(title);
        if (window.isEmpty())
            return false;
        // The request is repeated on each round, because one made before the window manager is
        // done with the window may have no effect.
        Run("xdotool", {"windowactivate", window});
        // xdotool prints the id in decimal and wmctrl in hexadecimal. Base 0 follows the "0x"
        // prefix, so 20971523 and 0x01400003 compare as equal.
        return Run("xdotool", {"getwindowfocus"}).Output.trimmed().toULong() == window.toULong(nullptr, 0);
    });
    if (!active)
        throw EError("No window \"" + title + "\" came. There are:\n" + Run("wmctrl", {"-l"}).Output);
    return window;
}

QRect TDesktop::Geometry(const QString& window) const
{
    const QString facts = Run("xwininfo", {"-id", window}).Output;
    const auto fact = [&](const QString& name) {
        // The sign is accepted because a window can lie partly off the screen to the left or top.
        // A fact that is not in the output reads as 0.
        return QRegularExpression(name + R"(:\s+(-?\d+))").match(facts).captured(1).toInt();
    };
    return {fact("Absolute upper-left X"), fact("Absolute upper-left Y"), fact("Width"), fact("Height")};
}

void TDesktop::Type(const QString& text) const
{
    // The "--" lets a text start with a dash without being taken for an option. Line feeds become
    // carriage returns, the character of the Return key.
    XDoTool({"type", "--", QString(text).replace('\n', '\r')});
}

void TDesktop::CloseWindow(const QString& title) const
{
    // A chord that comes while the window manager still settles the focus closes nothing, so it is tried again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // The window is looked up again on each attempt, so one that closed late, or was never
        // there, counts as closed.
        const QString window = FindWindow(title);
        if (window.isEmpty())
            return;
        // Alt+F4 goes to whichever window is active, so --sync waits for the change before the
        // chord is sent.
        Run("xdotool", {"windowactivate", "--sync", window});
        Press("alt+F4");
        if (WaitUntil([&] { return FindWindow(title).isEmpty(); }, std::chrono::seconds(5)))
            return;
    }
    throw EError("The window \"" + title + "\" did not close.");
}

void TDesktop::Press(const QString& key) const
{
    XDoTool({"key", key});
}

void TDesktop::Click(QPoint onScreen) const
{
    XDoTool({"mousemove", QString::number(onScreen.x()), QString::number(onScreen.y()), "click", "1"});
    // The window manager holds the pointer while it looks at a press, and the server then keeps the release back
    // and hands it on at wherever the pointer is by that time. Had the next click moved it, the program would see
    // a slide onto the next place. The pointer's buttons are up once the release has really gone out.
    if (!WaitUntil([&] { return !ButtonsDown(); }))
        throw EError(QString("The click at %1 %2 never ended.").arg(onScreen.x()).arg(onScreen.y()));
}

QList<TControl> TDesktop::Controls(const QString& window) const
{
    if (!FBus)
        throw EError("This desktop does not read controls.");
    QList<TControl> controls;
    const QByteArray lines =
        ToolOutput("env", Variables() << "/usr/bin/python3" << SourceFolder() + "tests/support/controls.py" << window);
    for (const QByteArray& line : lines.split('\n')) {
        const QJsonObject fact = QJsonDocument::fromJson(line).object();
        // Blank lines, such as the one after the last line break, parse to an empty object and are
        // passed over.
        if (fact.isEmpty())
            continue;
        const QJsonArray box = fact["box"].toArray();
        // A key that is missing from the JSON gives an empty text, false or 0. A control without a
        // box thus gets an empty one, which WaitForControl() does not accept.
        controls.append({.Role = fact["role"].toString(),
                         .Name = fact["name"].toString(),
                         .Text = fact["text"].toString(),
                         .Box = QRect(box[0].toInt(), box[1].toInt(), box[2].toInt(), box[3].toInt()),
                         .Enabled = fact["enabled"].toBool(),
                         .Checked = fact["checked"].toBool(),
                         .Focused = fact["focused"].toBool(),
                         .Selected = fact["selected"].toBool()});
    }
    return controls;
}

TControl TDesktop::WaitForControl(const QString& window, const QString& role, const QString& name) const
{
    std::optional<TControl> found;
    // Kept outside the lambda so that the error below can list what the last round saw.
    QList<TControl> seen;
    const bool came = WaitUntil([&] {
        seen = Controls(window);
        for (const TControl& control : seen) {
            // A control that is still disabled or has no area cannot take a click, so the wait
            // goes on. Of several matches the first in the tree's order wins.
            if (control.Role == role && (control.Name == name || control.Text == name) && control.Enabled
                && !control.Box.isEmpty()) {
                found = control;
                return true;
            }
        }
        return false;
    });
    if (!came) {
        QString shown;
        for (const TControl& control : seen)
            shown += control.Role + " \"" + control.Name + "\" \"" + control.Text.left(40) + "\""
                     + (control.Enabled ? "" : " (disabled)") + '\n';
        throw EError("The window \"" + window + "\" shows no " + role + " \"" + name + "\". It shows:\n" + shown);
    }
    return *found;
}

void TDesktop::ClickControl(const QString& window, const QString& role, const QString& name) const
{
    // The box is the one found at the end of the wait; a box at 100, 40 of 80 by 20 is clicked at
    // 139, 49.
    Click(WaitForControl(window, role, name).Box.center());
}

void TDesktop::TypeInto(const QString& window, const QString& label, const QString& text) const
{
    // A field in a row with a button of its own gets no name from its label; it is the first field after it.
    const auto isField = [](const TControl& control) {
        return control.Role == "text" || control.Role == "password text" || control.Role == "spin button";
    };
    std::optional<QPoint> field;
    const bool came = WaitUntil([&] {
        // Starts afresh in each round, as the controls are read anew. For the label "Folder", a
        // button "Browse" and then a field without a name, the label sets this flag, the button is
        // passed over and the field is taken.
        bool afterLabel = false;
        for (const TControl& control : Controls(window)) {
            if (isField(control) && control.Enabled && (control.Name == label || afterLabel)) {
                field = control.Box.center();
                return true;
            }
            // Set after the test above, so that a label opens the way only for the controls behind
            // it.
            afterLabel = afterLabel || control.Name == label;
        }
        return false;
    });
    if (!came)
        throw EError("The window \"" + window + "\" shows no field \"" + label + "\".");
    Click(*field);
    // Selecting everything lets the first typed character replace the old content. An empty text
    // types nothing, so the selection is deleted with BackSpace instead.
    Press("ctrl+a");
    if (text.isEmpty())
        Press("BackSpace");
    else
        Type(text);
}

void TDesktop::Drag(const QList<QPoint>& path) const
{
    QStringList stroke;
    // The button goes down after the move to the first point, so the way there is not part of the
    // stroke. The points 10, 10 and 20, 10 give "mousemove 10 10 mousedown 1 mousemove 20 10
    // mouseup 1", all in one run of xdotool.
    for (qsizetype point = 0; point < path.size(); ++point) {
        stroke << "mousemove" << QString::number(path[point].x()) << QString::number(path[point].y());
        if (point == 0)
            stroke << "mousedown"
                   << "1";
    }
    XDoTool(stroke << "mouseup"
                   << "1");
    if (!WaitUntil([&] { return !ButtonsDown(); }))
        throw EError("The stroke never ended.");
}

bool TDesktop::ButtonsDown() const
{
    xcb_connection_t* server = FServer.get();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(server)).data->root;
    // The reply is allocated with malloc, so it is released with free; it is null when the request
    // fails.
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> pointer(
        xcb_query_pointer_reply(server, xcb_query_pointer(server, root), nullptr), &std::free);
    if (!pointer)
        throw EError("Xvfb does not say where the pointer is.");
    return (pointer->mask & PointerButtons) != 0;
}

void TDesktop::XDoTool(const QStringList& arguments) const
{
    ToolOutput("env", Variables() << "xdotool" << arguments);
}

} // namespace harbane::test

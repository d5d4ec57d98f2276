#include "tests/support/TestDesktop.h"

#include "common/system/VXErrors.h"
#include "tests/support/Test.h"

#include <QRegularExpression>

#include <xcb/xcb.h>

#include <cstdlib>

namespace harbane::test {
namespace {

constexpr quint16 PointerButtons = XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 | XCB_KEY_BUT_MASK_BUTTON_3
                                   | XCB_KEY_BUT_MASK_BUTTON_4 | XCB_KEY_BUT_MASK_BUTTON_5;

} // namespace

TDesktop::TDesktop(QSize size)
    : FScreen("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-dpi", "96", "-screen", "0",
                       QString("%1x%2x24").arg(size.width()).arg(size.height())})
{
    if (!WaitUntil([&] { return FScreen.canReadLine(); }))
        throw EError("Xvfb did not start: " + FScreen.readAllStandardError());
    FDisplay = ':' + FScreen.readLine().trimmed();
    FServer.reset(xcb_connect(qPrintable(FDisplay), nullptr), xcb_disconnect);
    if (xcb_connection_has_error(FServer.get()))
        throw EError("Xvfb does not take connections on " + FDisplay);

    FWindowManager = Start("openbox", {"--sm-disable"}, {"XDG_CACHE_HOME=" + TestFolder()});
    if (!WaitUntil([&] { return Run("wmctrl", {"-m"}).ExitCode == 0; }))
        throw EError("The window manager did not start: " + FWindowManager->readAllStandardError());
}

QStringList TDesktop::Variables() const
{
    return {"DISPLAY=" + FDisplay, "QT_QPA_PLATFORM=xcb", "LC_ALL=C.UTF-8"};
}

std::unique_ptr<TChildProcess> TDesktop::Start(const QString& program, const QStringList& arguments,
                                               const QStringList& variables) const
{
    return std::make_unique<TChildProcess>(program, arguments, Variables() + variables);
}

TToolRun TDesktop::Run(const QString& tool, const QStringList& arguments) const
{
    return RunTool("env", Variables() << tool << arguments);
}

QString TDesktop::FindWindow(const QString& title) const
{
    // The window manager lists a window once it is ready for input: id, desktop, host and title.
    for (const QString& line : QString(Run("wmctrl", {"-l"}).Output).split('\n')) {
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
        Run("xdotool", {"windowactivate", window});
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
        return QRegularExpression(name + R"(:\s+(-?\d+))").match(facts).captured(1).toInt();
    };
    return {fact("Absolute upper-left X"), fact("Absolute upper-left Y"), fact("Width"), fact("Height")};
}

void TDesktop::Type(const QString& text) const
{
    XDoTool({"type", "--", QString(text).replace('\n', '\r')});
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

bool TDesktop::ButtonsDown() const
{
    xcb_connection_t* server = FServer.get();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(server)).data->root;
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

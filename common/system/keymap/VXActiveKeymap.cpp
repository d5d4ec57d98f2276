#include "common/system/keymap/VXActiveKeymap.h"

#include "common/system/VXErrorSystem.h"
#include "common/system/VXErrors.h"
#include "common/system/keymap/VXXkbHandles.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <xkbcommon/xkbcommon-x11.h>

// The header has a member named after the keyword.
#ifdef __clang__
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>

namespace harbane {
namespace {

void Free(void* block)
{
    std::free(block);
}

/// A Wayland desktop tells its layout through its X server too.
bool RunsOnDesktop()
{
    const QString platform = QGuiApplication::platformName();
    return platform == "xcb" || platform.startsWith("wayland");
}

xcb_xkb_get_state_reply_t ReadState(xcb_connection_t* connection, int device)
{
    const TOwned<xcb_xkb_get_state_reply_t, Free> reply(
        xcb_xkb_get_state_reply(connection, xcb_xkb_get_state(connection, device), nullptr));
    return reply ? *reply : xcb_xkb_get_state_reply_t{};
}

} // namespace

TActiveKeymap::TActiveKeymap(const QString& display)
{
    if (display.isEmpty() && !RunsOnDesktop())
        return;
    FConnection.reset(xcb_connect(display.isEmpty() ? nullptr : qPrintable(display), nullptr), xcb_disconnect);
    if (xcb_connection_has_error(FConnection.get())
        || !xkb_x11_setup_xkb_extension(FConnection.get(), XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                        XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
        return;
    FDevice = xkb_x11_get_core_keyboard_device_id(FConnection.get());
    if (FDevice >= 0)
        Subscribe();
}

TActiveKeymap::~TActiveKeymap() = default;

TKeymap TActiveKeymap::Read()
{
    if (FDevice >= 0) {
        TakeEventsLater();
        if (xkb_keymap* keymap =
                xkb_x11_keymap_new_from_device(XkbContext(), FConnection.get(), FDevice, XKB_KEYMAP_COMPILE_NO_FLAGS))
            return {keymap, ReadState(FConnection.get(), FDevice).group};
    }
    LogException(EError(tr("Error retrieving locale information")), this);
    return TKeymap::Named("us");
}

bool TActiveKeymap::CapsLock()
{
    if (FDevice < 0)
        return false;
    TakeEventsLater();
    return ReadState(FConnection.get(), FDevice).lockedMods & XCB_MOD_MASK_LOCK;
}

TLockKeys TActiveKeymap::LockKeys()
{
    if (FDevice < 0)
        return {};
    TakeEventsLater();
    if (!FLights) {
        // The keymap numbers its lights as the server does.
        const TOwned<xkb_keymap, xkb_keymap_unref> keymap(
            xkb_x11_keymap_new_from_device(XkbContext(), FConnection.get(), FDevice, XKB_KEYMAP_COMPILE_NO_FLAGS));
        const auto light = [&](const char* name) {
            const xkb_led_index_t index = keymap ? xkb_keymap_led_get_index(keymap.get(), name) : XKB_LED_INVALID;
            return index == XKB_LED_INVALID || index >= 32 ? -1 : int(index);
        };
        FLights = {light(XKB_LED_NAME_NUM), light(XKB_LED_NAME_SCROLL)};
    }
    const TOwned<xcb_xkb_get_indicator_state_reply_t, Free> lights(xcb_xkb_get_indicator_state_reply(
        FConnection.get(), xcb_xkb_get_indicator_state(FConnection.get(), FDevice), nullptr));
    const auto on = [&](int index) { return lights && index >= 0 && (lights->state >> index & 1) != 0; };
    return {.Caps = CapsLock(), .Num = on(FLights->first), .Scroll = on(FLights->second)};
}

/// Asks to be told of a new keymap, and of a switch between the layouts of the present one.
void TActiveKeymap::Subscribe()
{
    constexpr quint16 Events = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_STATE_NOTIFY;
    const xcb_xkb_select_events_details_t details{.affectNewKeyboard = XCB_XKB_NKN_DETAIL_KEYCODES,
                                                  .newKeyboardDetails = XCB_XKB_NKN_DETAIL_KEYCODES,
                                                  .affectState = XCB_XKB_STATE_PART_GROUP_STATE,
                                                  .stateDetails = XCB_XKB_STATE_PART_GROUP_STATE};
    xcb_xkb_select_events_aux(FConnection.get(), FDevice, Events, 0, 0, 0, 0, &details);
    xcb_flush(FConnection.get());

    FNotifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(FConnection.get()), QSocketNotifier::Read);
    connect(FNotifier.get(), &QSocketNotifier::activated, this, &TActiveKeymap::TakeEvents);
}

void TActiveKeymap::TakeEvents()
{
    bool changed = false;
    while (const TOwned<xcb_generic_event_t, Free> event{xcb_poll_for_event(FConnection.get())})
        changed |= event->response_type != 0;
    if (xcb_connection_has_error(FConnection.get()))
        FNotifier->setEnabled(false);
    if (changed) {
        FLights.reset();
        emit Changed();
    }
}

/// Events that arrive while we wait for a reply are queued without waking the notifier.
void TActiveKeymap::TakeEventsLater()
{
    QMetaObject::invokeMethod(this, &TActiveKeymap::TakeEvents, Qt::QueuedConnection);
}

} // namespace harbane

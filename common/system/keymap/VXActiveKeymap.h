#pragma once

#include "common/system/keymap/VXKeymap.h"

#include <QObject>

#include <memory>
#include <optional>

class QSocketNotifier;
struct xcb_connection_t;

namespace harbane {

/// Which lock keys are on at the real keyboard, as its lights show them.
struct TLockKeys
{
    bool Caps = false;
    bool Num = false;
    bool Scroll = false;

    bool operator==(const TLockKeys&) const = default;
};

/// Follows the keyboard layout that is active on the desktop. It only reads, over a connection of its own.
class TActiveKeymap : public QObject
{
    Q_OBJECT

public:
    /// On the display that DISPLAY names, or on another one such as ":5".
    explicit TActiveKeymap(const QString& display = {});
    ~TActiveKeymap() override;

    /// The active layout. When the desktop does not tell, that is logged and the US layout stands in.
    TKeymap Read();

    /// Whether Caps Lock is on at the real keyboard.
    bool CapsLock();
    /// All off when the desktop does not tell.
    TLockKeys LockKeys();

signals:
    /// The user may have chosen another layout.
    void Changed();

private:
    void Subscribe();
    void TakeEvents();
    void TakeEventsLater();

    std::shared_ptr<xcb_connection_t> FConnection;
    std::unique_ptr<QSocketNotifier> FNotifier;
    int FDevice = -1;
    /// The lights of Num Lock and Scroll Lock among the keyboard's, read again with each new keyboard; -1 for none.
    std::optional<std::pair<int, int>> FLights;
};

} // namespace harbane

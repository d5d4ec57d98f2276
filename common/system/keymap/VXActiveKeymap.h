#pragma once

#include "common/system/keymap/VXKeymap.h"

#include <QObject>

#include <memory>

class QSocketNotifier;
struct xcb_connection_t;

namespace harbane {

/// Follows the keyboard layout that is active on the desktop. It only reads, over a connection of its own.
class TActiveKeymap : public QObject
{
    Q_OBJECT

public:
    TActiveKeymap();
    ~TActiveKeymap() override;

    /// The active layout. When the desktop does not tell, that is logged and the US layout stands in.
    TKeymap Read();

    /// Whether Caps Lock is on at the real keyboard.
    bool CapsLock();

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
};

} // namespace harbane

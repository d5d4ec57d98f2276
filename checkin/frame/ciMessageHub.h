#pragma once

#include <QObject>

namespace harbane::checkin {

/// How DivazAr's parts reach windows that they may not know: whoever has something to say emits one of these,
/// and whichever window is open listens.
class TMessageHub : public QObject
{
    Q_OBJECT

signals:
    /// The session must end: close the check-in screen, forget the user's rights and disconnect.
    void Logout();
    /// Connect again and ask for a login.
    void Login();
};

} // namespace harbane::checkin

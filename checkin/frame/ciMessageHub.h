#pragma once

#include "checkin/frame/ciScanOutcome.h"

#include <QObject>

namespace harbane::checkin {

/// How DivazAr's parts reach windows that they may not know: whoever has something to say emits one of these,
/// and whichever window is open listens.
class TMessageHub : public QObject
{
    Q_OBJECT

signals:
    /// The session is ending: an open check-in screen must close, without a question.
    void Logout();
    /// Connect again and ask for a login.
    void Login();
    /// A check-in screen has closed, and the tiles that start one follow the user's rights again.
    void EnableCheckIn();

    /// A barcode or key fob was read at the kiosk, at a desk or in the authorisation window.
    void ScanResult(const harbane::checkin::TScanOutcome& scan);
    /// One was read in the dialog that assigns key fobs.
    void KeyFobScan(const harbane::checkin::TScanOutcome& scan);
    /// An adult has identified, and the people whom they may check in are loaded.
    void DisplayCheckIn(int peopleCount);
    /// An adult has identified who may check nobody in.
    void NotAuthorized();
    /// The check-in screen is done with a family, and the kiosk or the desk can turn to the next.
    void CheckInClosed();
};

} // namespace harbane::checkin

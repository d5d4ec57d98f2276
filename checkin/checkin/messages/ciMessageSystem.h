#pragma once

#include "checkin/checkin/engine/ciServices.h"
#include "checkin/checkin/messages/ciWorkers.h"

namespace harbane::checkin {

enum class TWebMessageKind { Email = 100, ETicket = 101 };

/// Has the maker's web service mail a message or an e-ticket. Each request runs in the background, once; a failure is
/// logged. Nothing is sent for an empty address.
class TCheckInMessageSystem : public QObject, public TETicketService
{
    Q_OBJECT

public:
    /// For what staff have asked to send: a failure is signalled too.
    /// An e-ticket's `subject` is the security code, and its `body` the session's id.
    void SendWebMessage(TWebMessageKind kind, const QString& email, const QString& subject, const QString& body);

    /// For a check-in, at which nobody could do anything about a failure.
    void SendETicket(const QString& address, const QString& securityCode, const QString& sessionID) override;

    bool IsIdle() const { return FWorkers.IsIdle(); }

signals:
    void SendFailed(const QString& email);

private:
    TWorkers FWorkers;
};

} // namespace harbane::checkin

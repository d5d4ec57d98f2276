#pragma once

#include "common/mail/smtp/VXSmtpSession.h"

namespace harbane {
class TRecord;
class TVXData;
} // namespace harbane

namespace harbane::checkin {

/// The server through which the alerts go, as installation.ini names it.
struct TAlertRelay
{
    /// Nothing while no host is set.
    static std::optional<TAlertRelay> FromInstallation();

    TSmtpServer Server;
    TMailSender Sender;
};

struct TAlertMessage
{
    QString Subject;
    QString Body;
    QString Email;
};

/// One for each address of a row of cialerts. An address that is not safe to send to is logged and left out.
QList<TAlertMessage> BuildAlertMessages(const TRecord& alert);

/// One pass over the pending alerts. A row is marked as soon as its messages have been tried and one has gone out, so
/// a relay that breaks off, which is thrown, repeats no alert.
void ProcessAlerts(TVXData& data, const TAlertRelay& relay);

} // namespace harbane::checkin

#pragma once

#include "common/mail/smtp/TOLMSMTPClient.h"

namespace harbane::email {

/// One message to be sent, as a request file or the editor gives it.
struct TEmailMessage
{
    /// Shown by the editor; the account decides the sender.
    QString From;
    QString Subject;
    QString BodyHTML;
    QString BodyTXT;
    /// The body's lines as the request gave them.
    QStringList Message;
    QStringList ToList;
    QStringList CCList;
    QStringList BCCList;
    /// Full paths.
    QStringList AttachmentList;
    int Priority = int(TMailPriority::Normal);
    /// 1 sends it without the editor.
    int SendSilent = 0;

    /// Hands the message to the client's current account. The client's attachment list holds exactly this message's
    /// files afterwards, so that a second try carries each once.
    TSendResult Send(TTOLMSMTPClient& client) const;
};

} // namespace harbane::email

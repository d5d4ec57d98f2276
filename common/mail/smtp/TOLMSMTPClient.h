#pragma once

#include "common/mail/smtp/VXSmtpSession.h"

namespace harbane {

/// The connection values of one mail account. Only the server, port, login and address decide how it connects; the
/// other choices are kept for the account editor.
struct TSMTPSettings
{
    QString Host;
    int Port = 25;
    /// Also the sender's display name.
    QString Username;
    QString Password;
    /// The sender, From and Reply-To address.
    QString Email;
    int AuthType = 0;
    int SSLMode = 0;
    int Service = 0;
    int MsgPriority = int(TMailPriority::Normal);
};

/// How an account connects. Without a login, or on port 25, there is neither TLS nor a login; on port 587 the plain
/// connection must become encrypted before the login; any other port speaks TLS from the first byte.
TSmtpSecurity SecurityForAccount(int port, const QString& username, const QString& password);

/// What came of a send. A message that was handed over may still have been refused for some recipients.
struct TSendResult
{
    bool Sent = false;
    /// Why nothing went out: the server's answer, the connection's error, or the address or file at fault.
    QString Failure;
    QStringList Refused;

    /// 1 when the message was handed to the server, 0 otherwise.
    int Result() const { return Sent ? 1 : 0; }
};

/// Sends messages through the mail account that it was last given, one connection for each.
class TTOLMSMTPClient
{
public:
    static constexpr auto MailAgent = "TOLM SMTP Client V5";

    void SetSMTPSettings(const TSMTPSettings& settings) { FSettings = settings; }
    const TSMTPSettings& Settings() const { return FSettings; }

    /// Files for the next message.
    QStringList Attachments;
    /// Files that its HTML shows inline.
    QStringList HTMLInlineFiles;

    /// Addresses are separated by ";". Shows nothing.
    TSendResult SendMessage(const QString& subject, const QString& toAddresses, const QString& ccAddresses,
                            const QString& bccAddresses, const QString& htmlBody, const QString& plainBody,
                            int msgPriority);
    /// To, Cc and Bcc are the account's own address; the file lists are emptied first.
    TSendResult SendTestMessage();
    /// Connects, logs in and leaves again. False, with the reason, when that fails.
    bool TryAuthenticate(QString& errorText);

    /// For each wait for the server.
    std::chrono::milliseconds Timeout = std::chrono::seconds(30);

private:
    TSmtpServer Server() const;

    TSMTPSettings FSettings;
};

} // namespace harbane

#include "common/mail/smtp/TOLMSMTPClient.h"

namespace harbane {

TSmtpSecurity SecurityForAccount(int port, const QString& username, const QString& password)
{
    if ((username.isEmpty() && password.isEmpty()) || port == 25)
        return TSmtpSecurity::None;
    return port == 587 ? TSmtpSecurity::StartTls : TSmtpSecurity::Implicit;
}

TSmtpServer TTOLMSMTPClient::Server() const
{
    const TSmtpSecurity security = SecurityForAccount(FSettings.Port, FSettings.Username, FSettings.Password);
    const bool login = security != TSmtpSecurity::None;
    return {.Host = FSettings.Host,
            .Port = quint16(FSettings.Port),
            .Security = security,
            .Username = login ? FSettings.Username : QString(),
            .Password = login ? FSettings.Password : QString(),
            .Timeout = Timeout};
}

TSendResult TTOLMSMTPClient::SendMessage(const QString& subject, const QString& toAddresses, const QString& ccAddresses,
                                         const QString& bccAddresses, const QString& htmlBody, const QString& plainBody,
                                         int msgPriority)
{
    const TMessageValues values{.Subject = subject,
                                .TOAddress = toAddresses,
                                .CCAddress = ccAddresses,
                                .BCCAddress = bccAddresses,
                                .BodyHTML = htmlBody,
                                .BodyText = plainBody,
                                .MsgPriority = msgPriority,
                                .Attachments = Attachments,
                                .InlineFiles = HTMLInlineFiles};
    const TMailSender sender{.Address = FSettings.Email, .Name = FSettings.Username, .MailAgent = MailAgent};
    TSendResult result;
    try {
        // Built first, so that an address or a file at fault is found before the server is asked anything.
        const QByteArray message = BuildMimeMessage(sender, values);
        const QStringList recipients = values.Recipients();
        if (recipients.isEmpty())
            throw EMailAddressError(QObject::tr("The message has no recipient."));
        TSmtpSession session(Server());
        result.Refused = session.SendMime(sender.Address, recipients, message);
        result.Sent = true;
    } catch (const EError& error) {
        result.Failure = error.Message();
    }
    return result;
}

TSendResult TTOLMSMTPClient::SendTestMessage()
{
    Attachments.clear();
    HTMLInlineFiles.clear();
    const QString text =
        QObject::tr("This is a test message. If you received this message the email settings are correct.");
    return SendMessage(QObject::tr("Test Message"), FSettings.Email, FSettings.Email, FSettings.Email,
                       "<html><body>" + text + "</body></html>", text, int(TMailPriority::Normal));
}

bool TTOLMSMTPClient::TryAuthenticate(QString& errorText)
{
    try {
        const TSmtpSession session(Server());
        return true;
    } catch (const EError& error) {
        errorText = error.Message();
        return false;
    }
}

} // namespace harbane

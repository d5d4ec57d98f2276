#pragma once

#include <QByteArray>
#include <QStringList>

namespace harbane {

struct TMailSender
{
    QString Address;
    QString Name;
    QString MailAgent;
};

struct TMessageValues
{
    QString Subject;
    // Addresses separated by ";".
    QString TOAddress;
    QString CCAddress;
    QString BCCAddress;
    QString BodyHTML;
    QString BodyText;

    /// Everybody who is to get the message, each once.
    QStringList Recipients() const;
};

/// False for an address that could add a command to the dialogue or a header to the message.
bool IsSafeMailAddress(const QString& address);

/// The message in MIME, with CR LF line ends. It does not name its blind copies.
QByteArray BuildMimeMessage(const TMailSender& sender, const TMessageValues& values);

} // namespace harbane

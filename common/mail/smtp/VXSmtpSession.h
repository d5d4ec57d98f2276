#pragma once

#include "common/mail/smtp/VXMailMessage.h"
#include "common/mail/smtp/VXSasl.h"
#include "common/net/VXHTTP.h"

#include <QSslSocket>

#include <chrono>
#include <functional>

namespace harbane {

enum class TSmtpSecurity {
    None,     ///< HELO, and no login: a password never travels in the clear
    StartTls, ///< a server that does not offer it is left
    Implicit  ///< TLS from the first byte
};

struct TSmtpServer
{
    QString Host;
    quint16 Port = 587;
    TSmtpSecurity Security = TSmtpSecurity::StartTls;
    /// Without either there is no login.
    QString Username;
    QString Password;
    /// For each step of the dialogue.
    std::chrono::milliseconds Timeout = std::chrono::seconds(30);
};

/// The server has said no.
class ESmtpRefusal : public EError
{
public:
    using EError::EError;
};

/// One connection to a mail server, from the greeting and the login to the farewell.
///
/// Each call returns when the server has answered; without an answer it throws ENetworkError, which it also does at
/// once when its thread is told to exit. No message of an exception holds the password.
class TSmtpSession
{
public:
    explicit TSmtpSession(TSmtpServer server);
    ~TSmtpSession();

    /// Returns the recipients that were refused; the others have the message. Throws ESmtpRefusal when nobody has,
    /// and the errors of BuildMimeMessage before a word is sent.
    QStringList Send(const TMailSender& sender, const TMessageValues& values);
    /// The same for a message that is built already.
    QStringList SendMime(const QString& sender, const QStringList& recipients, const QByteArray& message);

private:
    struct TReply
    {
        int Code = 0;
        QStringList Lines;

        bool IsSuccess() const { return Code / 100 == 2; }
    };

    void Greet();
    void StartTls();
    void Authenticate();
    /// The server's last answer to it.
    int TryMechanism(const TSaslMechanism& mechanism);
    /// The words after `keyword` in the server's list of what it can do; nothing when it is not in the list.
    std::optional<QStringList> Extension(const QString& keyword) const;

    TReply Ask(const QByteArray& command);
    TReply ReadReply();
    TReply Require(int code, const TReply& reply) const;
    void Await(const std::function<bool()>& done);

    const TSmtpServer FServer;
    QSslSocket FSocket;
    QStringList FExtensions;
};

} // namespace harbane

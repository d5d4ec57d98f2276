/*
 * Speaks SMTP with one server in steps that each wait for their answer. The constructor connects,
 * greets, changes to TLS where that is asked for and logs in, so a session that exists is ready
 * for mail. Commands go through Ask, which writes and lets ReadReply collect the whole answer;
 * both rest on Await, which runs a local event loop until the socket has what is needed. Require
 * turns an unexpected code into ESmtpRefusal. The server's extensions are kept from the latest
 * Greet.
 */
#include "common/mail/smtp/VXSmtpSession.h"

#include "common/mail/smtp/VXSasl.h"
#include "common/net/VXTls.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QTimer>

namespace harbane {
namespace {

enum TReplyCode { Ready = 220, LoggedIn = 235, Okay = 250, Challenge = 334, SendData = 354 };

// Limits for a server that never stops talking.
constexpr int LongestLine = 16 * 1024;
constexpr int MostLines = 200;
constexpr int MostChallenges = 5;

/// A line of a single dot ends the data, so a line that begins with one gets a second.
QByteArray DotStuffed(QByteArray message)
{
    // "a", CR LF, ".b" becomes "a", CR LF, "..b"; the server takes the extra dot away again.
    message.replace("\r\n.", "\r\n..");
    // Ask adds the last CR LF, so only the dot is given here, after a line end where the message
    // has none.
    return message + (message.endsWith("\r\n") ? "." : "\r\n.");
}

} // namespace

TSmtpSession::TSmtpSession(TSmtpServer server) : FServer(std::move(server))
{
    FSocket.setReadBufferSize(LongestLine);
    if (FServer.Security != TSmtpSecurity::None)
        FSocket.setSslConfiguration(ClientTlsConfiguration());
    // Both calls return at once. The wait for the connection, and for TLS where it comes first, is
    // part of waiting for the greeting below.
    if (FServer.Security == TSmtpSecurity::Implicit)
        FSocket.connectToHostEncrypted(FServer.Host, FServer.Port);
    else
        FSocket.connectToHost(FServer.Host, FServer.Port);

    // The server speaks first, and nothing may be sent before its 220.
    Require(Ready, ReadReply());
    Greet();
    if (FServer.Security == TSmtpSecurity::StartTls)
        StartTls();
    // Without encryption the login is left out silently, even when a name and password are set.
    if (FSocket.isEncrypted() && !(FServer.Username.isEmpty() && FServer.Password.isEmpty()))
        Authenticate();
}

TSmtpSession::~TSmtpSession()
{
    // The server has taken the message or not; its answer to this changes nothing.
    if (FSocket.state() == QAbstractSocket::ConnectedState) {
        // The answer is not waited for. The flush hands the bytes on now, because no event loop
        // will run for this socket any more.
        FSocket.write("QUIT\r\n");
        FSocket.flush();
    }
}

void TSmtpSession::Greet()
{
    const QHostAddress address = FSocket.localAddress();
    const QString self =
        (address.protocol() == QAbstractSocket::IPv6Protocol ? "[IPv6:" : "[") + address.toString() + ']';
    const QByteArray greeting = FServer.Security == TSmtpSecurity::None ? "HELO " : "EHLO ";
    // The first line is the server's greeting; each line after it names one extension.
    FExtensions = Require(Okay, Ask(greeting + self.toLatin1())).Lines.mid(1);
}

void TSmtpSession::StartTls()
{
    if (!Extension("STARTTLS"))
        throw ESmtpRefusal(QObject::tr("%1 does not offer an encrypted connection.").arg(FServer.Host));
    Require(Ready, Ask("STARTTLS"));

    // Anybody on the way could have added what is still unread, and it must not pass for the server's.
    FSocket.readAll();
    FSocket.startClientEncryption();
    // Await throws when the connection closes or the time runs out before the handshake is done.
    Await([this] { return FSocket.isEncrypted(); });
    // What the server listed before TLS came unprotected and no longer counts. The second greeting
    // replaces it, and AUTH is often offered only now.
    Greet();
}

void TSmtpSession::Authenticate()
{
    // A server without an AUTH line gives an empty list and so ends in the refusal below.
    const QList<TSaslMechanism> mechanisms =
        OfferedSaslMechanisms(Extension("AUTH").value_or(QStringList()), FServer.Username, FServer.Password);
    if (mechanisms.isEmpty())
        throw ESmtpRefusal(QObject::tr("%1 offers no way of logging in that is known here.").arg(FServer.Host));

    // A server may offer a mechanism that it cannot use for this account; then the next one is tried.
    int code = 0;
    for (const TSaslMechanism& mechanism : mechanisms) {
        code = TryMechanism(mechanism);
        if (code == LoggedIn)
            return;
    }
    // The server's own words could repeat what it was sent.
    throw ESmtpRefusal(QObject::tr("%1 refused the user name or password (%2).").arg(FServer.Host).arg(code));
}

int TSmtpSession::TryMechanism(const TSaslMechanism& mechanism)
{
    TReply reply = Ask("AUTH " + mechanism.Name.toLatin1());
    // LOGIN takes two rounds: 334 is answered with the name, the next 334 with the password, and
    // then 235 should come. After five answers the loop ends, and a code that is still 334 counts
    // as failure.
    for (int step = 0; reply.Code == Challenge && step < MostChallenges; ++step) {
        QByteArray answer;
        try {
            // There is always a first line, since ReadReply adds one before it returns.
            answer = mechanism.Answer(step, QByteArray::fromBase64(reply.Lines.first().toLatin1())).toBase64();
        } catch (const EError&) {
            // A challenge that we cannot answer: the exchange is called off, as the protocol has it.
            answer = "*";
        }
        reply = Ask(answer);
    }
    return reply.Code;
}

std::optional<QStringList> TSmtpSession::Extension(const QString& keyword) const
{
    for (const QString& line : FExtensions) {
        // Some servers write "AUTH=LOGIN PLAIN"; with the sign replaced it reads like "AUTH LOGIN
        // PLAIN" and gives LOGIN and PLAIN. The line is put in capitals, so the keyword must be
        // passed in capitals.
        QStringList words = line.toUpper().replace('=', ' ').split(' ', Qt::SkipEmptyParts);
        if (!words.isEmpty() && words.takeFirst() == keyword)
            return words;
    }
    return std::nullopt;
}

QStringList TSmtpSession::Send(const TMailSender& sender, const TMessageValues& values)
{
    const QByteArray message = BuildMimeMessage(sender, values);
    return SendMime(sender.Address, values.Recipients(), message);
}

QStringList TSmtpSession::SendMime(const QString& sender, const QStringList& recipients, const QByteArray& message)
{
    if (!IsSafeMailAddress(sender))
        throw ESmtpRefusal(QObject::tr("The sender's address is missing or not valid."));
    // Addresses beyond ASCII need the SMTPUTF8 parameter, which may be sent only to a server that
    // lists it.
    const bool international = std::ranges::any_of(QStringList{sender} + recipients, [](const QString& address) {
        return std::ranges::any_of(address, [](QChar character) { return character.unicode() > 127; });
    });
    Require(Okay,
            Ask("MAIL FROM:<" + sender.toUtf8() + '>' + (international && Extension("SMTPUTF8") ? " SMTPUTF8" : "")));

    QStringList refused;
    for (const QString& address : recipients) {
        // An address that fails the check is counted as refused and never sent. Any 2xx code
        // accepts a recipient, not just 250.
        if (!IsSafeMailAddress(address) || !Ask("RCPT TO:<" + address.toUtf8() + '>').IsSuccess())
            refused += address;
    }
    // This also holds for an empty list of recipients. RSET drops the sender given above, so that
    // the session can take another message.
    if (refused.size() == recipients.size()) {
        Ask("RSET");
        throw ESmtpRefusal(QObject::tr("%1 accepted no recipient: %2").arg(FServer.Host, refused.join("; ")));
    }

    Require(SendData, Ask("DATA"));
    Require(Okay, Ask(DotStuffed(message)));
    return refused;
}

// One command, one answer: the next command must wait for this reply, or the answers would be
// matched to the wrong commands.
TSmtpSession::TReply TSmtpSession::Ask(const QByteArray& command)
{
    FSocket.write(command + "\r\n");
    return ReadReply();
}

TSmtpSession::TReply TSmtpSession::ReadReply()
{
    TReply reply;
    // "250-SIZE 1000" gives code 250 and the line "SIZE 1000", and its dash announces another
    // line; "250 OK" ends the reply. The code is that of the last line, and 0 when it does not
    // begin with a number.
    while (reply.Lines.size() < MostLines) {
        Await([this] { return FSocket.canReadLine(); });
        const QString line = FSocket.readLine().trimmed();
        reply.Code = line.left(3).toInt();
        reply.Lines += line.mid(4);
        if (line.mid(3, 1) != "-")
            return reply;
    }
    throw ENetworkError(QObject::tr("The answer of %1 does not end.").arg(FServer.Host));
}

// The code must match exactly. The reply is passed through so that a caller can go on to use its
// lines.
TSmtpSession::TReply TSmtpSession::Require(int code, const TReply& reply) const
{
    if (reply.Code != code)
        throw ESmtpRefusal(
            QObject::tr("%1 answered: %2 %3").arg(FServer.Host).arg(reply.Code).arg(reply.Lines.join(' ')));
    return reply;
}

void TSmtpSession::Await(const std::function<bool()>& done)
{
    QEventLoop loop;
    QTimer patience;
    patience.setSingleShot(true);
    // The time is for one wait. Incoming data does not restart it, but ReadReply begins a new wait
    // for each line.
    patience.start(FServer.Timeout);
    QObject::connect(&patience, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&FSocket, &QSslSocket::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(&FSocket, &QSslSocket::encrypted, &loop, &QEventLoop::quit);
    QObject::connect(&FSocket, &QSslSocket::stateChanged, &loop, &QEventLoop::quit);
    // A large message on a slow line is not a time-out while it moves.
    QObject::connect(&FSocket, &QSslSocket::encryptedBytesWritten, &patience, qOverload<>(&QTimer::start));
    QObject::connect(&FSocket, &QSslSocket::bytesWritten, &patience, qOverload<>(&QTimer::start));

    const auto fail = [this](const QString& reason) {
        // With the connection dropped, the destructor sends no QUIT.
        FSocket.abort();
        throw ENetworkError(QObject::tr("No answer from %1: %2").arg(FServer.Host, reason));
    };
    // The condition is tested before the first wait, since data that has already arrived gives no
    // further signal. A signal only wakes the loop; the condition decides.
    while (!done()) {
        if (FSocket.state() == QAbstractSocket::UnconnectedState)
            fail(FSocket.errorString());
        if (!patience.isActive())
            fail(QObject::tr("The request timed out."));
        // The signals connected above leave the loop with 0, so another value means that the
        // thread was told to exit. User input stays queued, which keeps a click from starting
        // something else in the middle of the dialogue.
        if (loop.exec(QEventLoop::ExcludeUserInputEvents) != 0)
            fail(QObject::tr("The program is ending."));
    }
}

} // namespace harbane

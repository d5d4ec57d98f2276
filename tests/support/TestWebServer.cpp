/*
 * Answers HTTP requests on loopback through a handler that the test supplies. Both constructors
 * end in Listen, which connects new clients to Serve; Serve gathers bytes until Parse finds a
 * whole request, records it, and sends the handler's answer. Nothing here starts a thread, so a
 * test that blocks without running events gets no answer. TrustCertificate changes the default TLS
 * configuration of the whole process, and the destructor puts the earlier list back.
 */
#include "tests/support/TestWebServer.h"

#include "common/system/VXErrors.h"
#include "tests/support/TestProcess.h"

#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>

namespace harbane::test {
namespace {

QSslConfiguration SelfSignedConfiguration()
{
    const QByteArray pem =
        ToolOutput("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "-", "-days", "2", "-subj",
                               "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    QSslConfiguration configuration;
    configuration.setPrivateKey(QSslKey(pem, QSsl::Rsa));
    configuration.setLocalCertificate(QSslCertificate(pem));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

/// Nothing until all of it has arrived.
std::optional<THttpRequest> Parse(const QByteArray& received)
{
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;

    // Splitting at "\n" leaves a "\r" at the end of each line but the last; trimmed() takes it off
    // the header values, and the start line carries it in the unused third word.
    QByteArrayList lines = received.first(headEnd).split('\n');
    const QByteArrayList start = lines.takeFirst().split(' ');
    THttpRequest request{.Method = start.value(0), .Target = start.value(1), .Body = received.sliced(headEnd + 4)};
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        request.Headers[line.left(colon).toLower()] = line.mid(colon + 1).trimmed();
    }
    // Without a Content-Length the lookup gives 0, so such a request is complete as soon as its
    // head is.
    return request.Body.size() >= request.Headers.value("content-length").toLongLong() ? std::optional(request)
                                                                                       : std::nullopt;
}

void SetTrusted(const QList<QSslCertificate>& certificates)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates(certificates);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

} // namespace

TWebServer::TWebServer(THandler handler, TScheme scheme) : FHandler(std::move(handler))
{
    if (scheme == TScheme::Https) {
        auto server = std::make_unique<QSslServer>();
        server->setSslConfiguration(SelfSignedConfiguration());
        Listen(std::move(server), 0);
    } else {
        Listen(std::make_unique<QTcpServer>(), 0);
    }
}

TWebServer::TWebServer(THandler handler, const QSslConfiguration& tls, quint16 port) : FHandler(std::move(handler))
{
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(tls);
    Listen(std::move(server), port);
}

void TWebServer::Listen(std::unique_ptr<QTcpServer> server, quint16 port)
{
    // Read before the server is moved away. For plain http it stays null, and Url chooses the
    // scheme by that.
    if (const auto* tls = qobject_cast<QSslServer*>(server.get()))
        FCertificate = tls->sslConfiguration().localCertificate();
    FServer = std::move(server);
    // With TLS this signal comes once the handshake is done and the socket is queued;
    // newConnection may come earlier, when there is nothing to fetch yet.
    QObject::connect(FServer.get(), &QTcpServer::pendingConnectionAvailable,
                     [this] { Serve(FServer->nextPendingConnection()); });
    if (!FServer->listen(QHostAddress::LocalHost, port))
        throw EError(QString("Nothing can listen at port %1: %2").arg(port).arg(FServer->errorString()));
}

TWebServer::~TWebServer()
{
    if (FTrustedBefore)
        SetTrusted(*FTrustedBefore);
}

QString TWebServer::Url(const QString& path) const
{
    // Asks the server for its port, since with a port of 0 the system has picked one.
    return QString("%1://127.0.0.1:%2").arg(FCertificate.isNull() ? "http" : "https").arg(FServer->serverPort()) + path;
}

void TWebServer::TrustCertificate()
{
    FTrustedBefore = QSslConfiguration::defaultConfiguration().caCertificates();
    // Replaces the whole list, so until the destructor runs the default configuration accepts no
    // other authority.
    SetTrusted({FCertificate});
}

void TWebServer::Serve(QTcpSocket* client)
{
    // The buffer belongs to the lambda, so each connection gathers its own bytes over as many
    // signals as they take.
    QObject::connect(client, &QTcpSocket::readyRead, [this, client, received = QByteArray()]() mutable {
        received += client->readAll();
        const auto request = Parse(received);
        if (!request)
            return;
        // Recorded before the handler runs, so a request that is left without an answer is listed
        // too.
        FRequests += *request;
        if (const auto answer = FHandler(*request)) {
            // The default of -1 gives way to the body's size. A body of 10 bytes with 110
            // announced sends "Content-Length: 110", then 10 bytes, and closes.
            const qint64 length = std::max(answer->AnnouncedLength, qint64(answer->Body.size()));
            client->write("HTTP/1.1 " + QByteArray::number(answer->Status) + " Status\r\nConnection: close\r\n"
                          + "Content-Length: " + QByteArray::number(length) + "\r\n\r\n" + answer->Body);
            client->disconnectFromHost();
        }
    });
}

} // namespace harbane::test

#pragma once

#include <QHash>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpServer>

#include <functional>
#include <memory>
#include <optional>

namespace harbane::test {

struct THttpRequest
{
    QByteArray Method;
    QByteArray Target;                     ///< path and query, as they were sent
    QHash<QByteArray, QByteArray> Headers; ///< by lower-case name
    QByteArray Body;
};

struct THttpAnswer
{
    int Status = 200;
    QByteArray Body;
    /// More than the body's length announces an answer that is then cut short.
    qint64 AnnouncedLength = -1;
};

/// Stands in for a web service, on loopback. It answers while its thread handles events.
class TWebServer
{
public:
    enum class TScheme { Http, Https };
    /// Returning nothing leaves the client waiting.
    using THandler = std::function<std::optional<THttpAnswer>(const THttpRequest&)>;

    /// An https server has a self-signed certificate.
    explicit TWebServer(THandler handler, TScheme scheme = TScheme::Http);
    /// An https server with the certificate of `tls`, at `port` or else at a free one.
    TWebServer(THandler handler, const QSslConfiguration& tls, quint16 port = 0);
    ~TWebServer();

    QString Url(const QString& path) const;
    const QList<THttpRequest>& Requests() const { return FRequests; }

    /// Makes this process trust the self-signed certificate while the server lives.
    void TrustCertificate();
    /// The self-signed certificate of an https server.
    const QSslCertificate& Certificate() const { return FCertificate; }

private:
    void Listen(std::unique_ptr<QTcpServer> server, quint16 port);
    void Serve(QTcpSocket* client);

    THandler FHandler;
    QSslCertificate FCertificate;
    std::optional<QList<QSslCertificate>> FTrustedBefore;
    QList<THttpRequest> FRequests;
    std::unique_ptr<QTcpServer> FServer;
};

} // namespace harbane::test

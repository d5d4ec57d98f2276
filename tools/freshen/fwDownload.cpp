#include "tools/freshen/fwDownload.h"

#include "common/net/VXTls.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTimer>
#include <QtDebug>

namespace harbane::freshen {
namespace {

bool IsWebAddress(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "https" || url.scheme() == "http");
}

/// Writes the reply into the file as it arrives; false when the transfer or the writing failed.
bool Receive(QNetworkReply& reply, QFile& file, const TDownloadProgress& progress)
{
    bool written = true;
    const auto writeAvailable = [&] {
        const QByteArray bytes = reply.readAll();
        written = written && file.write(bytes) == bytes.size();
    };
    QObject::connect(&reply, &QNetworkReply::readyRead, writeAvailable);
    if (progress)
        QObject::connect(&reply, &QNetworkReply::downloadProgress, progress);

    QEventLoop loop;
    QObject::connect(&reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    writeAvailable();

    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() != QNetworkReply::NoError || status < 200 || status >= 300) {
        qWarning().noquote() << "Download of" << reply.url().toDisplayString(QUrl::RemoveQuery) << "failed:" << status
                             << reply.errorString();
        return false;
    }
    // A server that closes early may still look like one that has finished.
    const QVariant announced = reply.header(QNetworkRequest::ContentLengthHeader);
    return written && file.flush() && (!announced.isValid() || file.size() == announced.toLongLong());
}

} // namespace

bool DownloadFile(const QString& url, const QString& fileName, const TDownloadProgress& progress,
                  std::chrono::milliseconds timeout)
{
    const QUrl address(url);
    QFile file(fileName);
    if (!IsWebAddress(address) || !file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;

    bool received = false;
    try {
        QNetworkRequest request(address);
        request.setTransferTimeout(int(timeout.count()));
        if (address.scheme() == "https")
            request.setSslConfiguration(ClientTlsConfiguration());
        QNetworkAccessManager manager;
        const std::unique_ptr<QNetworkReply> reply(manager.get(request));
        received = Receive(*reply, file, progress);
    } catch (const std::exception& error) {
        qWarning().noquote() << error.what();
    }
    file.close();
    if (!received)
        file.remove();
    return received;
}

bool CanConnectTo(const QString& url, std::chrono::milliseconds timeout)
{
    const QUrl address(url);
    if (!IsWebAddress(address))
        return false;

    QTcpSocket socket;
    QEventLoop loop;
    QObject::connect(&socket, &QTcpSocket::connected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    socket.connectToHost(address.host(), quint16(address.port(address.scheme() == "https" ? 443 : 80)));
    if (socket.state() != QAbstractSocket::ConnectedState && socket.state() != QAbstractSocket::UnconnectedState)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return socket.state() == QAbstractSocket::ConnectedState;
}

} // namespace harbane::freshen

/*
 * Lets Qt's asynchronous requests return like plain function calls. Request prepares the address,
 * headers and time-out, and Await runs a local event loop until the reply is finished, then
 * records the status or throws ENetworkError. The Post forms pass the text on through UnlessError,
 * which reads the error message that Await has just left, so it has to run after it. The status
 * and message describe the latest request only.
 */
#include "common/net/VXHTTP.h"

#include "common/net/VXTls.h"

#include <QEventLoop>
#include <QNetworkReply>

#include <memory>

namespace harbane {

TVXHTTP::TVXHTTP(std::chrono::milliseconds timeout) : FTimeout(timeout)
{
    // A redirection could carry a request's credentials to another host.
    FHttp.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

QString TVXHTTP::Get(const QString& path, const QString& query)
{
    return Await(FHttp.get(Request(URLEncodePath(path) + query)));
}

QString TVXHTTP::Post(const QString& path)
{
    return UnlessError(Await(FHttp.get(Request(path))));
}

QString TVXHTTP::Post(const QString& path, const QString& postBody)
{
    return UnlessError(Await(FHttp.post(Request(path), postBody.toUtf8())));
}

void TVXHTTP::ClearErrorValues()
{
    FLastStatusCode = 0;
    FLastErrorMessage.clear();
}

QString TVXHTTP::URLEncodePath(const QString& path)
{
    // The listed characters stay as they are: "/a b?x=1" becomes "/a%20b?x=1". A percent sign is
    // not among them, so a path that is encoded already would be encoded twice.
    return QUrl::toPercentEncoding(path, ":/?&=@!$'(),;+[]");
}

QNetworkRequest TVXHTTP::Request(const QString& url) const
{
    QNetworkRequest request{QUrl(url)};
    request.setRawHeader("Accept", "text/html/json, */*");
    request.setRawHeader("Accept-Charset", "utf-8");
    request.setRawHeader("Content-Type", FContentType);
    // The limit is on time without progress, not on the whole transfer. Qt then aborts the reply,
    // which Await sees as OperationCanceledError.
    request.setTransferTimeout(int(FTimeout.count()));
    if (request.url().scheme() == "https")
        request.setSslConfiguration(ClientTlsConfiguration());
    return request;
}

QString TVXHTTP::Await(QNetworkReply* started)
{
    // Cleared first, so that after an exception the status is 0 and no older message is left.
    ClearErrorValues();
    const std::unique_ptr<QNetworkReply> reply(started);
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    // Below the proxy errors lie those of the transport, which can also cut short an answer that began well.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    // A reply can be unfinished here when the loop was ended from elsewhere, such as by the
    // thread's exit. A 404 also sets an error, but one above the proxy errors, so it passes as an
    // answer.
    if (!reply->isFinished() || status == 0
        || (error != QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError)) {
        // Qt's own text may repeat the address, in which a query can hold a password.
        const QString reason = error == QNetworkReply::OperationCanceledError
                                   ? QObject::tr("The request timed out.")
                                   : reply->errorString().replace(reply->url().toString(), reply->url().host());
        throw ENetworkError(QObject::tr("No answer from %1: %2").arg(reply->url().host(), reason));
    }

    FLastStatusCode = status;
    // Redirections are not followed, so a 302 is recorded as an error too.
    if (status >= 300) {
        const QString phrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        FLastErrorMessage = QString("HTTP %1 %2").arg(status).arg(phrase).trimmed();
    }
    return QString::fromUtf8(reply->readAll());
}

QString TVXHTTP::UnlessError(const QString& answer) const
{
    // The message is set for a status of 300 or more and cleared before each request, so it serves
    // as the error flag.
    return FLastErrorMessage.isEmpty() ? answer : QString();
}

} // namespace harbane

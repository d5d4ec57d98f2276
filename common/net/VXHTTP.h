#pragma once

#include "common/system/VXErrors.h"

#include <QNetworkAccessManager>
#include <QString>

#include <chrono>

namespace harbane {

/// No answer came: no connection, a certificate that cannot be trusted, or a time-out.
class ENetworkError : public EError
{
public:
    using EError::EError;
};

/// A client whose requests return when they are answered. It serves the thread that made it.
///
/// An HTTP error is an answer: it is left in LastStatusCode() and LastErrorMessage(). Without an answer a request
/// throws ENetworkError.
class TVXHTTP
{
public:
    explicit TVXHTTP(std::chrono::milliseconds timeout = std::chrono::seconds(30));

    /// `path` is encoded; `query` is appended to it as it stands. Returns the answer's text, also after an error.
    QString Get(const QString& path, const QString& query = {});

    /// Sends a GET, as the services that are called this way expect, for `path` as it stands.
    /// Both forms return an empty text after an error.
    QString Post(const QString& path);
    QString Post(const QString& path, const QString& postBody);

    /// The content type of the bodies that this client sends.
    void SetContentType(const QByteArray& contentType) { FContentType = contentType; }

    int LastStatusCode() const { return FLastStatusCode; }
    QString LastErrorMessage() const { return FLastErrorMessage; }
    void ClearErrorValues();

    /// Percent-encodes what may not stand in an address, and keeps its structure.
    static QString URLEncodePath(const QString& path);

private:
    QNetworkRequest Request(const QString& url) const;
    QString Await(QNetworkReply* started);
    QString UnlessError(const QString& answer) const;

    QNetworkAccessManager FHttp;
    std::chrono::milliseconds FTimeout;
    QByteArray FContentType = "application/x-www-form-urlencoded, application/json";
    int FLastStatusCode = 0;
    QString FLastErrorMessage;
};

} // namespace harbane

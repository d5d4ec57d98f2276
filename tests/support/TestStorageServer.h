#pragma once

#include "tests/support/TestProcess.h"

#include <QTemporaryDir>
#include <QUrl>

#include <optional>

namespace harbane::test {

class TTestAuthority;

/// Runs s3rver on loopback in a folder of its own, for as long as this object lives. It serves path-style requests
/// at 127.0.0.1. It would refuse a correct signature, since it signs without the date, so it lets any signature of
/// a known key pass; tests check signatures on their own.
class TStorageServer
{
public:
    /// s3rver's one built-in pair of keys.
    static inline const QString AccessKey = "S3RVER";
    static inline const QString SecretKey = "S3RVER";

    /// Plain http, or https with a certificate that `authority` signs. With a `port` of 0 it takes a free one.
    explicit TStorageServer(const TTestAuthority* authority = nullptr, quint16 port = 0);

    QUrl Endpoint() const { return QUrl(QString("%1://127.0.0.1:%2").arg(FTls ? "https" : "http").arg(Port)); }
    /// The folder in which it keeps its buckets.
    QString Folder() const { return FFolder.path(); }
    /// Points `installation` at it, with `bucket`, or else installation.ini of the program folder, for which the test
    /// must use a private one.
    void Install(const QString& bucket, const QString& installation = {}) const;

    const quint16 Port;

private:
    bool FTls = false;
    QTemporaryDir FFolder;
    std::optional<TChildProcess> FServer;
};

} // namespace harbane::test

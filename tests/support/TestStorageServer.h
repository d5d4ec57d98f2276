#pragma once

#include "tests/support/TestProcess.h"

#include <QTemporaryDir>
#include <QUrl>

#include <optional>

namespace harbane::test {

/// Runs s3rver on loopback in a folder of its own, for as long as this object lives. It serves path-style requests
/// at 127.0.0.1. It would refuse a correct signature, since it signs without the date, so it lets any signature of
/// a known key pass; tests check signatures on their own.
class TStorageServer
{
public:
    /// s3rver's one built-in pair of keys.
    static inline const QString AccessKey = "S3RVER";
    static inline const QString SecretKey = "S3RVER";

    TStorageServer();

    QUrl Endpoint() const { return QUrl(QString("http://127.0.0.1:%1").arg(Port)); }
    /// The folder in which it keeps its buckets.
    QString Folder() const { return FFolder.path(); }
    /// Points installation.ini of the program folder at it, with `bucket`; the test must use a private one.
    void Install(const QString& bucket) const;

    const quint16 Port = FreePort();

private:
    QTemporaryDir FFolder;
    std::optional<TChildProcess> FServer;
};

} // namespace harbane::test

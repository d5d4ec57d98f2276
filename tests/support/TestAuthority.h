#pragma once

#include <QSslConfiguration>
#include <QString>

namespace harbane::test {

/// A certificate authority of the tests' own, kept in a folder, and the certificates for 127.0.0.1 that it signs. A
/// client trusts the servers that use them once it trusts Certificate().
class TTestAuthority
{
public:
    /// Makes the authority in `folder` unless the folder holds one already.
    explicit TTestAuthority(const QString& folder);

    /// The authority's certificate.
    QString Certificate() const { return File("ca.pem"); }

    /// Files NAME.crt and NAME.key, and NAME.pem with both, of a new server certificate for 127.0.0.1.
    void IssueServerCertificate(const QString& name) const;
    /// A server configuration with the certificate NAME, issued first when it is not there.
    QSslConfiguration ServerConfiguration(const QString& name) const;

    QString File(const QString& name) const { return FFolder + '/' + name; }

private:
    QString FFolder;
};

} // namespace harbane::test

/*
 * Drives the openssl program to keep a small certificate authority in one folder. The constructor
 * provides its key and certificate, these sign the server certificates, and the resulting files
 * are loaded into a Qt configuration. The object holds nothing but the folder's path, so a second
 * one on the same folder goes on with the same authority.
 */
#include "tests/support/TestAuthority.h"

#include "common/system/VXFiles.h"
#include "tests/support/TestProcess.h"

#include <QDir>
#include <QFile>
#include <QSslKey>

namespace harbane::test {
namespace {

// The keys are written without a passphrase, so openssl does not stop to ask for one.
// ServerConfiguration() reads them as QSsl::Ec, so the key type must change in both places.
const QStringList NewKey{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};

} // namespace

TTestAuthority::TTestAuthority(const QString& folder) : FFolder(QDir(folder).absolutePath())
{
    QDir().mkpath(FFolder);
    // When either file is missing both are made anew, and certificates signed before no longer
    // lead to this authority.
    if (QFile::exists(Certificate()) && QFile::exists(File("ca.key")))
        return;
    ToolOutput("openssl", QStringList{"req", "-x509", "-days", "2", "-subj", "/CN=Harbane Test Authority"} + NewKey
                              + QStringList{"-keyout", File("ca.key"), "-out", Certificate()});
}

void TTestAuthority::IssueServerCertificate(const QString& name) const
{
    ToolOutput("openssl", QStringList{"req", "-subj", "/CN=127.0.0.1"} + NewKey
                              + QStringList{"-keyout", File(name + ".key"), "-out", File(name + ".csr")});
    WriteFileAtomically(File(name + ".ext"), "subjectAltName=IP:127.0.0.1\n", TFileAccess::OwnerOnly);
    ToolOutput("openssl",
               {"x509", "-req", "-days", "2", "-in", File(name + ".csr"), "-CA", Certificate(), "-CAkey",
                File("ca.key"), "-CAcreateserial", "-extfile", File(name + ".ext"), "-out", File(name + ".crt")});
    // This file is written last, so its presence tells ServerConfiguration() that the certificate
    // and the key are there.
    WriteFileAtomically(File(name + ".pem"), ReadFileBytes(File(name + ".crt")) + ReadFileBytes(File(name + ".key")),
                        TFileAccess::OwnerOnly);
}

QSslConfiguration TTestAuthority::ServerConfiguration(const QString& name) const
{
    if (!QFile::exists(File(name + ".pem")))
        IssueServerCertificate(name);
    QSslConfiguration configuration;
    configuration.setPrivateKey(QSslKey(ReadFileBytes(File(name + ".key")), QSsl::Ec));
    configuration.setLocalCertificate(QSslCertificate(ReadFileBytes(File(name + ".crt"))));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

} // namespace harbane::test

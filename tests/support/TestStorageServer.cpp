/*
 * Starts an s3rver process on a loopback port and returns from the constructor once that port
 * accepts a connection, so a finished object can be used at once. Given an authority, it first has
 * a certificate issued and passes the files on, which turns the service to https. Install then
 * writes the address, the bucket and the keys into an ini file.
 */
#include "tests/support/TestStorageServer.h"

#include "common/settings/VXIniFile.h"
#include "common/system/VXErrors.h"
#include "common/system/VXFolders.h"
#include "tests/support/TestAuthority.h"

#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QThread>

namespace harbane::test {

TStorageServer::TStorageServer(const TTestAuthority* authority, quint16 port)
    : Port(port != 0 ? port : FreePort()), FTls(authority != nullptr)
{
    QStringList arguments{"--directory", FFolder.path(),        "--address", "127.0.0.1",
                          "--port",      QString::number(Port), "--silent",  "--allow-mismatched-signatures"};
    if (authority) {
        authority->IssueServerCertificate("storage");
        arguments += {"--cert", authority->File("storage.crt"), "--key", authority->File("storage.key")};
    }
    FServer.emplace("s3rver", arguments);
    // Tries for up to 30 seconds, with 50 ms between probes. A process that has already ended cuts
    // the wait short, and both ways of failing reach the throw below with what s3rver printed.
    for (QDeadlineTimer deadline(30'000); !deadline.hasExpired(); QThread::msleep(50)) {
        QTcpSocket probe;
        probe.connectToHost("127.0.0.1", Port);
        if (probe.waitForConnected(200))
            return;
        if (!FServer->IsRunning())
            break;
    }
    throw EError("s3rver did not start: " + FServer->readAllStandardError());
}

void TStorageServer::Install(const QString& bucket, const QString& installation) const
{
    const QString file = installation.isEmpty() ? ProgramFolder() + "installation.ini" : installation;
    WriteIniString(file, "STORAGE", "URL", Endpoint().toString());
    WriteIniString(file, "STORAGE", "BUCKET", bucket);
    WriteIniString(file, "STORAGE", "ACCESS_KEY", AccessKey);
    WriteIniString(file, "STORAGE", "SECRET_KEY", SecretKey);
}

} // namespace harbane::test

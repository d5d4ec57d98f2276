#include "tests/support/TestStorageServer.h"

#include "common/settings/VXIniFile.h"
#include "common/system/VXErrors.h"
#include "common/system/VXFolders.h"

#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QThread>

namespace harbane::test {

TStorageServer::TStorageServer()
{
    FServer.emplace("s3rver", QStringList{"--directory", FFolder.path(), "--address", "127.0.0.1", "--port",
                                          QString::number(Port), "--silent", "--allow-mismatched-signatures"});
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

void TStorageServer::Install(const QString& bucket) const
{
    const QString file = ProgramFolder() + "installation.ini";
    WriteIniString(file, "STORAGE", "URL", Endpoint().toString());
    WriteIniString(file, "STORAGE", "BUCKET", bucket);
    WriteIniString(file, "STORAGE", "ACCESS_KEY", AccessKey);
    WriteIniString(file, "STORAGE", "SECRET_KEY", SecretKey);
}

} // namespace harbane::test

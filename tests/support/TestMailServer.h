#pragma once

#include "common/settings/VXIniFile.h"
#include "common/system/VXErrors.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "tests/support/Test.h"
#include "tests/support/TestAuthority.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TestProcess.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace harbane::test {

/// Runs mail_server.py with a certificate for 127.0.0.1 that an authority of its own has signed. Clients trust it
/// when they trust Certificate(); a client that goes to "localhost" finds the wrong name in it.
class TMailServer
{
public:
    /// `security` is starttls, implicit or plain. The server offers the login mechanisms named, or CRAM-MD5, LOGIN and
    /// PLAIN; one marked "!" refuses every login.
    explicit TMailServer(const QString& security = "starttls", const QStringList& mechanisms = {})
    {
        TTestAuthority(FFolder.path()).IssueServerCertificate("server");

        FArguments = QStringList{SourceFolder() + "tests/support/mail_server.py", FFolder.path(), QString::number(Port),
                                 security};
        if (!mechanisms.isEmpty())
            FArguments += mechanisms.join(',');
        Start();
    }

    /// Ends the server, as a dead one would be; Start() brings it back on the same port.
    void Stop() { FServer.reset(); }
    void Start()
    {
        FServer.emplace("/usr/bin/python3", FArguments);
        if (!FServer->waitForReadyRead(60'000))
            throw EError("The mail server did not start: " + FServer->readAllStandardError());
    }

    /// The authority's certificate.
    QString Certificate() const { return TTestAuthority(FFolder.path()).Certificate(); }
    /// Makes the programs of this test trust the authority, through installation.ini.
    void TrustAuthority() const
    {
        if (!ProgramFolder().startsWith(TestFolder()))
            UsePrivateProgramFolder();
        WriteIniString(ProgramFolder() + "installation.ini", "TLS", "CA_FILE", Certificate());
    }
    QList<QVariantMap> Messages() const { return EventsWith("recipients"); }
    QList<QVariantMap> Logins() const { return EventsWith("login"); }

    const quint16 Port = FreePort();

private:
    QList<QVariantMap> EventsWith(const QString& member) const
    {
        QList<QVariantMap> events;
        const QString file = FFolder.filePath("events");
        for (const QByteArray& line : (QFile::exists(file) ? ReadFileBytes(file) : QByteArray()).split('\n')) {
            if (const QJsonObject event = QJsonDocument::fromJson(line).object(); event.contains(member))
                events += event.toVariantMap();
        }
        return events;
    }

    QTemporaryDir FFolder{TestFolder() + "mail-XXXXXX"};
    QStringList FArguments;
    std::optional<TChildProcess> FServer;
};

} // namespace harbane::test

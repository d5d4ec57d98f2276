/*
 * Gives a test a mail server in a child process and reads back what that server recorded. The
 * constructor makes the certificate, starts the script on a free port and waits for its first
 * output; Messages and Logins then pick their entries from the events file that both sides share
 * through the temporary folder.
 */
#pragma once

#include "common/system/VXErrors.h"
#include "common/system/VXFiles.h"
#include "tests/support/Test.h"
#include "tests/support/TestProcess.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace harbane::test {

/// Runs mail_server.py, with a self-signed certificate for 127.0.0.1.
class TMailServer
{
public:
    explicit TMailServer(const QString& security = "starttls")
    {
        ToolOutput("openssl",
                   {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                    "subjectAltName=IP:127.0.0.1", "-keyout", Certificate(), "-out", Certificate()});
        FServer.emplace("/usr/bin/python3", QStringList{SourceFolder() + "tests/checkin/messages/mail_server.py",
                                                        FFolder.path(), QString::number(Port), security});
        if (!FServer->waitForReadyRead(60'000))
            throw EError("The mail server did not start: " + FServer->readAllStandardError());
    }

    QString Certificate() const { return FFolder.filePath("server.pem"); }
    QList<QVariantMap> Messages() const { return EventsWith("recipients"); }
    QList<QVariantMap> Logins() const { return EventsWith("login"); }

    const quint16 Port = FreePort();

private:
    QList<QVariantMap> EventsWith(const QString& member) const
    {
        QList<QVariantMap> events;
        const QString file = FFolder.filePath("events");
        // A missing file means no events yet. A blank or unfinished line parses to an empty object
        // and is passed over.
        for (const QByteArray& line : (QFile::exists(file) ? ReadFileBytes(file) : QByteArray()).split('\n')) {
            if (const QJsonObject event = QJsonDocument::fromJson(line).object(); event.contains(member))
                events += event.toVariantMap();
        }
        return events;
    }

    // Declared before FServer, so the folder outlives the process that uses it.
    QTemporaryDir FFolder{TestFolder() + "mail-XXXXXX"};
    std::optional<TChildProcess> FServer;
};

} // namespace harbane::test

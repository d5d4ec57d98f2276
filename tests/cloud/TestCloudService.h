#pragma once

#include "cloud/uRDBAPI.h"
#include "cloud/uUserCredentialUtils.h"
#include "tests/support/TestWebServer.h"

#include <QJsonArray>
#include <QJsonObject>

namespace harbane::test {

/// The hosted service, on loopback. It holds every request to what the real one needs, and notes what was wrong with
/// it in Faults(); it lists Databases for the customer's credentials and refuses any others.
class TCloudService
{
public:
    static inline const cloud::TCustomerCredentials Customer{"Grace \"Lakeside\" Church", "office@grace.example",
                                                             "Key-4711"};
    static inline const QString SessionGUID = "5E2C61A0-0B7E-4B1D-9C44-6D0B0F3A9E21";
    static inline const QString ApiKey = "harbane-api";

    explicit TCloudService(TWebServer::TScheme scheme = TWebServer::TScheme::Http);

    /// Points installation.ini of the program folder at this service; the test must use a private one.
    void Install() const;
    QString Url() const { return FServer.Url({}); }

    /// A row of the connection list.
    static QJsonObject Database(const QString& description, const QString& name, const QString& server = "127.0.0.1",
                                int port = 3306, const QString& user = "grace", const QString& password = "secret");

    QJsonArray Databases;
    /// Answers the next requests in place of the service, one each, until none is left.
    QList<std::optional<THttpAnswer>> Answers;

    const QList<THttpRequest>& Requests() const { return FServer.Requests(); }
    const QStringList& Faults() const { return FFaults; }
    int Count(const QString& path) const;

    TWebServer& Server() { return FServer; }

private:
    std::optional<THttpAnswer> Answer(const THttpRequest& request);

    QStringList FFaults;
    TWebServer FServer;
};

/// Copies the library that was built into the private program folder, beside its installation.ini, and returns its
/// path. The test must have called UsePrivateProgramFolder.
QString InstallCloudlink();

} // namespace harbane::test

#include "tests/cloud/TestCloudService.h"

#include "common/settings/VXIniFile.h"
#include "common/settings/VXPasswordCipher.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "common/text/VXEncoding.h"
#include "tests/support/TestFolders.h"

#include <QJsonDocument>

namespace harbane::test {
namespace {

THttpAnswer Json(const QJsonDocument& document)
{
    return {.Body = document.toJson(QJsonDocument::Compact)};
}

THttpAnswer Refusal(int code, const QString& message)
{
    return Json(
        QJsonDocument(QJsonObject{{"messages", QJsonArray{QJsonObject{{"code", code}, {"message", message}}}}}));
}

} // namespace

TCloudService::TCloudService(TWebServer::TScheme scheme)
    : FServer([this](const THttpRequest& request) { return Answer(request); }, scheme)
{
}

void TCloudService::Install() const
{
    const QString file = ProgramFolder() + "installation.ini";
    WriteIniString(file, "CLOUD", "API_URL", Url());
    WriteIniString(file, "CLOUD", "API_KEY", ApiKey);
}

QJsonObject TCloudService::Database(const QString& description, const QString& name, const QString& server, int port,
                                    const QString& user, const QString& password)
{
    return {{"dbName", name},
            {"dbDescription", description},
            {"serverHost", server},
            {"serverPort", port},
            {"userName", user},
            {"password", CipherString(password, TCipherForm::Base64OfHex, TCipherDirection::Encrypt)}};
}

int TCloudService::Count(const QString& path) const
{
    return int(std::ranges::count_if(
        Requests(), [&](const THttpRequest& request) { return QString(request.Target).startsWith(path); }));
}

std::optional<THttpAnswer> TCloudService::Answer(const THttpRequest& request)
{
    const auto fault = [this, &request](const QString& what) { FFaults += request.Target + ": " + what; };
    if (request.Method != "POST")
        fault("not a POST");
    if (request.Headers.value("accept") != "text/html/json, */*")
        fault("Accept is " + request.Headers.value("accept"));
    if (request.Headers.value("content-type") != "application/json; charset=utf-8")
        fault("Content-Type is " + request.Headers.value("content-type"));

    QJsonParseError error;
    const QJsonObject body = QJsonDocument::fromJson(request.Body, &error).object();
    if (error.error != QJsonParseError::NoError)
        fault("the body is no JSON: " + request.Body);

    if (!Answers.isEmpty())
        return Answers.takeFirst();

    const QString path = request.Target;
    const bool keyed = path.endsWith("?api_key=" + ApiKey);
    const bool customer = body.value("customerName").toString() == Customer.CustomerName
                          && body.value("userName").toString() == Customer.Username
                          && body.value("password").toString() == MD5Hex(Customer.Password);

    if (path.startsWith("/rest/hb7/connections.json/?")) {
        if (!keyed)
            fault("no API key");
        return customer ? Json(QJsonDocument(Databases)) : Refusal(603, "Invalid customer information");
    }
    if (path.startsWith("/rest/hb7/session.json/authenticate?")) {
        if (!keyed)
            fault("no API key");
        if (!customer || body.value("hbUserGUID").toString().isEmpty())
            return Refusal(602, "Invalid user");
        return Json(QJsonDocument(QJsonObject{{"sessionGUID", SessionGUID}}));
    }
    const QStringList sessionPaths{"/rest/hb7/session.json/checkSession?", "/rest/hb7/session.json/start?",
                                   "/rest/hb7/session.json/end?"};
    if (sessionPaths.contains(path)) {
        if (body.value("sessionGUID").toString() != SessionGUID || body.value("hbUserGUID").toString().isEmpty())
            return Refusal(602, "No such session");
        return Json(QJsonDocument(QJsonObject{{"sessionGUID", SessionGUID}}));
    }
    fault("unknown path");
    return THttpAnswer{.Status = 404};
}

QString InstallCloudlink()
{
    return WriteTestFile(LibraryFile("Cloudlink"), ReadFileBytes(BuildFolder() + "bin/libCloudlink.so"));
}

} // namespace harbane::test

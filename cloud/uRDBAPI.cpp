#include "cloud/uRDBAPI.h"

#include "common/net/VXHTTP.h"
#include "common/settings/TOLMDB.h"
#include "common/settings/VXIniFile.h"
#include "common/settings/VXInstallation.h"
#include "common/settings/VXPasswordCipher.h"
#include "common/system/VXCodePage.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "common/text/VXEncoding.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QUrl>

namespace harbane::cloud {
namespace {

const QString CredentialsSection = "REMOTEDBAPICRED";

const QString AuthenticateEndpoint = "/rest/hb7/session.json/authenticate?api_key=";
const QString CheckSessionEndpoint = "/rest/hb7/session.json/checkSession?";
const QString StartSessionEndpoint = "/rest/hb7/session.json/start?";
const QString EndSessionEndpoint = "/rest/hb7/session.json/end?";
const QString ConnectionsEndpoint = "/rest/hb7/connections.json/?api_key=";

struct TProduct
{
    QString Code;
    TAppType Type;
    QString Section;
    QString Title;
};

const QList<TProduct>& Products()
{
    static const QList<TProduct> products{
        {"HB8", TAppType::appHB8, "HB8DATABASE", QObject::tr("Harbane Cloud Databases")},
        {"HB7", TAppType::appHB7, "HB7DATABASE", QObject::tr("Harbane 7 Cloud Databases")},
        {"RQ15", TAppType::appRQ15, "RQ7DATABASE", QObject::tr("Check-In Cloud Databases")},
        {"RQ2", TAppType::appRQ2, "RQ7DATABASE", QObject::tr("Check-In Cloud Databases")},
        {"ZD2", TAppType::appZD2, "ZD2DATABASE", QObject::tr("Zendrel Cloud Databases")},
    };
    return products;
}

QString Encipher(const QString& text)
{
    return CipherString(text, TCipherForm::Base64OfHex, TCipherDirection::Encrypt);
}

QString Decipher(const QString& text)
{
    return CipherString(text, TCipherForm::Base64OfHex, TCipherDirection::Decrypt);
}

bool HasLineBreak(const QString& text)
{
    return text.contains('\n') || text.contains('\r');
}

/// A member that is a number or a text, as a text.
QString MemberText(const QJsonValue& value)
{
    return value.isDouble() ? QString::number(value.toInteger()) : value.toString();
}

void WriteSettings(const std::function<void(TIniFile&)>& change)
{
    CreatePrivateFolder(MakerSettingsFolder());
    TIniFile::Update(TTOLMDBSettings::FileName(), change);
}

} // namespace

bool TCloudDatabase::CanBeStored() const
{
    const bool filled = !Name.isEmpty() && !Server.isEmpty() && !PlainPassword.isEmpty();
    return filled && !HasLineBreak(Name) && !HasLineBreak(Server) && !HasLineBreak(UserName) && !HasLineBreak(Port);
}

TTOLMDBAPIClient::TTOLMDBAPIClient(std::chrono::milliseconds timeout) : FTimeout(timeout) {}

void TTOLMDBAPIClient::Initilize()
{
    const auto product = std::ranges::find_if(
        Products(), [this](const TProduct& known) { return known.Code.compare(AppTypeStr, Qt::CaseInsensitive) == 0; });
    AppType = product == Products().end() ? TAppType::appHB7 : product->Type;
    FSection = product == Products().end() ? QString() : product->Section;
    FLoginCount = 0;
    FReplyText.clear();
}

QString TTOLMDBAPIClient::Authenticate()
{
    Request(TRequestTypes::rtSessionAuth, AuthenticateEndpoint);
    return SessionGUID;
}

QString TTOLMDBAPIClient::CheckSession()
{
    Request(TRequestTypes::rtSessionCheck, CheckSessionEndpoint);
    return SessionGUID;
}

void TTOLMDBAPIClient::StartSession()
{
    Request(TRequestTypes::rtSessionCheckStartEnd, StartSessionEndpoint);
}

void TTOLMDBAPIClient::EndSession()
{
    Request(TRequestTypes::rtSessionCheckStartEnd, EndSessionEndpoint);
}

QString TTOLMDBAPIClient::AuthenticateCredentials()
{
    Request(TRequestTypes::rtConnCount, ConnectionsEndpoint);
    if (FErrorFlag)
        return "F";
    return FConnectionCount > 0 ? "T" : "";
}

bool TTOLMDBAPIClient::GetConnections()
{
    Request(TRequestTypes::rtConnection, ConnectionsEndpoint);
    return FListRead;
}

void TTOLMDBAPIClient::Request(TRequestTypes type, const QString& endpoint)
{
    FErrorFlag = false;
    FErrorCode = 0;
    FErrorCodeText.clear();
    FErrorMessage.clear();
    FReplyText.clear();
    FRequestType = type;
    if (type == TRequestTypes::rtConnection || type == TRequestTypes::rtConnCount) {
        FConnectionCount = 0;
        FListRead = false;
        FDatabases.clear();
    }

    const QString address = Address(endpoint);
    if (address.isEmpty())
        return;
    try {
        TVXHTTP http(FTimeout);
        http.SetContentType("application/json; charset=utf-8");
        // The service reads the machine's code page, so that is what the body holds.
        FReplyText = http.Post(address, FromAnsi(ToAnsi(Body(type))));
    } catch (const ENetworkError&) {
        // Counted by the caller as a failed attempt; what went wrong could name the address, which is enough here.
        return;
    }
    if (!FReplyText.isEmpty())
        ProcessAPIResponse();
}

void TTOLMDBAPIClient::ReadReply(TRequestTypes type, const QString& reply)
{
    FRequestType = type;
    FReplyText = reply;
    ProcessAPIResponse();
}

QString TTOLMDBAPIClient::Address(const QString& endpoint) const
{
    QString host = (ApiUrl.isEmpty() ? InstallationSetting("CLOUD", "API_URL") : ApiUrl).trimmed();
    while (host.endsWith('/'))
        host.chop(1);
    if (host.isEmpty())
        return {};
    QString address = host + endpoint;
    if (endpoint.endsWith('='))
        address += QUrl::toPercentEncoding(InstallationSetting("CLOUD", "API_KEY"));
    return address;
}

QString TTOLMDBAPIClient::Body(TRequestTypes type) const
{
    switch (type) {
    case TRequestTypes::rtSessionAuth:
        return QString(R"({"customerName": %1, "userName": %2, "hbUserGUID": %3, "password": %4})")
            .arg(JsonString(CustomerName), JsonString(Username), JsonString(HBUserGUID), JsonString(PassWordMD5));
    case TRequestTypes::rtSessionCheck:
    case TRequestTypes::rtSessionCheckStartEnd:
        return QString(R"({"sessionGUID": %1, "hbUserGUID": %2})").arg(JsonString(SessionGUID), JsonString(HBUserGUID));
    case TRequestTypes::rtConnection:
    case TRequestTypes::rtConnCount:
        return QString(R"({"customerName":%1, "userName":%2, "password":%3})")
            .arg(JsonString(CustomerName), JsonString(Username), JsonString(PassWordMD5));
    case TRequestTypes::rtData:
        break;
    }
    return {};
}

void TTOLMDBAPIClient::ProcessAPIResponse()
{
    // A reply that is no JSON carries neither an error nor data.
    const QJsonDocument reply = QJsonDocument::fromJson(FReplyText.toUtf8());
    for (const QJsonValue message : reply.object().value("messages").toArray()) {
        const QJsonObject element = message.toObject();
        if (!element.contains("code"))
            continue;
        FErrorFlag = true;
        FErrorCodeText = MemberText(element.value("code"));
        FErrorMessage = element.value("message").toString();
        FErrorCode = FErrorCodeText.toInt();
    }
    if (FErrorFlag) {
        CredentialsLoaded = false;
        return;
    }

    switch (FRequestType) {
    case TRequestTypes::rtSessionAuth:
    case TRequestTypes::rtSessionCheck:
        SessionGUID = reply.object().value("sessionGUID").toString();
        break;
    case TRequestTypes::rtConnection:
    case TRequestTypes::rtConnCount:
        if (reply.isArray())
            ReadDatabases(reply.array());
        break;
    case TRequestTypes::rtSessionCheckStartEnd:
    case TRequestTypes::rtData:
        break;
    }
}

void TTOLMDBAPIClient::ReadDatabases(const QJsonArray& list)
{
    FListRead = true;
    for (const QJsonValue entry : list) {
        const QJsonObject row = entry.toObject();
        FConnectionCount += row.contains("dbName");
        // The previous generation's databases are marked so, in a member of this spelling only.
        if (row.value("dbname").toString().contains("hb7db"))
            continue;
        const QString password = row.value("password").toString();
        FDatabases.append({
            .Description = row.value("dbDescription").toString().replace('\r', ' ').replace('\n', ' '),
            .Name = row.value("dbName").toString(),
            .Server = row.value("serverHost").toString(),
            .Port = MemberText(row.value("serverPort")),
            .UserName = row.value("userName").toString(),
            .Password = password,
            .PlainPassword = Decipher(password),
        });
    }
}

bool TTOLMDBAPIClient::GetClientCredentials()
{
    if (!QFile::exists(TTOLMDBSettings::FileName()))
        return false;
    const TIniFile file(TTOLMDBSettings::FileName());
    FCusInfoSaved = file.ReadBool(CredentialsSection, "SAVED");
    CustomerName = Decipher(file.ReadString(CredentialsSection, "CUSTOMERNAME"));
    Username = Decipher(file.ReadString(CredentialsSection, "USERNAME"));
    SetPassword(Decipher(file.ReadString(CredentialsSection, "PASSWORD")));
    CredentialsLoaded = !CustomerName.isEmpty() && !Username.isEmpty() && !Password.isEmpty();
    FCusInfoSaved = FCusInfoSaved && CredentialsLoaded;
    return CredentialsLoaded;
}

void TTOLMDBAPIClient::SetClientCredentials() const
{
    const QString customer = Encipher(CustomerName);
    const QString user = Encipher(Username);
    const QString key = Encipher(Password);
    WriteSettings([&](TIniFile& file) {
        file.WriteBool(CredentialsSection, "SAVED", true);
        file.WriteString(CredentialsSection, "CUSTOMERNAME", customer);
        file.WriteString(CredentialsSection, "USERNAME", user);
        file.WriteString(CredentialsSection, "PASSWORD", key);
    });
}

bool TTOLMDBAPIClient::CheckDatabaseSettings() const
{
    return !FSection.isEmpty() && ReadIniBool(TTOLMDBSettings::FileName(), FSection, "SAVED");
}

void TTOLMDBAPIClient::SaveDatabaseSettings(const TCloudDatabase& database) const
{
    const QString server = Encipher(database.Server);
    const QString user = Encipher(database.UserName);
    const QString password = Encipher(database.PlainPassword);
    WriteSettings([&](TIniFile& file) {
        file.WriteBool(FSection, "SAVED", true);
        file.WriteBool(FSection, "RDBMS", true);
        file.WriteString(FSection, "CURRENT_DB", database.Name);
        file.WriteString(FSection, "DB", database.Name);
        file.WriteInteger(FSection, "PORT", database.Port.toInt());
        file.WriteString(FSection, "DB_PRETTY_NAME", database.Description);
        file.WriteString(FSection, "SERVER_NAME", server);
        file.WriteString(FSection, "USER_NAME", user);
        file.WriteString(FSection, "PASSWORD", password);
    });
}

void TTOLMDBAPIClient::SetPassword(const QString& password)
{
    Password = password;
    PassWordMD5 = password.isEmpty() ? QString() : MD5Hex(password);
}

void TTOLMDBAPIClient::ClearCredentials()
{
    CustomerName.clear();
    Username.clear();
    SetPassword({});
}

QString ChooserTitle(const QString& section)
{
    const auto product =
        std::ranges::find_if(Products(), [&](const TProduct& known) { return known.Section == section; });
    return product == Products().end() ? QObject::tr("Cloud Databases") : product->Title;
}

QString JsonString(const QString& text)
{
    QString json = "\"";
    for (const QChar character : text) {
        switch (character.unicode()) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        case '\b':
            json += "\\b";
            break;
        case '\f':
            json += "\\f";
            break;
        case '\n':
            json += "\\n";
            break;
        case '\r':
            json += "\\r";
            break;
        case '\t':
            json += "\\t";
            break;
        default:
            if (character.unicode() < 0x20)
                json += QString("\\u%1").arg(character.unicode(), 4, 16, QChar('0'));
            else
                json += character;
        }
    }
    return json + '"';
}

} // namespace harbane::cloud

// The exports of Cloudlink. Each one makes a client, runs one operation and lets nothing escape: a failure gives
// the export's failure result, and the caller learns whether a database was chosen from tolmdb.ini.

#include "cloud/uRDBLogin.h"
#include "cloud/ui/uCloudDialogs.h"
#include "common/settings/VXPasswordCipher.h"
#include "common/ui/VXHostApplication.h"
#include "common/ui/VXWaitCursor.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>

#define EXPORT extern "C" [[gnu::visibility("default")]]

namespace harbane::cloud {
namespace {

/// What the last text-returning export gave; it stays readable until the next one.
std::u16string Result;

QString Text(const char16_t* text)
{
    return text ? QString::fromUtf16(text) : QString();
}

const char16_t* Returned(const QString& text)
{
    Result = text.toStdU16String();
    return Result.c_str();
}

/// Runs `operation` on a fresh client of the product, in an application that can do what it needs.
template <class TResult>
TResult Run(const char16_t* appType, THostApplication::TNeeds needs, TResult failure,
            const std::function<TResult(TTOLMDBAPIClient&)>& operation)
{
    return RunExport(failure, [&] {
        const THostApplication application(needs);
        if (!application.Ready())
            return failure;
        TTOLMDBAPIClient client;
        client.AppTypeStr = Text(appType);
        client.Initilize();
        return operation(client);
    });
}

/// A login or chooser flow, with the library's windows.
void RunLogin(const char16_t* appType, const std::function<void(TCloudLogin&, TTOLMDBAPIClient&)>& flow)
{
    Run<bool>(appType, THostApplication::TNeeds::Windows, false, [&](TTOLMDBAPIClient& client) {
        TCloudDialogs dialogs;
        TCloudLogin login(client, dialogs);
        try {
            // The requests wait for the service, up to its time limit; the dialogs show the ordinary pointer.
            const TWaitCursor hourglass;
            flow(login, client);
        } catch (const std::exception& error) {
            // Such as an installation.ini without the cipher's key, with which nothing can be stored.
            InfoMessage(QObject::tr("Cloud Databases"), QObject::tr("The login could not be completed."),
                        QString::fromUtf8(error.what()), {}, nullptr);
        }
        return true;
    });
}

/// A session call, which needs no window.
template <class TResult>
TResult RunSession(const char16_t* appType, TResult failure, const std::function<TResult(TTOLMDBAPIClient&)>& call)
{
    return Run<TResult>(appType, THostApplication::TNeeds::EventLoop, std::move(failure), call);
}

} // namespace
} // namespace harbane::cloud

using namespace harbane;
using namespace harbane::cloud;

EXPORT void ShowClientLogin(const char16_t* appType)
{
    RunLogin(appType, [](TCloudLogin& login, TTOLMDBAPIClient&) { login.ShowClientDatabaseLogin(); });
}

EXPORT void ShowClientLoginParam(const char16_t* appType, const char16_t* encodedCredentials)
{
    RunLogin(appType, [&](TCloudLogin& login, TTOLMDBAPIClient& client) {
        client.EncodedCredentials = Text(encodedCredentials);
        login.ShowClientDatabaseLogin();
    });
}

EXPORT void GetClientConnections(const char16_t* appType)
{
    RunLogin(appType, [](TCloudLogin& login, TTOLMDBAPIClient&) { login.GetClientDatabaseConnectionsV2(false); });
}

EXPORT void ShowClientDatabases(const char16_t* appType)
{
    RunLogin(appType, [](TCloudLogin& login, TTOLMDBAPIClient&) { login.ShowClientDatabaseConnectionsV2(true); });
}

EXPORT int CheckUserSession(const char16_t* appType, const char16_t* userGUID, const char16_t* sessionGUID)
{
    return RunSession<int>(appType, 0, [&](TTOLMDBAPIClient& client) {
        client.HBUserGUID = Text(userGUID);
        client.SessionGUID = Text(sessionGUID);
        const QString session = client.CheckSession();
        return !client.ReplyText().isEmpty() && !client.ErrorFlag() && !session.isEmpty()
               && !client.HBUserGUID.isEmpty();
    });
}

namespace {

void SessionRequest(const char16_t* appType, const char16_t* userGUID, const char16_t* sessionGUID,
                    void (TTOLMDBAPIClient::*request)())
{
    RunSession<bool>(appType, false, [&](TTOLMDBAPIClient& client) {
        client.HBUserGUID = Text(userGUID);
        client.SessionGUID = Text(sessionGUID);
        (client.*request)();
        return true;
    });
}

} // namespace

EXPORT void StartUserSession(const char16_t* appType, const char16_t* userGUID, const char16_t* sessionGUID)
{
    SessionRequest(appType, userGUID, sessionGUID, &TTOLMDBAPIClient::StartSession);
}

/// The six numbers are those of an earlier form of the service, which reads none of them.
EXPORT void StartUserSessionV2(const char16_t* appType, const char16_t* userGUID, const char16_t* sessionGUID, int, int,
                               int, int, int, int)
{
    SessionRequest(appType, userGUID, sessionGUID, &TTOLMDBAPIClient::StartSession);
}

EXPORT void EndUserSession(const char16_t* appType, const char16_t* userGUID, const char16_t* sessionGUID)
{
    SessionRequest(appType, userGUID, sessionGUID, &TTOLMDBAPIClient::EndSession);
}

EXPORT const char16_t* AuthenticateUser(const char16_t* appType, const char16_t* customer, const char16_t* user,
                                        const char16_t* key)
{
    return Returned(RunSession<QString>(appType, {}, [&](TTOLMDBAPIClient& client) {
        client.CustomerName = Text(customer);
        client.Username = Text(user);
        client.SetPassword(Text(key));
        return client.AuthenticateCredentials();
    }));
}

EXPORT const char16_t* AuthenticateSession(const char16_t* appType, const char16_t* customer, const char16_t* user,
                                           const char16_t* userGUID, const char16_t* key)
{
    return Returned(RunSession<QString>(appType, {}, [&](TTOLMDBAPIClient& client) {
        client.CustomerName = Text(customer);
        client.Username = Text(user);
        client.HBUserGUID = Text(userGUID);
        client.SetPassword(Text(key));
        const QString session = client.Authenticate();
        return client.ErrorFlag() ? QString() : session;
    }));
}

EXPORT const char16_t* GetValue(const char16_t* text, int mode)
{
    return Returned(RunExport(QString(), [&] {
        if (mode != 0 && mode != 1)
            return QString();
        const auto direction = mode == 0 ? TCipherDirection::Encrypt : TCipherDirection::Decrypt;
        return CipherString(Text(text), TCipherForm::Base64OfHex, direction);
    }));
}

/*
 * Turns each message into one HTTP POST whose parameters all travel in the URL, and runs it on a
 * worker thread. The public methods copy their arguments into a job; Send picks the endpoint and
 * encoding for the kind, and Request builds the address, posts it and throws unless the answer is
 * a 2xx status. That exception is what a worker reports as failure.
 */
#include "checkin/checkin/messages/ciMessageSystem.h"

#include "common/net/VXHTTP.h"
#include "common/settings/VXInstallation.h"
#include "common/text/VXEncoding.h"

#include <QUrl>

namespace harbane::checkin {
namespace {

using TQuery = std::initializer_list<std::pair<const char*, QString>>;

void Request(const QString& path, TQuery query)
{
    QString url = RequiredInstallationSetting("MESSAGE_API", "BASE_URL");
    if (!url.endsWith('/'))
        url += '/';
    url += path + "?user_key=" + QUrl::toPercentEncoding(InstallationSetting("MESSAGE_API", "USER_KEY"));
    for (const auto& [name, value] : query)
        url += QString("&") + name + '=' + QUrl::toPercentEncoding(value);

    TVXHTTP http;
    http.Post(url);
    // Integer division leaves the class of the status: 204 / 100 is 2 and passes, 404 / 100 is 4
    // and throws.
    if (http.LastStatusCode() / 100 != 2)
        throw EError(
            QObject::tr("The message service answered %1 with status %2.").arg(path).arg(http.LastStatusCode()));
}

void Send(TWebMessageKind kind, const QString& email, const QString& subject, const QString& body)
{
    if (kind == TWebMessageKind::ETicket)
        return Request("barcode/createQRCode.php", {{"codestr", subject}, {"subject", body}, {"email", email}});
    Request("email/sendemail.php",
            {{"email", Base64Encode(email)}, {"subject", Base64Encode(subject)}, {"body", Base64Encode(body)}});
}

} // namespace

void TCheckInMessageSystem::SendWebMessage(TWebMessageKind kind, const QString& email, const QString& subject,
                                           const QString& body)
{
    if (email.isEmpty())
        return;
    // The job holds copies because it outlives this call. It does not touch this object; only the
    // second callback does, and that runs on our own thread.
    FWorkers.Start([=] { Send(kind, email, subject, body); },
                   [this, email](bool succeeded) {
                       if (!succeeded)
                           emit SendFailed(email);
                   });
}

void TCheckInMessageSystem::SendETicket(const QString& address, const QString& securityCode, const QString& sessionID)
{
    // The code is passed as subject and the session's id as body, so the service receives them as
    // "codestr" and "subject".
    if (!address.isEmpty())
        FWorkers.Start([=] { Send(TWebMessageKind::ETicket, address, securityCode, sessionID); }, [](bool) {});
}

} // namespace harbane::checkin

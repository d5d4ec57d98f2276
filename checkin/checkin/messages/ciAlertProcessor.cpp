/*
 * Mails the room alerts that wait in the table cialerts. ProcessAlerts takes the unprocessed rows
 * by id, BuildAlertMessages makes a message for each accepted address in a row's JSON, and Send
 * hands them to the relay one by one. A row counts as processed once the relay has taken at least
 * one of its messages; otherwise it waits for a later pass. A refusal affects one message, while
 * another error ends the pass.
 */
#include "checkin/checkin/messages/ciAlertProcessor.h"

#include "checkin/checkin/rooms/ciRoomAlerts.h"
#include "common/data/VXData.h"
#include "common/settings/VXInstallation.h"
#include "common/system/VXErrorSystem.h"
#include "common/text/VXEncoding.h"
#include "common/text/VXStrings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace harbane::checkin {
namespace {

/// False, and logged, when the relay will not take this message; it may still take the next.
bool Send(const TAlertRelay& relay, const TAlertMessage& message)
{
    // A new session for each message, so nothing of a refused one carries over to the next.
    TSmtpSession session(relay.Server);
    try {
        // The body is plain text and is escaped for the HTML part only, so a room called "Ages <
        // 5" reads the same in both parts.
        session.Send(relay.Sender, {.Subject = message.Subject,
                                    .TOAddress = message.Email,
                                    .BodyHTML = message.Body.toHtmlEscaped(),
                                    .BodyText = message.Body});
        return true;
    } catch (const ESmtpRefusal& refusal) {
        LogException(refusal);
        return false;
    }
}

void ProcessAlert(TVXData& data, const TAlertRelay& relay, const TRecord& alert)
{
    bool sent = false;
    std::exception_ptr breakOff;
    try {
        for (const TAlertMessage& message : BuildAlertMessages(alert))
            sent |= Send(relay, message);
    } catch (const EError&) {
        // Held back so that the row can be marked first. If the first of three messages was taken
        // and the second breaks off, the third is not tried, but the next pass does not mail the
        // first address again.
        breakOff = std::current_exception();
    }

    if (sent)
        data.Execute("update cialerts set processed = 1 where rec_id = :id", {{"id", alert.FieldAsInteger("rec_id")}});
    // Leaves the loop in ProcessAlerts, so the rows after this one wait for the next pass.
    if (breakOff)
        std::rethrow_exception(breakOff);
}

} // namespace

std::optional<TAlertRelay> TAlertRelay::FromInstallation()
{
    const auto setting = [](const QString& key) { return InstallationSetting("RELAY", key); };
    // Without a host there is no relay, and TAlertMonitor then starts no pass.
    if (setting("HOST").isEmpty())
        return std::nullopt;
    return TAlertRelay{
        .Server = {.Host = setting("HOST"),
                   .Port = quint16(SafeStrToInt(setting("PORT"), 587)),
                   .Security = TSmtpSecurity::StartTls,
                   .Username = setting("USER"),
                   .Password = setting("PASSWORD")},
        .Sender = {.Address = setting("SENDER"), .Name = setting("SENDER"), .MailAgent = "Harbane Check-In Alerts V1"},
    };
}

QList<TAlertMessage> BuildAlertMessages(const TRecord& alert)
{
    // Text that is not a JSON object gives an empty object here, and so no messages instead of an
    // error.
    const QJsonObject room = QJsonDocument::fromJson(alert.FieldAsString("alertdata").toUtf8()).object();
    // Goes through QVariant because QJsonValue::toString returns an empty string for a number.
    const auto text = [&](const QString& member) { return room[member].toVariant().toString(); };
    // Serves as wording and as the name of the JSON member with the limit: for a threshold alert
    // with "Threshold": 20 the text ends in "has reached Threshold of 20."
    const QString word =
        TRoomAlertType(alert.FieldAsInteger("alerttype")) == TRoomAlertType::Threshold ? "Threshold" : "Capacity";

    QList<TAlertMessage> messages;
    for (const QJsonValue& entry : room["Emails"].toArray()) {
        const QString email = entry.toString();
        if (IsSafeMailAddress(email)) {
            // The four values are filled in by one call of arg, so a "%2" within a room name is
            // not replaced.
            messages += {QString("Room %1 Alert").arg(word),
                         QString("Room %1, %2 has reached %3 of %4.")
                             .arg(text("RoomName"), text("Identifier"), word, text(word)),
                         email};
        } else if (!email.isEmpty()) {
            TErrorSystem::AddToLog("A room alert is not sent to the address " + QString(JsonString(email)) + '.');
        }
    }
    return messages;
}

void ProcessAlerts(TVXData& data, const TAlertRelay& relay)
{
    for (const TRecord& alert : data.Query("select rec_id, alerttype, alertdata from cialerts "
                                           "where processed = 0 and alerttype in (0, 1) order by rec_id"))
        ProcessAlert(data, relay, alert);
}

} // namespace harbane::checkin

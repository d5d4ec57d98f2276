#pragma once

#include "checkin/people/authorization/ciAuthorization.h"
#include "common/data/VXData.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace harbane::setwise {

// What the set-up wizard reads and saves. A new station ends with a database, check-in users who hold every right,
// adults authorised for their families and the label printers; until all of that is stored the station stays in
// start-up mode, so that DivazAr runs the wizard again.

/// A membership user whom the wizard offers as a check-in user.
struct TWizardUser
{
    QString UserID;
    QString UserName;
    QString Email;
};

/// Every user but those marked "2", by user id. A user without a mark is listed too.
QList<TWizardUser> LoadWizardUsers(TVXData& data);

/// Every installed printer, those whose name holds "DYMO" in any case left out when asked.
QStringList InstalledPrinters(bool skipDymo);

struct TWizardPrinter
{
    bool Enabled = false;
    QString Name;
};

struct TWizardChoices
{
    QStringList UserIDs; ///< the checked users
    checkin::TAutoAuthorizeRule Authorize;
    bool UsePrinters = false;
    TWizardPrinter BadgePrinter;
    TWizardPrinter TicketPrinter;
};

/// The name that Finish stores for the printer: empty unless printers are used, its box is ticked and one is chosen.
QString SavedPrinter(const TWizardChoices& choices, const TWizardPrinter& printer);

/// The review page, with every name escaped.
QString ReviewHtml(const QString& databaseName, const QList<TWizardUser>& checkedUsers, const TWizardChoices& choices);

enum class TSaveStage { Printers, Users, HeadsAndSpouses, ByAge };

/// Stores the database and printer settings, then gives each chosen user who has no rights yet every right and
/// authorises as chosen, in one transaction; last it ends start-up mode. Rows that exist are left as they are.
/// Throws on any failure, after which no right or authorisation has been added and start-up mode is still on.
void SaveWizardSettings(TVXData& data, const TTOLMDBSettings& settings, const TWizardChoices& choices,
                        const std::function<void(TSaveStage)>& onStage = {});

} // namespace harbane::setwise

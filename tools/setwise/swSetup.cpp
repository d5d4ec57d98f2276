/*
 * Reads what the set-up wizard offers, writes the review page and saves the choices.
 * LoadWizardUsers and InstalledPrinters supply the lists, and ReviewHtml and SavePrinterSettings
 * both ask SavedPrinter which printer counts, so the page shows what will be stored.
 * SaveWizardSettings writes the settings files first, then users and authorisations in one
 * transaction, and ends start-up mode last.
 */
#include "tools/setwise/swSetup.h"

#include "checkin/frame/security/ciRights.h"
#include "common/settings/VXIniFile.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "common/system/printing/VXPrinters.h"

#include <QCoreApplication>

namespace harbane::setwise {
namespace {

using checkin::TAutoAuthorizeStage;

const QString PreferencesFile = "rq2userpref.ini";
const QString LabelPrinters = "ZEBRA PRINTERS";

QString Preferences()
{
    return CheckInSettingsFolder() + PreferencesFile;
}

void SavePrinterSettings(const TWizardChoices& choices)
{
    // On a new station nothing may have written to the folder yet.
    CreatePrivateFolder(CheckInSettingsFolder());
    TIniFile::Update(Preferences(), [&](TIniFile& file) {
        const QString badge = SavedPrinter(choices, choices.BadgePrinter);
        const QString ticket = SavedPrinter(choices, choices.TicketPrinter);
        file.WriteBool("PRINTERS", "USE_PRINTER", choices.UsePrinters);
        // The flag follows from the name, so the two cannot disagree: a printer that is ticked but
        // not chosen gives an empty name and is stored as not used.
        file.WriteBool(LabelPrinters, "UseZebra1", !badge.isEmpty());
        file.WriteBool(LabelPrinters, "UseZebra2", !ticket.isEmpty());
        file.WriteString(LabelPrinters, "ZebraPrinter1", badge);
        file.WriteString(LabelPrinters, "ZebraPrinter2", ticket);
        file.WriteString(LabelPrinters, "ZebraClaimTicket", "scReceipt1_label.zlabel");
        file.WriteString(LabelPrinters, "ZebraItemTag", "scItemTag.zlabel");
    });
}

/// Every right of every rights string.
TParams FullRights(const QVariant& recID)
{
    // The object is built with every right granted; its strings go into the columns usersec0,
    // usersec1 and so on, up to Count - 1.
    const checkin::TRightsStrings everything(true);
    TParams rights{{"rec_id", recID}};
    for (int string = 0; string < checkin::TRightsStrings::Count; ++string)
        rights.push_back({QString("usersec%1").arg(string), everything.Text(string)});
    return rights;
}

void AddUserRights(TVXData& data, const QStringList& userIDs)
{
    for (const QString& userID : userIDs) {
        // A user who is gone since the list was read is passed over, and one who has rights keeps them.
        const QVariant recID = data.QueryValue("select rec_id from csuser where user_id = :id", {{"id", userID}});
        if (!recID.isValid() || recID.isNull())
            continue;
        // Checking first keeps existing rights untouched and lets the wizard run again with the
        // same users without adding a second row.
        if (!data.Exists("select 1 from ciusersecurity where rec_id = :id", {{"id", recID}}))
            data.InsertRow("ciusersecurity", FullRights(recID));
    }
}

} // namespace

QList<TWizardUser> LoadWizardUsers(TVXData& data)
{
    QList<TWizardUser> users;
    // In SQL a comparison with null is not true, so users without a mark need the separate null
    // test. Sorting by the upper-case id first puts "bob" next to "BOB", and the id itself then
    // settles their order.
    for (const TRecord& row : data.Query("select user_id, user_name, email_id from csuser where udf1 is null or udf1 "
                                         "<> '2' order by upper(user_id), user_id"))
        users.append({row.FieldAsString("user_id"), row.FieldAsString("user_name"), row.FieldAsString("email_id")});
    return users;
}

QStringList InstalledPrinters(bool skipDymo)
{
    QStringList names = PrinterNames();
    if (skipDymo)
        names.removeIf([](const QString& name) { return name.contains("DYMO", Qt::CaseInsensitive); });
    return names;
}

QString SavedPrinter(const TWizardChoices& choices, const TWizardPrinter& printer)
{
    return choices.UsePrinters && printer.Enabled ? printer.Name : QString();
}

// Builds the page from the choices as Finish would store them, so a printer that is enabled but
// not chosen counts as not selected.
QString ReviewHtml(const QString& databaseName, const QList<TWizardUser>& checkedUsers, const TWizardChoices& choices)
{
    // This is a free function, so it names the wizard's translation context itself.
    const auto tr = [](const char* text) { return QCoreApplication::translate("TFormSetupWizard", text); };

    QStringList users;
    for (const TWizardUser& user : checkedUsers)
        users.append(tr("User ID: ") + user.UserID.toHtmlEscaped() + " - " + user.UserName.toHtmlEscaped());

    QStringList lines{"<html>",
                      "<font face = \"Arial\" size=\"2\">",
                      tr("<b>Database:</b>"),
                      "<br>",
                      databaseName.toHtmlEscaped(),
                      "<br>",
                      "<br>",
                      tr("<b>Users:</b>"),
                      "<br>",
                      users.join("<br>"),
                      "<br>",
                      "<br>",
                      choices.Authorize.HeadsAndSpouses ? tr("<b>Authorize Head of Household and Spouse:</b> Yes")
                                                        : tr("<b>Authorize Head of Household and Spouse:</b> No"),
                      "<br>",
                      choices.Authorize.FromAge ? tr("<b>Authorize Individuals over the age of: </b>")
                                                      + QString::number(*choices.Authorize.FromAge)
                                                : tr("<b>Do not authorize individuals over a certain age.</b>"),
                      "<br>"};

    const QString badge = SavedPrinter(choices, choices.BadgePrinter);
    const QString ticket = SavedPrinter(choices, choices.TicketPrinter);
    if (badge.isEmpty() && ticket.isEmpty())
        lines.append(tr("<b>Printer:</b><br>Printer Not Selected."));
    if (!badge.isEmpty())
        lines.append({"<br>", tr("<b>Printer 1:</b><br>") + badge.toHtmlEscaped()});
    if (!ticket.isEmpty())
        lines.append({"<br>", tr("<b>Printer 2:</b><br>") + ticket.toHtmlEscaped()});
    lines.append("</html>");
    return lines.join('\n');
}

// The order matters: files cannot be rolled back with the database, so they are written first, and
// the start-up flag changes after everything else has succeeded. An exception at any step skips
// the steps after it.
void SaveWizardSettings(TVXData& data, const TTOLMDBSettings& settings, const TWizardChoices& choices,
                        const std::function<void(TSaveStage)>& onStage)
{
    // The callback is optional, and calling an empty std::function would throw.
    const auto tell = [&](TSaveStage stage) {
        if (onStage)
            onStage(stage);
    };

    settings.SaveDBSettings(HB8DatabaseSection);
    tell(TSaveStage::Printers);
    SavePrinterSettings(choices);

    tell(TSaveStage::Users);
    // Rights and authorisations share this transaction, so users are not left with rights from a
    // run whose authorisations failed.
    TWriteTransaction transaction(data);
    AddUserRights(data, choices.UserIDs);
    // The authorisation code reports stages of its own, which are translated here into those the
    // caller knows.
    checkin::AddMissingAuthorizations(data, choices.Authorize, [&](TAutoAuthorizeStage stage) {
        tell(stage == TAutoAuthorizeStage::HeadsAndSpouses ? TSaveStage::HeadsAndSpouses : TSaveStage::ByAge);
    });
    transaction.Commit();

    // Reached after the commit, so a failure before it leaves the station in start-up mode and the
    // wizard can be run again.
    WriteIniBool(Preferences(), "USERPREF", "STARTUPMODE", false);
}

} // namespace harbane::setwise

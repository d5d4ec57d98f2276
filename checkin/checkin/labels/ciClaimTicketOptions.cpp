/*
 * Writes a station's claim ticket and drop-off tag choices into the section CIAPPCONFIG of its
 * preference file, as one update.
 */
#include "checkin/checkin/labels/ciClaimTicketOptions.h"

#include "checkin/frame/ciAppConfig.h"
#include "common/settings/VXIniFile.h"

namespace harbane::checkin {

void SaveClaimTicketSettings(const TAppConfiguration& config, const TClaimTicketDropItemData& settings,
                             const QString& dropItemReportFile)
{
    TIniFile::Update(config.CIUserPrefINI, [&](TIniFile& file) {
        const QString section = "CIAPPCONFIG";
        file.WriteInteger(section, "CLAIMTICKET_ID", settings.ClaimID);
        file.WriteString(section, "CLAIMTICKET_REPORT", settings.ClaimTicketReportFile);
        file.WriteBool(section, "CLAIMTICKET_ETICKET", settings.UseETicket);
        file.WriteBool(section, "CLAIMTICKET_PAPER_TICKET", settings.UseClaim);
        // The type is stored as two flags. PerPerson writes false here and true below; writing
        // both each time clears the flag of the former choice.
        file.WriteBool(section, "CLAIMTICKET_PER_SESSION", settings.ClaimType == TClaimType::PerSession);
        file.WriteBool(section, "CLAIMTICKET_PER_PERSON", settings.ClaimType == TClaimType::PerPerson);
        file.WriteInteger(section, "CLAIMTICKET_PER_COUNT", settings.ClaimCount);
        file.WriteBool(section, "DROP_ITEM_TAGS", settings.UseDropItemTags);
        // This name comes from the argument and not from the settings, so the caller must pass the
        // file that belongs to DropItemID.
        file.WriteString(section, "DROP_ITEM_REPORT", dropItemReportFile);
        file.WriteInteger(section, "DROP_ITEM_TAGS_ID", settings.DropItemID);
    });
}

} // namespace harbane::checkin

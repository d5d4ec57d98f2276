/*
 * Reads the claim ticket and drop item settings from the user preferences file, with a default for
 * each value that is absent; PrepareData() calls it when a check-in mode starts.
 */
#include "checkin/checkin/engine/ciClaimTicketSettings.h"

#include "checkin/frame/ciAppConfig.h"
#include "common/settings/VXIniFile.h"

namespace harbane::checkin {

void TClaimTicketDropItemData::LoadClaimTicketSettings(const TAppConfiguration& config)
{
    const TIniFile preferences(config.CIUserPrefINI);
    const QString section = "CIAPPCONFIG";

    UseClaim = preferences.ReadBool(section, "CLAIMTICKET_PAPER_TICKET", false);
    // Per session wins if both keys are set, because the second is read only when the first is
    // false.
    if (preferences.ReadBool(section, "CLAIMTICKET_PER_SESSION", false))
        ClaimType = TClaimType::PerSession;
    else if (preferences.ReadBool(section, "CLAIMTICKET_PER_PERSON", false))
        ClaimType = TClaimType::PerPerson;
    ClaimID = preferences.ReadInteger(section, "CLAIMTICKET_ID", 0);
    ClaimTicketReportFile = preferences.ReadString(section, "CLAIMTICKET_REPORT");
    ClaimCount = preferences.ReadInteger(section, "CLAIMTICKET_PER_COUNT", 0);
    UseETicket = preferences.ReadBool(section, "CLAIMTICKET_ETICKET", false);
    DropItemID = preferences.ReadInteger(section, "DROP_ITEM_TAGS_ID", 0);
    // Unlike the other switches, this one is on unless the file turns it off.
    UseDropItemTags = preferences.ReadBool(section, "DROP_ITEM_TAGS", true);
}

} // namespace harbane::checkin

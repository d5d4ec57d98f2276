#pragma once

#include <QString>

namespace harbane::checkin {

class TAppConfiguration;

enum class TClaimType { PerSession = 0, PerPerson = 1 };

/// What this station hands to the adult besides the badges. The ids are templates of the report catalogue.
struct TClaimTicketDropItemData
{
    void LoadClaimTicketSettings(const TAppConfiguration& config);

    int ClaimID = 0;
    bool UseClaim = false; ///< on paper
    TClaimType ClaimType = TClaimType::PerSession;
    int ClaimCount = 0; ///< copies; 0 prints one
    bool UseETicket = false;
    QString ClaimTicketReportFile;
    int DropItemID = 0;
    bool UseDropItemTags = true;
};

} // namespace harbane::checkin

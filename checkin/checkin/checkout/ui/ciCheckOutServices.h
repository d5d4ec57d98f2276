#pragma once

#include "checkin/people/search/ciProfileLoader.h"

#include <QString>

#include <functional>

class QWidget;

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

class TAppConfiguration;
class TBadgeTicketData;
class TDataDictionary;
struct TClaimTicketDropItemData;

/// What the check-out windows work with. The controls of a function that is left empty are disabled.
struct TCheckOutServices
{
    TVXData& Data;
    TAppConfiguration& Config;
    const TDataDictionary& Dictionary;
    TClaimTicketDropItemData& ClaimTickets;
    TBadgeTicketData& Labels;
    THBProfileLoader& Profiles;

    /// Asks for the message too, above `owner`. Several recipients are joined by "; ".
    std::function<void(const QString& recipients, QWidget* owner)> ShowSendMessage;
    std::function<void(const QString& recipients, const QString& securityCode, const QString& sessionID)> SendETicket;

    void ShowIndividual(const QString& indID) const
    {
        // Else the profile would browse through the people of some earlier search.
        Profiles.ClearIDList();
        Profiles.hbcmsShowIndividual(indID);
    }
};

} // namespace harbane::checkin

#pragma once

#include "common/ui/VXActions.h"

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

class TAppConfiguration;
class TEventInformation;
class TReportLoader;
class TRooms;
class TSecuritySystem;
struct TClaimTicketDropItemData;

/// What the windows for events and rooms work with.
struct TScheduleServices
{
    TVXData& Data;
    const TAppConfiguration& Config;
    TSecuritySystem& Security;
    TEventInformation& Events;
    TRooms& Rooms;
    TReportLoader& Catalogue;
    TClaimTicketDropItemData& ClaimTicketSettings;
};

/// Runs a write of these windows. After a failure the user is told, and stays in the window with what was entered.
bool TryChange(QWidget* owner, const std::function<void()>& change);

} // namespace harbane::checkin

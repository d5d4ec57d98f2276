#pragma once

#include "checkin/checkin/engine/ciClaimTicketSettings.h"
#include "checkin/checkin/engine/ciServices.h"
#include "checkin/checkin/events/ciEventSystem.h"
#include "checkin/checkin/rooms/ciRoomSystem.h"
#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/ciMessageHub.h"
#include "checkin/people/ciIndividualSystem.h"

namespace harbane::checkin {

/// The objects of one station that a check-in works with. Stations have nothing in common but the database.
struct TStation
{
    TVXData& Data;
    TAppConfiguration& Config;
    TMessageHub& Hub;
    TIndividualSystem& People;
    TEventInformation& Events;
    TRooms& Rooms;
    TClaimTicketDropItemData& ClaimTickets;
    const TCheckInServices& Services;
};

} // namespace harbane::checkin

#pragma once

#include "checkin/checkin/checkout/ciAuthorizedAdults.h"
#include "checkin/checkin/rooms/ciRoomSystem.h"

#include <QDateTime>

namespace harbane::checkin {

class TAppConfiguration;

struct TOccupiedRoom
{
    TRoom Room;
    /// A person counts once for each event that they attend there.
    int Occupants = 0;
};

struct TOccupant
{
    QString Name;
    QString CheckedInBy;
    QString SecurityCode;
    QDateTime CheckedIn;
    QString Event;
    TEmailAddresses AdultEmails;
};

QList<TOccupiedRoom> LoadOccupiedRooms(TVXData& data);
QList<TOccupant> LoadOccupants(TVXData& data, const TAppConfiguration& config, int roomID);

} // namespace harbane::checkin

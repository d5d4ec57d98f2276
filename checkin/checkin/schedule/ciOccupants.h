#pragma once

#include "checkin/checkin/rooms/ciRoomSystem.h"

#include <QDateTime>
#include <QStringList>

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
    /// The three addresses of the adult, any of which may be empty.
    QStringList AdultEmails;
};

QList<TOccupiedRoom> LoadOccupiedRooms(TVXData& data);
QList<TOccupant> LoadOccupants(TVXData& data, const TAppConfiguration& config, int roomID);

} // namespace harbane::checkin

#pragma once

#include <QString>

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

// Alerts wait in cialerts until they are mailed. They are written in the check-in's transaction, and share its fate.

/// The values are those of the column alerttype.
enum class TRoomAlertType { Threshold = 0, Capacity = 1 };

/// Whether today has already had its one alert, of either type, for the event and room.
bool RoomAlertExists(TVXData& data, int eventID, int roomID);

/// The JSON object that the alert's mail is made from. Its texts are empty for a room without alert staff.
QString BuildRoomAlertData(TVXData& data, int roomID);

/// False when RoomAlertExists.
bool InsertRoomAlert(TVXData& data, int eventID, int roomID, TRoomAlertType type);

} // namespace harbane::checkin

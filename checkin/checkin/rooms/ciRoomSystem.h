#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

struct TRoom
{
    int RoomID = 0; ///< 0 until it is stored
    QString RoomName;
    QString Identifier; ///< the room's number
    QString Description;
    int Capacity = 0;
    int Threshold = 0; ///< the head count at which the staff are first told
    bool Alert = false;

    bool operator==(const TRoom&) const = default;
};

/// Where one more person goes.
struct TRoomChoice
{
    static constexpr int NoRoom = 0;        ///< the event has no rooms
    static constexpr int NotScheduled = -1; ///< the event is not held on that day

    int RoomID = NoRoom;
    int AlertsQueued = 0;
};

/// The church's rooms, and how an event's rooms are filled.
class TRooms
{
public:
    explicit TRooms(TVXData& data) : FData(data) {}

    void Initialize() { FRoomsList = LoadRooms(); }
    /// As of the last Initialize(); everything else here asks the database.
    const QList<TRoom>& RoomsList() const { return FRoomsList; }

    QList<TRoom> LoadRooms() const;
    /// In the order in which they are filled.
    QList<TRoom> LoadRoomsByEvent(int eventID) const;

    /// Chooses the event's first room with a place left, or else its last, and queues the alerts that this raises.
    /// The place is only the caller's if it writes the person's row in the same transaction.
    TRoomChoice CheckRoomCapacity(int eventDay, int eventID);

private:
    TVXData& FData;
    QList<TRoom> FRoomsList;
};

// Each writer changes all or nothing, and may be part of a larger transaction.

/// Inserts a room whose id is 0. Returns the id; nothing after a failure.
[[nodiscard]] std::optional<int> SaveRoom(TVXData& data, const TRoom& room);

enum class [[nodiscard]] TDeleteRoomResult{Deleted, Occupied, Failed};

/// Takes the room out of its events too. Whoever is checked in there would drop out of sight, so nobody may be.
TDeleteRoomResult DeleteRoom(TVXData& data, int roomID);

/// The record numbers of the users who are mailed the room's alerts.
QList<int> LoadRoomAlertStaff(TVXData& data, int roomID);
[[nodiscard]] bool SaveRoomAlertStaff(TVXData& data, int roomID, const QList<int>& staffIDs);

} // namespace harbane::checkin

/*
 * Queues a room's alert as a row of cialerts unless today already has one for that event and room.
 * InsertRoomAlert asks RoomAlertExists first, then stores the JSON from BuildRoomAlertData, so the
 * mail shows the room and addresses as they were when the alert was queued. Check and insert must
 * derive the key in the same way, which is why both use TodaysAlertID.
 */
#include "checkin/checkin/rooms/ciRoomAlerts.h"

#include "common/data/VXData.h"
#include "common/system/VXClock.h"
#include "common/text/VXDates.h"
#include "common/text/VXEncoding.h"

namespace harbane::checkin {
namespace {

/// Event 1 in room 12 and event 11 in room 2 get the same one, so it does not identify an alert by itself.
QString TodaysAlertID(int eventID, int roomID)
{
    // The date is part of the hashed text, so the key changes with the day and the same pair can
    // raise an alert again tomorrow.
    return MD5Hex(QString::number(eventID) + QString::number(roomID) + ToDBDate(Today()));
}

} // namespace

bool RoomAlertExists(TVXData& data, int eventID, int roomID)
{
    // The type is not compared: after a Threshold alert, a Capacity alert for the same event and
    // room is refused until the next day.
    return data.Exists("select 1 from cialerts where alertid = :alert and eventid = :event and roomid = :room",
                       {{"alert", TodaysAlertID(eventID, roomID)}, {"event", eventID}, {"room", roomID}});
}

// The query starts from the staff table and repeats the room's columns in each row, so the first
// row is enough for the room and the loop over all rows collects the addresses.
QString BuildRoomAlertData(TVXData& data, int roomID)
{
    // The columns are named after the members that they become.
    const THBQuery staff = data.Query("select s.roomid, r.roomname, r.identifier, r.threshold, r.capacity, u.email_id"
                                      " from ciroomalertstaff s left join cirooms r on r.rec_id = s.roomid"
                                      " left join csuser u on u.rec_id = s.staffid"
                                      " where s.roomid = :room order by s.rec_id",
                                      {{"room", roomID}});
    QByteArrayList members;
    // Numbers are written as JSON strings too: a capacity of 20 becomes the text "20".
    for (const QString name : {"RoomID", "RoomName", "Identifier", "Threshold", "Capacity"})
        members.append(JsonString(name) + ':' + JsonString(staff.IsEmpty() ? QString() : staff[0].FieldAsString(name)));

    // One user may have several addresses, separated by '|'. "one||two" gives "one" and "two", as
    // empty parts are skipped.
    QByteArrayList addresses;
    for (const TRecord& user : staff) {
        for (const QString& address : user.FieldAsString("email_id").split('|', Qt::SkipEmptyParts))
            addresses.append(JsonString(address));
    }
    // Without any address the member "Emails" is absent, not an empty array, and a reader must
    // allow for that.
    if (!addresses.isEmpty())
        members.append("\"Emails\":[" + addresses.join(',') + ']');

    return QString::fromUtf8('{' + members.join(',') + '}');
}

bool InsertRoomAlert(TVXData& data, int eventID, int roomID, TRoomAlertType type)
{
    // The result lets CheckRoomCapacity count only the alerts that were really queued.
    if (RoomAlertExists(data, eventID, roomID))
        return false;

    data.InsertRow("cialerts", {{"roomid", roomID},
                                {"eventid", eventID},
                                {"alertid", TodaysAlertID(eventID, roomID)},
                                {"alerttype", int(type)},
                                {"alertdata", BuildRoomAlertData(data, roomID)}});
    return true;
}

} // namespace harbane::checkin

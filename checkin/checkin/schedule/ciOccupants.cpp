/*
 * Tells which rooms have people in them and who those people are. LoadOccupiedRooms joins a count
 * per room with the list from TRooms in memory, while LoadOccupants runs a query kept in a file
 * and makes one TOccupant of each row. Such a row holds two people, the occupant and the adult,
 * and both names come from the same name builder.
 */
#include "checkin/checkin/schedule/ciOccupants.h"

#include "checkin/frame/ciAppConfig.h"
#include "checkin/people/ciPersonNames.h"
#include "checkin/people/lists/ciRows.h"
#include "common/data/VXData.h"
#include "common/labels/ciSqlFile.h"

namespace harbane::checkin {
namespace {

/// The adult's columns of an occupant's row, under the names that they have in csind.
TRecord AdultOf(const TRecord& row)
{
    // BuildIndividualDisplayName is given a record with these column names, so the adult's columns
    // are copied under them. The values below must keep the order of the columns.
    THBVirtualTable adult({{"first_name"}, {"prefername"}, {"last_name"}});
    return adult.Append(
        {row.FieldAsString("authfirst"), row.FieldAsString("authprefer"), row.FieldAsString("authlast")});
}

} // namespace

QList<TOccupiedRoom> LoadOccupiedRooms(TVXData& data)
{
    // One grouped query gives all the counts, rather than one query for each room.
    QHash<int, int> counts;
    for (const TRecord& row : data.Query("select roomid, count(*) as occupants from cicheckinevents group by roomid"))
        counts[row.FieldAsInteger("roomid")] = row.FieldAsInteger("occupants");

    QList<TOccupiedRoom> rooms;
    // Looping over the rooms, not the counts, keeps the order of LoadRooms and drops counts whose
    // room no longer exists.
    for (const TRoom& room : TRooms(data).LoadRooms()) {
        // Grouping yields no row for an empty room, so a room found here has at least one
        // occupant.
        if (counts.contains(room.RoomID))
            rooms += {room, counts[room.RoomID]};
    }
    return rooms;
}

QList<TOccupant> LoadOccupants(TVXData& data, const TAppConfiguration& config, int roomID)
{
    // No separator is added, so SQLFolder must end with one. The query in the file has to take the
    // parameter proomid and return the columns read below.
    const QString sql = ReadSqlFile(config.SQLFolder + "sql_select_checked_in_by_room.sqldata");
    const TNameStyle style{.UsePreferredName = config.UsePreferredName};
    return ReadRows(data.Query(sql, {{"proomid", roomID}}), [&](const TRecord& row) {
        return TOccupant{
            .Name = BuildIndividualDisplayName(row, style),
            .CheckedInBy = BuildIndividualDisplayName(AdultOf(row), style),
            .SecurityCode = row.FieldAsString("SecurityCode"),
            .CheckedIn = row.FieldAsDateTime("CheckedIn"),
            .Event = row.FieldAsString("eventdesc"),
            .AdultEmails = {row.FieldAsString("authemail1"), row.FieldAsString("authemail2"),
                            row.FieldAsString("authemail3")},
        };
    });
}

} // namespace harbane::checkin

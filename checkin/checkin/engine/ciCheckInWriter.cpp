/*
 * Writes the rows of one check-in: the defaults for next time, then each visit with its
 * attendance, room and codes. TCheckInSystem owns the transaction and decides who arrives; nothing
 * here commits, and an exception leaves the whole check-in to the caller. Changes to options are
 * found by comparing what was loaded with what is chosen now. The session codes are drawn once,
 * when the first visit needs them, and are shared by everyone written through the same object.
 */
#include "checkin/checkin/engine/ciCheckInWriter.h"

#include "checkin/people/ciCheckInRecord.h"
#include "common/system/VXClock.h"

#include <ranges>

namespace harbane::checkin {
namespace {

/// The membership records' own location, which is the only one that Check-In knows.
constexpr auto Location = "000";

// Compares by ID alone. Calling it both ways gives the changes: with 1 and 2 stored and 2 and 3
// chosen, stored without chosen is 1, to be deleted, and chosen without stored is 3, to be
// inserted.
TItemDataList Without(TItemDataList items, const TItemDataList& others)
{
    items.removeIf([&](const TItemData& item) { return FindItem(others, item.ID) != nullptr; });
    return items;
}

} // namespace

// The clock is read once, so a check-in that runs past midnight keeps one time and one weekday.
// FTime must stay declared before FEventDay, which is computed from it. The station and the code
// source are held by reference and must outlive the writer.
TCheckInWriter::TCheckInWriter(const TStation& station, const TCodeSource& drawCode)
    : FStation(station), FData(station.Data), FDrawCode(drawCode), FTime(Now()), FEventDay(EventDay(FTime.date()))
{
}

void TCheckInWriter::SaveCheckedDefaults(std::span<const TIndividual> people)
{
    // The weekday's column name is joined into the text because a column can't be a bound
    // parameter. One statement sets ticked people to 1 and the others to 0.
    const auto update = [&] {
        return FData.Execute(
            "update ciindividuals set " + CheckedColumn(FEventDay)
                + " = case when hbpersonid in (:ticked) then 1 else 0 end where hbpersonid in (:people)",
            {{"ticked", IDsOf(people | std::views::filter(&TIndividual::Checked))}, {"people", IDsOf(people)}});
    };
    // A smaller count means that somebody may have no row yet. For four people of whom one is new,
    // the first run reports three, the loop makes the missing row, and the second run reaches all
    // four. Repeating it for the other three changes nothing.
    if (update() == std::ssize(people))
        return;

    // Somebody is here for the first time.
    for (const TIndividual& person : people)
        EnsureCheckInRecord(FData, person.IndID, person.FamID);
    update();
}

void TCheckInWriter::SavePersonOptions(const TIndividual& person)
{
    const TBadgeOptions& stored = person.StoredOptions;
    SaveAllergies(person);
    SaveAttributes(person.IndID, TReferenceKind::SpecialNeed, stored.NeedsIDList, person.Options.NeedsIDList);
    SaveAttributes(person.IndID, TReferenceKind::DropOffItem, stored.ItemsIDList, person.Options.ItemsIDList);
    SaveNote(person);
}

void TCheckInWriter::SaveAllergies(const TIndividual& person)
{
    const TItemDataList& stored = person.StoredOptions.AllergyIDList;
    const TItemDataList& chosen = person.Options.AllergyIDList;
    // Deleting and looking up accept each spelling of the table name in AllergyTableSpellings,
    // while new rows are written with AllergyTable alone.
    const QString rowsOfAllergy = " from csattr where ind_id = :person and tbl_id = :code and tbl_name in (:names)";
    const auto paramsOf = [&](const TItemData& allergy) {
        return TParams{{"person", person.IndID}, {"code", allergy.StringID}, {"names", AllergyTableSpellings}};
    };

    for (const TItemData& allergy : Without(stored, chosen))
        FData.Execute("delete" + rowsOfAllergy, paramsOf(allergy));

    for (const TItemData& allergy : Without(chosen, stored)) {
        // The comparison is with what was loaded, and the row may have been added since. Without
        // this look it would be stored twice.
        if (FData.Exists("select 1" + rowsOfAllergy, paramsOf(allergy)))
            continue;
        FData.InsertRow("csattr", {{"loc_id", Location},
                                   {"ind_id", person.IndID},
                                   {"tbl_id", allergy.StringID},
                                   {"tbl_name", AllergyTable},
                                   {"create_ts", FTime},
                                   {"create_by", FStation.Config.UserID}});
    }
}

void TCheckInWriter::SaveAttributes(const QString& indID, TReferenceKind kind, const TItemDataList& stored,
                                    const TItemDataList& chosen)
{
    const QString rowsOfItem = " from ciattributes where hbpersonid = :hbpersonid and referenceid = :referenceid";
    // The same values serve as parameters and as the inserted row, so the keys must be column
    // names of ciattributes.
    const auto rowOf = [&](const TItemData& item) {
        return TParams{{"hbpersonid", indID}, {"referenceid", item.ID}, {"typeid", int(kind)}};
    };

    for (const TItemData& item : Without(stored, chosen))
        FData.Execute("delete" + rowsOfItem, rowOf(item));

    for (const TItemData& item : Without(chosen, stored)) {
        if (!FData.Exists("select 1" + rowsOfItem, rowOf(item)))
            FData.InsertRow("ciattributes", rowOf(item));
    }
}

void TCheckInWriter::SaveNote(const TIndividual& person)
{
    const TBadgeOptions& stored = person.StoredOptions;
    const TBadgeOptions& chosen = person.Options;
    // An unchanged note returns before a record is made for it.
    if (chosen.KioskNote == stored.KioskNote && chosen.SaveKioskNote == stored.SaveKioskNote)
        return;

    // The update below would change nothing for a person without a row.
    EnsureCheckInRecord(FData, person.IndID, person.FamID);
    // A note that isn't to be saved is stored as empty, which also removes an older saved one. The
    // visit still gets its text, since WriteSession() passes the note to InsertCheckInRecord()
    // separately.
    FData.Execute("update ciindividuals set kiosknote = :note, savekiosknote = :save where hbpersonid = :person",
                  {{"note", chosen.SaveKioskNote ? chosen.KioskNote : QString()},
                   {"save", chosen.SaveKioskNote},
                   {"person", person.IndID}});
}

void TCheckInWriter::SaveDayEvents(std::span<const TIndividual> people)
{
    // The old choice goes first, so events that were dropped don't linger. Rows for other weekdays
    // stay.
    FData.Execute("delete from ciindividualevents where hbpersonid in (:people) and eventday = :day",
                  {{"people", IDsOf(people)}, {"day", FEventDay}});
    for (const TIndividual& person : people) {
        for (const TItemData& event : person.EventIDList)
            FData.InsertRow("ciindividualevents",
                            {{"hbpersonid", person.IndID}, {"eventid", event.ID}, {"eventday", FEventDay}});
    }
}

void TCheckInWriter::InsertCheckInEvent(const TIndividual& person, int eventID)
{
    // The room is chosen per person and event, so a person with two events gets two choices, and
    // the alerts of both are added up.
    const TRoomChoice room = FStation.Rooms.CheckRoomCapacity(FEventDay, eventID);
    FAlertCount += room.AlertsQueued;

    InsertAttendance(person, eventID);
    FData.InsertRow("cicheckinevents", {{"hbpersonid", person.IndID},
                                        {"eventid", eventID},
                                        {"roomid", room.RoomID},
                                        {"checkinsessionid", Session().SessionID}});
}

void TCheckInWriter::InsertAttendance(const TIndividual& person, int eventID)
{
    const TEventInfo* event = FStation.Events.GetEventData(eventID);
    // An unknown event stops the whole check-in: the exception passes the caller's commit, and
    // nobody in the family is checked in.
    if (!event)
        throw EError(QObject::tr("Event %1 is not among today's events.").arg(eventID));

    // Attendance is recorded under the event's HBEventID, whereas cicheckinevents holds the
    // eventID that was passed in.
    FData.InsertRow("csattend", {{"loc_id", Location},
                                 {"ind_id", person.IndID},
                                 {"attd_dt", FTime},
                                 {"class_id", event->HBEventID},
                                 {"attd_type", event->EventType},
                                 {"create_ts", FTime},
                                 {"create_by", FStation.Config.UserID}});
}

void TCheckInWriter::InsertCheckInRecord(const TIndividual& person, const QString& authorizedID, const QString& note)
{
    const TSessionCodes& session = Session();
    FData.InsertRow("cicheckin", {{"hbfamilyid", person.FamID},
                                  {"hbpersonid", person.IndID},
                                  {"securitycode", session.SecurityCode},
                                  {"authorizedid", authorizedID},
                                  {"authlevel", 0},
                                  {"checkedin", FTime},
                                  {"checkinsessionid", session.SessionID},
                                  {"checkedinby", FStation.Config.UserID},
                                  {"kioskname", FStation.Config.WorkStationName},
                                  {"kiosknote", note}});
}

// Rows must take their codes from here and not from FCodes, which is empty until the first call.
// If drawing the codes throws, FCodes stays empty. When nobody arrives, no code is drawn at all.
const TSessionCodes& TCheckInWriter::Session()
{
    if (FCodes.SessionID.isEmpty())
        FCodes = GenerateSessionSecurityCodes(FData, FDrawCode);
    return FCodes;
}

} // namespace harbane::checkin

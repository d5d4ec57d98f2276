/*
 * Fills a list of people, in place, with what check-in needs to know about them: allergies, needs,
 * items, notes, today's tick and events, and open check-ins. Each kind of detail takes one query
 * for the whole list, and ForEachRow hands every returned row to the person it names.
 * LoadIndividualDetails runs all the readers and then copies the options as the baseline for later
 * comparison, while MarkCheckedIn runs only the last reader.
 */
#include "checkin/people/ciIndividualDetails.h"

#include "checkin/people/ciIndividualSystem.h"
#include "checkin/people/lists/ciReferenceLists.h"
#include "common/system/VXClock.h"
#include "common/text/VXStrings.h"

namespace harbane::checkin {
namespace {

/// Reads one kind of detail at a time, for all the people at once.
class TDetailReader
{
public:
    // The span refers to the caller's people and does not copy them, so their container must not
    // be resized or destroyed while the reader is in use.
    TDetailReader(TVXData& data, std::span<TIndividual> people) : FData(data), FPeople(people) {}

    void GetAllergyList()
    {
        // The same list of table names limits both sides of the join, because a tbl_id alone does
        // not say which table it belongs to.
        ForEachRow("select a.ind_id as person, r.rec_id, r.tbl_id, r.descs"
                   " from csattr a join csreftbl r on r.tbl_id = a.tbl_id"
                   " where a.ind_id in (:people) and a.tbl_name in (:names) and r.tbl_name in (:names)"
                   " order by r.descs",
                   {{"names", AllergyTableSpellings}}, [](TIndividual& person, const TRecord& row) {
                       const TItemData allergy{row.FieldAsInteger("rec_id"), row.FieldAsString("tbl_id"),
                                               row.FieldAsString("descs")};
                       SetItemChosen(person.Options.AllergyIDList, allergy, true);
                   });
    }

    void GetAttributes()
    {
        ForEachRow("select a.hbpersonid as person, r.rec_id, r.typeid, r.description"
                   " from ciattributes a join cireference r on r.rec_id = a.referenceid"
                   " where a.hbpersonid in (:people) order by r.description",
                   {}, [](TIndividual& person, const TRecord& row) {
                       const TItemData item{.ID = row.FieldAsInteger("rec_id"),
                                            .Description = row.FieldAsString("description")};
                       const auto kind = TReferenceKind(row.FieldAsInteger("typeid"));
                       // One query brings both kinds, and the type of the reference decides the
                       // list. Rows of other kinds are ignored.
                       if (kind == TReferenceKind::SpecialNeed)
                           SetItemChosen(person.Options.NeedsIDList, item, true);
                       else if (kind == TReferenceKind::DropOffItem)
                           SetItemChosen(person.Options.ItemsIDList, item, true);
                   });
    }

    void GetNotesAndTick(int eventDay)
    {
        // The weekday picks the column, which has to be part of the statement's text: on a
        // Wednesday checked3 is read under the alias "checked". People without a row keep the
        // values they came with.
        ForEachRow("select hbpersonid as person, kiosknote, savekiosknote, " + CheckedColumn(eventDay)
                       + " as checked from ciindividuals where hbpersonid in (:people)",
                   {}, [](TIndividual& person, const TRecord& row) {
                       person.Options.KioskNote = row.FieldAsString("kiosknote");
                       person.Options.SaveKioskNote = row.FieldAsBoolean("savekiosknote");
                       person.Checked = row.FieldAsBoolean("checked");
                   });
    }

    void GetDefaultEvents(int eventDay, const TStationEvents& events)
    {
        ForEachRow("select hbpersonid as person, eventid from ciindividualevents"
                   " where hbpersonid in (:people) and eventday = :day order by rec_id",
                   {{"day", eventDay}}, [&](TIndividual& person, const TRecord& row) {
                       // An event that the station does not report as active is left out, even
                       // though it is stored as a default for the day.
                       if (const auto event = events.ActiveEventItem(row.FieldAsInteger("eventid")))
                           SetItemChosen(person.EventIDList, *event, true);
                   });
    }

    // A row in cicheckin is itself the sign of an open check-in. The flag is only ever set here,
    // so a person without a row keeps the value already held.
    void GetOpenCheckIns()
    {
        ForEachRow("select hbpersonid as person from cicheckin where hbpersonid in (:people)", {},
                   [](TIndividual& person, const TRecord&) { person.CheckedIn = true; });
    }

private:
    /// The statement selects by ":people", and names in its column "person" whom each row is about.
    void ForEachRow(const QString& sql, TParams params, const std::function<void(TIndividual&, const TRecord&)>& apply)
    {
        // The parameters arrive by value, so adding the ids does not alter the caller's list.
        params.push_back({"people", IDsOf(FPeople)});
        for (const TRecord& row : FData.Query(sql, params)) {
            if (TIndividual* person = FindIndividual(FPeople, row.FieldAsString("person")))
                apply(*person, row);
        }
    }

    TVXData& FData;
    std::span<TIndividual> FPeople;
};

} // namespace

// Ids are compared without outer blanks or case, so differently padded or typed ids still meet.
// The result points into the caller's storage, and is null when nobody matches. If an id occurs
// twice, the first person is returned, so details from ForEachRow go to that one alone.
TIndividual* FindIndividual(std::span<TIndividual> people, const QString& indID)
{
    const QString wanted = Trim(indID);
    const auto found =
        std::ranges::find_if(people, [&](const TIndividual& person) { return SameText(Trim(person.IndID), wanted); });
    return found != people.end() ? &*found : nullptr;
}

void MarkCheckedIn(TVXData& data, std::span<TIndividual> people)
{
    TDetailReader(data, people).GetOpenCheckIns();
}

void LoadIndividualDetails(TVXData& data, const TStationEvents& events, std::span<TIndividual> people)
{
    if (people.empty())
        return;

    // The day is taken once, so the tick and the default events belong to the same weekday even if
    // midnight passes between the queries.
    const int eventDay = EventDay(Today());
    TDetailReader reader(data, people);
    reader.GetAllergyList();
    reader.GetAttributes();
    reader.GetNotesAndTick(eventDay);
    reader.GetDefaultEvents(eventDay, events);
    reader.GetOpenCheckIns();

    // The copy has to come after the readers that fill Options. Taken earlier, it would lack
    // loaded entries, and these would then look like changes made on the screen.
    for (TIndividual& person : people)
        person.StoredOptions = person.Options;
}

} // namespace harbane::checkin

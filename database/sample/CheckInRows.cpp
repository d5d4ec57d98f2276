/*
 * Writes the rows that check-in keeps about people: kiosk settings and event choices, care needs,
 * and who may collect whom. Each function walks the families in order and feeds its row writers,
 * calling Finish on each after the last Add. The people numbered 3 to 5 get fixed rows that can be
 * relied on in every sample that reaches them, and later people get theirs by chance. The order of
 * the throws is part of the result, so a throw added or moved changes the rows after it.
 */
#include "database/sample/Dice.h"
#include "database/sample/RowWriter.h"
#include "database/sample/Topics.h"

namespace harbane::sample {
namespace {

// The people of the opening families whose rows are not left to chance.
constexpr int Zoe = 3;
constexpr int Liam = 4;
constexpr int Maeve = 5;

QString KioskNote(const TPerson& person, TDice& dice)
{
    static const QStringList notes{"Naps at about 10:30.", "Shy at first, but loves to draw.",
                                   "Please text if there are tears for more than ten minutes.",
                                   "Has a snack in the bag."};
    if (person.Number == Maeve)
        return notes.first();
    // The dice are thrown only when both other tests hold, so older people use up no throw.
    return person.Number > Maeve && person.Age <= 5 && dice.Percent(15) ? dice.Pick(notes) : "";
}

/// The first choice for the person named, and a random one for some of the later people.
template <typename TList>
std::optional<typename TList::value_type> Sometimes(const TPerson& person, int always, int chance, const TList& choices,
                                                    TDice& dice)
{
    // The named person takes the first choice without a throw. The others up to number 5 get
    // nothing: with 3 named, 4 and 5 fall through to nullopt.
    if (person.Number == always)
        return choices.front();
    if (person.Number > Maeve && dice.Percent(chance))
        return dice.Pick(choices);
    return std::nullopt;
}

} // namespace

void WriteKioskSettings(TVXData& data, const TChurch& church, const TFamilies& families)
{
    TRowWriter settings(data, "ciindividuals",
                        "hbpersonid, hbfamilyid, passcode, passcodecnt, keyfobcode, kiosknote, savekiosknote, helper, "
                        "checked0, checked1, checked2, checked3, checked4, checked5, checked6");
    TRowWriter events(data, "ciindividualevents", "hbpersonid, eventid, eventday");
    TDice dice(4);
    for (const TFamily& family : families) {
        for (const TPerson& person : family.Members) {
            // Inactive people are skipped before any throw.
            if (!person.IsActive())
                continue;
            const QString id = person.ID();
            const bool ticked = person.IsYoungChild();
            const bool parent = person.IsParent();
            // Heads of families 1, 4, 7 and so on get a fob.
            const bool hasFob = person.Relation == TRelation::Head && family.Number % 3 == 1;
            const QString note = KioskNote(person, dice);
            // Only parents have a pass code; for others it is null with a count of 0. Among
            // parents, the people numbered 2, 27, 52 and so on are helpers.
            settings.Add({id, family.ID(), parent ? QVariant(PassCodeOf(person)) : QVariant(), parent ? 1 : 0,
                          hasFob ? KeyFobOf(person) : "", note, !note.isEmpty(), parent && person.Number % 25 == 2,
                          ticked, ticked, ticked, ticked, ticked, ticked, ticked});

            // Every active person gets one Sunday event, chosen by age.
            events.Add({id, church.SundayEvent(person.Age).ID, 0});
            // Days 1 to 6 add child care, so a young child has seven rows. Day 0 is left out,
            // because the class above already covers Sunday.
            for (int day = 1; person.IsYoungChild() && day < 7; ++day)
                events.Add({id, church.ChildCare.at(static_cast<size_t>(day)).ID, day});
        }
    }
    settings.Finish();
    events.Finish();
}

void WriteCare(TVXData& data, const TChurch& church, const TFamilies& families)
{
    TRowWriter allergies(data, "csattr", "ind_id, tbl_name, tbl_id, loc_id");
    TRowWriter attributes(data, "ciattributes", "hbpersonid, referenceid, typeid");
    TRowWriter codes(data, "ciactioncodelookup", "hbpersonid, codeid");
    TDice dice(5);
    for (const TFamily& family : families) {
        for (const TPerson& person : family.Members) {
            if (person.IsParent())
                continue;
            // Person 3 gets the first allergy; of the people after number 5 who are not parents,
            // about 15 in 100 get a random one.
            if (const auto allergy = Sometimes(person, Zoe, 15, church.Allergies, dice)) {
                allergies.Add({person.ID(), "UDF3", *allergy, "000"});
                // The first and last allergies, peanuts and tree nuts, go together. This depends
                // on the order in which WriteLists adds them.
                if (*allergy == church.Allergies.front())
                    allergies.Add({person.ID(), "UDF3", church.Allergies.back(), "000"});
            }
            // The last value, 1 here and 4 for items, is the type under which WriteLists stored
            // the reference.
            if (const auto need = Sometimes(person, Liam, 6, church.Needs, dice))
                attributes.Add({person.ID(), *need, 1});
            // Person 5 gets the first item, the diaper bag, at any age. Later people have a chance
            // of 80 percent up to age 2 and none after.
            if (const auto item = Sometimes(person, Maeve, person.Age <= 2 ? 80 : 0, church.Items, dice))
                attributes.Add({person.ID(), *item, 4});
            if (const auto code = Sometimes(person, Zoe, 6, church.ActionCodes, dice))
                codes.Add({person.ID(), *code});
        }
    }
    allergies.Finish();
    attributes.Finish();
    codes.Finish();
}

void WriteAuthorizations(TVXData& data, const TFamilies& families)
{
    TRowWriter rows(data, "ciauthorized", "authpersonid, hbpersonid, authorized");
    for (const TFamily& family : families) {
        for (const TPerson& adult : family.Members) {
            for (const TPerson& person : family.Members) {
                // Adult and person may be the same, so parents are authorized for themselves too.
                // Two active parents with three active children give ten rows.
                if (adult.IsParent() && adult.IsActive() && person.IsActive())
                    rows.Add({adult.ID(), person.ID(), 1});
            }
        }
    }

    // Now and then the head of the next family, but not the spouse, may collect the eldest young
    // child. The head of the third family on once could, and may no longer.
    constexpr size_t step = 15;
    // Takes the families at positions 0, 15, 30 and so on.
    for (size_t i = 0; i < families.size(); i += step) {
        const auto child = std::ranges::find_if(families[i].Members, &TPerson::IsYoungChild);
        // The end test must come first, since a family may have no young child.
        if (child == families[i].Members.end() || !child->IsActive())
            continue;
        // For position 15 the permission goes to the head at 16 and the withdrawn one to the head
        // at 18. The bounds tests drop either row when the sample has too few families.
        if (i + 1 < families.size() && families[i + 1].Head().IsActive())
            rows.Add({families[i + 1].Head().ID(), child->ID(), 1});
        if (i + 3 < families.size())
            rows.Add({families[i + 3].Head().ID(), child->ID(), 0});
    }
    rows.Finish();
}

} // namespace harbane::sample

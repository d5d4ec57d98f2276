/*
 * Writes the invented congregation to the database: family rows, people, portraits, Sunday classes
 * or other activities, and groups. WriteMembership runs one writer for each, and they all go over
 * the same families, whose computed ids tie the rows together. The families must therefore be
 * numbered already, and the church must hold the codes that the class rows point at. The writers
 * that need chance have their own dice with their own seed, so a change to the throws of one
 * leaves the rows of the others alone.
 */
#include "database/sample/Dice.h"
#include "database/sample/Pictures.h"
#include "database/sample/RowWriter.h"
#include "database/sample/Topics.h"

namespace harbane::sample {
namespace {

template <typename TEnum>
QString Code(TEnum value)
{
    // The enum values are the stored codes, so TStatus::Member, which is 5, becomes
    // 0000000000000005.
    return SixteenDigits(static_cast<int>(value));
}

// Code() writes these numbers to marital_cd, so they cannot be renumbered at will.
enum class TMarital { Single = 57, Married = 58, Widowed = 60 };

QString Flag(bool set)
{
    return set ? "1" : "0";
}

QString DateText(QDate date)
{
    // 9 March 2024 becomes 20240309. A family without a couple has no valid wedding date, and its
    // column stays empty.
    return date.isValid() ? QString::number(date.year() * 10'000 + date.month() * 100 + date.day()) : "";
}

QDateTime EnteredAt(const TFamily& family, QDate today)
{
    // Between 400 and 699 days ago, depending on the family: number 7 gives 407 days. No dice is
    // involved, so a family and its people get the same time.
    return {today.addDays(-400 - family.Number % 300), QTime(14, 0)};
}

const TPerson* LivingSpouse(const TFamily& family)
{
    const TPerson* spouse = family.Spouse();
    // Family rows name only the living, whereas Spouse() alone would also return someone who has
    // died.
    return spouse != nullptr && spouse->Status != TStatus::Deceased ? spouse : nullptr;
}

TMarital MaritalStatus(const TFamily& family, const TPerson& person)
{
    // Asks for any spouse, living or not, so that a widowed head is told apart from one who is
    // single. Dorothy Whitaker is widowed, while Harold, the spouse who died, keeps the code for
    // married.
    if (!person.IsParent() || family.Spouse() == nullptr)
        return TMarital::Single;
    const bool bereaved = person.Relation == TRelation::Head && LivingSpouse(family) == nullptr;
    return bereaved ? TMarital::Widowed : TMarital::Married;
}

QString Title(const TFamily& family, const TPerson& person)
{
    if (!person.Female)
        return "Mr.";
    if (!person.IsParent())
        return "Miss";
    // A deceased spouse counts here, so a widow stays "Mrs."; a mother without a spouse on record
    // is "Ms."
    return family.Spouse() != nullptr ? "Mrs." : "Ms.";
}

/// A0 is pre-school, at four, and the letters count on from there to O0, graduated.
QString Grade(int age)
{
    // A child of 7 is in D0. Below 4 and above 18 the grade is empty.
    return age >= 4 && age <= 18 ? QString(QChar(u'A' + age - 4)) + '0' : "";
}

QString Email(const TFamily& family, const TPerson& person, const char* domain = "example.org")
{
    return PlainLetters(person.FirstName) + '.' + PlainLetters(family.LastName) + QString::number(family.Number) + '@'
           + domain;
}

void WriteFamilies(TVXData& data, const TFamilies& families, QDate today)
{
    TRowWriter rows(data, "csfamily",
                    "family_id, active_ind, fam_name, mail_name, salutation, head, spouse, group_name, addr1, city, "
                    "state, zip, h_phone, email1, email2, mem_status, fam_status, loc_id, create_ts, create_by");
    for (const TFamily& family : families) {
        const TPerson& head = family.Head();
        const TPerson* spouse = LivingSpouse(family);
        const QString couple = spouse != nullptr ? head.FirstName + " & " + spouse->FirstName : head.FirstName;
        // The values follow the order of the column names above, so both must change together.
        // Note the negation: active_ind is "1" for a head who is deceased or a former member, and
        // "0" for an active one.
        rows.Add({family.ID(),
                  Flag(!head.IsActive()),
                  family.LastName + ", " + couple,
                  couple + ' ' + family.LastName,
                  couple,
                  head.FirstName,
                  spouse != nullptr ? spouse->FirstName : "",
                  family.LastName,
                  family.Street,
                  family.Town.Name,
                  "IL",
                  family.Town.Zip,
                  family.Phone,
                  Email(family, head),
                  spouse != nullptr ? Email(family, *spouse) : "",
                  Code(family.Status),
                  Code(family.Status),
                  "000",
                  EnteredAt(family, today),
                  Author});
    }
    rows.Finish();
}

void WritePeople(TVXData& data, const TFamilies& families, QDate today)
{
    TRowWriter rows(data, "csind",
                    "ind_id, family_id, relat_cd, active_ind, title, first_name, mid_name, last_name, prefername, "
                    "salutation, addr1, city, state, zip, h_phone, unl_h_phone, c_phone, email1, email2, env_no, sex, "
                    "birth_dt, wedding_dt, marital_cd, mem_status, grade, loc_id, create_ts, create_by");
    TDice dice(2);
    for (const TFamily& family : families) {
        for (const TPerson& person : family.Members) {
            // Children under 16 and the deceased get no mobile number and no e-mail address.
            const bool reachable = person.Age >= 16 && person.Status != TStatus::Deceased;
            // Thrown for everybody, even if the name turns out to equal the first name and is left
            // out below, so each person uses exactly one throw.
            const QString middleName = dice.Pick(person.Female ? FemaleNames() : MaleNames());
            const QString mobile = "(217) 555-" + QString::number(person.Number % 10'000).rightJustified(4, '0');
            const QString called = CasualName(person.FirstName);
            // As in the family rows, the order is that of the columns and active_ind is "1" for
            // the inactive. A second address goes to reachable people whose number ends in 2 or 7,
            // the envelope number to the head alone, and the wedding date to both parents.
            rows.Add({person.ID(),
                      family.ID(),
                      Code(person.Relation),
                      Flag(!person.IsActive()),
                      Title(family, person),
                      person.FirstName,
                      middleName != person.FirstName ? middleName : "",
                      family.LastName,
                      called,
                      called,
                      family.Street,
                      family.Town.Name,
                      "IL",
                      family.Town.Zip,
                      family.Phone,
                      Flag(family.PhoneUnlisted),
                      reachable ? mobile : "",
                      reachable ? Email(family, person) : "",
                      reachable && person.Number % 5 == 2 ? Email(family, person, "example.com") : "",
                      person.Relation == TRelation::Head ? family.EnvelopeNumber() : "",
                      person.Female ? "F" : "M",
                      DateText(person.Born),
                      person.IsParent() ? DateText(family.Wedding) : "",
                      Code(MaritalStatus(family, person)),
                      Code(person.Status),
                      Grade(person.Age),
                      "000",
                      EnteredAt(family, today),
                      Author});
        }
    }
    rows.Finish();
}

void WritePortraits(TVXData& data, const TFamilies& families)
{
    TRowWriter rows(data, "cspicture", "photo_id, owner_id, pict_type, udf1, loc_id, pict");
    // Lives for the whole loop, because it keeps the pictures that it has drawn and hands them out
    // again to people who look the same.
    TPortraits portraits;
    for (const TFamily& family : families) {
        if (family.Number % 4 == 0) // Not every family has been photographed.
            continue;
        // Person 1 has photo 5400000000000001, a range apart from those of the person and family
        // ids.
        for (const TPerson& person : family.Members)
            rows.Add({SixteenDigits(5400'0000'0000'0000 + person.Number), person.ID(), "jpg", "IND", "000",
                      portraits.Of(family, person)});
    }
    rows.Finish();
}

void WriteClasses(TVXData& data, const TChurch& church, const TFamilies& families)
{
    TRowWriter rows(data, "csattr", "ind_id, tbl_name, tbl_id, loc_id");
    TDice dice(3);
    for (const TFamily& family : families) {
        for (const TPerson& person : family.Members) {
            if (!person.IsActive())
                continue;
            const TEvent& sunday = church.SundayEvent(person.Age);
            // Each active person gets one row at most. Those without a Sunday class have a 20%
            // chance of an activity, and the remaining 80% a 20% chance of a small group, which is
            // 16% overall. Both lists must have entries, since Pick cannot choose from an empty
            // one.
            if (sunday.Type == "SS")
                rows.Add({person.ID(), "SUNDAYSCHL", sunday.Code, "000"});
            else if (dice.Percent(20))
                rows.Add({person.ID(), "CHACTIVITY", dice.Pick(church.Activities), "000"});
            else if (dice.Percent(20))
                rows.Add({person.ID(), "SGROUP", dice.Pick(church.SmallGroups), "000"});
        }
    }
    rows.Finish();
}

/// Fixed lists of people and of families, a private one, and one that a condition describes. Their members are `Step`
/// families apart.
void WriteGroups(TVXData& data, const TFamilies& families)
{
    struct TGroup
    {
        const char* Name;
        // A QString, so that the comparison with "I" below compares text and not pointers.
        QString Type;
        const char* Sharing;
        // With 0 the group gets no member rows, as for the one that has a condition.
        size_t Step;
        const char* Condition = "";
    };
    constexpr size_t mostMembers = 40;

    TRowWriter members(data, "csgmember", "group_id, family_id, ind_id");
    qint64 lastID = 5500'0000'0000'0000;
    for (const TGroup& group : {TGroup{"Nursery Volunteers", "I", "PUBLIC", 3},
                                TGroup{"Picnic Hosts", "F", "PUBLIC", 5}, TGroup{"Pastoral Visits", "I", "PRIVATE", 7},
                                TGroup{"Youth Over Twelve", "I", "PUBLIC", 0, "CSIND->AGE > 12"}}) {
        // Ids are counted in the order of the list above, so inserting a group anywhere but at the
        // end renumbers those after it.
        const QString id = SixteenDigits(++lastID);
        data.InsertRow("csgroup", {{"group_id", id},
                                   {"group_name", group.Name},
                                   {"group_type", group.Type},
                                   {"share_type", group.Sharing},
                                   {"condition", group.Condition},
                                   {"udf1", "1"},
                                   {"loc_id", "000"},
                                   {"create_by", Author}});
        // Step 3 takes the families at 0, 3, 6 and so on up to 117, which makes 40 members, or
        // fewer if the families run out. Type "I" lists the head of each family; otherwise ind_id
        // stays empty and the family itself is the member.
        for (size_t i = 0; group.Step > 0 && i < families.size() && i < mostMembers * group.Step; i += group.Step)
            members.Add({id, families[i].ID(), group.Type == "I" ? families[i].Head().ID() : ""});
    }
    members.Finish();
}

} // namespace

void WriteMembership(TVXData& data, const TChurch& church, const TFamilies& families, QDate today)
{
    WriteFamilies(data, families, today);
    WritePeople(data, families, today);
    WritePortraits(data, families);
    WriteClasses(data, church, families);
    WriteGroups(data, families);
}

} // namespace harbane::sample

/*
 * Turns database rows into the lines that the windows list. The loaders of people differ in their
 * queries, but ToPersonLines fills the columns for all of them, so that names and ages are made
 * alike. The two authorization loaders go through ToAuthorizedLines as well, which marks people
 * from outside the family. FillPersonAddressList runs no query: it reads a table that the caller
 * has filled.
 */
#include "checkin/people/lists/ciPersonLists.h"

#include "checkin/people/authorization/ciAuthorization.h"
#include "checkin/people/ciIndividualSystem.h"
#include "checkin/people/ciPersonNames.h"
#include "checkin/people/lists/ciRows.h"
#include "common/text/VXAges.h"

namespace harbane::checkin {
namespace {

QList<TPersonLine> ToPersonLines(const THBQuery& people, TNameStyle style)
{
    return ReadRows(people, [style](const TRecord& row) {
        return TPersonLine{.IndID = row.FieldAsString("ind_id"),
                           .FamilyID = row.FieldAsString("family_id"),
                           .Name = BuildIndividualDisplayName(row, style),
                           .Age = AgeFromYYYYMMDD(row.FieldAsString("birth_dt")),
                           .Relationship = row.FieldAsString("relationship_status"),
                           .MemberStatus = row.FieldAsString("member_status")};
    });
}

QList<TPersonLine> ToAuthorizedLines(const THBQuery& rows, const QString& familyID, bool usePreferredName)
{
    QList<TPersonLine> people = ToPersonLines(rows, {.UsePreferredName = usePreferredName, .WithSuffix = true});
    for (TPersonLine& person : people) {
        // An outsider with the relationship "Friend" becomes "Friend *". The comparison is exact,
        // so an empty familyID marks everyone who has a family.
        if (person.FamilyID != familyID)
            person.Relationship += " *";
    }
    return people;
}

} // namespace

QList<TFamilyLine> LoadFamiliesByName(TVXData& data, const QString& name)
{
    // The dialect writes the test of active_ind, so that part is joined on as SQL, while the name
    // is bound as a parameter. "Smi" becomes the pattern "Smi%"; an empty name becomes "%" and
    // lists every active family whose name is not null.
    const THBQuery rows = data.Query("select family_id, fam_name from csfamily where fam_name like :name and "
                                         + data.Dialect().IsActive("active_ind") + " order by fam_name",
                                     {{"name", name + '%'}});
    return ReadRows(rows, [](const TRecord& row) {
        return TFamilyLine{row.FieldAsString("family_id"), row.FieldAsString("fam_name")};
    });
}

QList<TPersonLine> LoadFamilyMembers(TVXData& data, const QString& familyID, bool usePreferredName)
{
    // Otherwise people whose family_id is stored empty would be listed together as one family.
    if (familyID.isEmpty())
        return {};
    // ind_id settles ties in relat_cd, so that the order is the same on every load.
    return ToPersonLines(
        data.Query(SelectIndividuals + " where family_id = :family order by relat_cd, ind_id", {{"family", familyID}}),
        {usePreferredName});
}

QList<TPersonLine> LoadAuthorizedForPerson(TVXData& data, const QString& authPersonID, const QString& familyID,
                                           bool usePreferredName)
{
    return ToAuthorizedLines(LoadAuthorizedPeople(data, authPersonID), familyID, usePreferredName);
}

std::optional<TPersonLine> LoadPersonToAuthorize(TVXData& data, const QString& indID, const QString& familyID,
                                                 bool usePreferredName)
{
    // Uses the same conversion as LoadAuthorizedForPerson, so that a person just picked looks as
    // in the loaded list, mark included.
    const QList<TPersonLine> found = ToAuthorizedLines(
        data.Query(SelectIndividuals + " where ind_id = :person", {{"person", indID}}), familyID, usePreferredName);
    return found.isEmpty() ? std::nullopt : std::optional(found.first());
}

QList<TClassActivity> LoadClassActivityCombo(TVXData& data)
{
    // CHACTIVITY sorts before SUNDAYSCHL, which puts the activities first without a separate sort
    // column.
    const THBQuery rows = data.Query("select tbl_name, tbl_id, descs from csreftbl"
                                     " where tbl_name in ('SUNDAYSCHL', 'CHACTIVITY') order by tbl_name, descs");
    return ReadRows(rows, [](const TRecord& row) {
        return TClassActivity{row.FieldAsString("tbl_name"), row.FieldAsString("tbl_id"), row.FieldAsString("descs")};
    });
}

QList<TPersonLine> LoadClassActivityMembers(TVXData& data, const TClassActivity& group, bool usePreferredName)
{
    // Code and list name must match in the same csattr row, so that an equal code in another list
    // brings nobody in. The subquery lists a person once even if the attribute is stored twice.
    return ToPersonLines(
        data.Query(SelectIndividuals
                       + " where ind_id in (select ind_id from csattr where tbl_id = :id and tbl_name = :list)"
                         " order by last_name, first_name",
                   {{"id", group.TblID}, {"list", group.TblName}}),
        {.UsePreferredName = usePreferredName, .WithSuffix = true});
}

QList<TAddressLine> FillPersonAddressList(const THBVirtualTable& people, bool usePreferredName)
{
    return ReadRows(people, [usePreferredName](const TRecord& row) {
        return TAddressLine{BuildIndividualDisplayName(row, {usePreferredName}), row.FieldAsString("addr1"),
                            BuildCityStateZip(row), row.FieldAsString("h_phone")};
    });
}

} // namespace harbane::checkin

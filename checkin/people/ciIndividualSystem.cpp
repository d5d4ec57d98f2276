/*
 * Builds the list of people for one check-in. Query rows become TIndividual records in a separate
 * batch, the batch gets its check-in details in one call, and only then does it join FPeople. The
 * authorising adult, when found, is moved to the front. The lookups give pointers into that
 * vector, so a later load or Clear() can leave them dangling.
 */
#include "checkin/people/ciIndividualSystem.h"

#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/ciDataDictionary.h"
#include "checkin/people/ciIndividualDetails.h"
#include "checkin/people/ciPersonNames.h"
#include "checkin/people/ciPictures.h"
#include "common/text/VXAges.h"
#include "common/text/VXDates.h"
#include "common/text/VXStrings.h"

namespace harbane::checkin {
namespace {

constexpr int UnlistedHomePhoneField = 45;

} // namespace

// Each subselect uses min() so that it yields one value even when the reference table repeats an
// id; a plain select could return several rows there. The text ends right after the table name, so
// a caller can append a where clause, as AddSingleIndividual does.
const QString SelectIndividuals =
    QStringLiteral("select csind.*,"
                   " (select min(descs) from csreftbl where tbl_id = csind.marital_cd) as marital_status,"
                   " (select min(descs) from csreftbl where tbl_id = csind.mem_status) as member_status,"
                   " (select min(descs) from csreftbl where tbl_id = csind.relat_cd) as relationship_status"
                   " from csind");

// NameFirst may already hold the preferred name, while NamePref keeps the stored one. NameFull is
// built with neither title nor suffix, as only the first flag of the style is set.
TIndividual_Lite ReadIndividual_Lite(const TRecord& row, bool usePreferredName)
{
    return {.IndID = row.FieldAsString("ind_id"),
            .Title = row.FieldAsString("title"),
            .NamePref = row.FieldAsString("prefername"),
            .NameFirst = GetFirstOrPreferredName(row, usePreferredName),
            .NameMid = row.FieldAsString("mid_name"),
            .NameLast = row.FieldAsString("last_name"),
            .NameSuffix = row.FieldAsString("suffix"),
            .NameSal = row.FieldAsString("salutation"),
            .NameFull = BuildIndividualDisplayName(row, {usePreferredName}),
            .Address1 = row.FieldAsString("addr1"),
            .City = row.FieldAsString("city"),
            .State = row.FieldAsString("state"),
            .Zip = row.FieldAsString("zip"),
            .PhoneHome = row.FieldAsString("h_phone"),
            .Email1 = row.FieldAsString("email1"),
            .MemberCD = row.FieldAsString("mem_status")};
}

TIndividualSystem::TIndividualSystem(TVXData& data, const TAppConfiguration& config, const TDataDictionary& dictionary,
                                     const TStationEvents& events)
    : FData(data), FConfig(config), FDictionary(dictionary), FEvents(events)
{
}

void TIndividualSystem::LoadIndividuals(const THBQuery& rows, const QString& authorizedID)
{
    // The newcomers stay out of FPeople until their details are complete. If LoadIndividualDetails
    // throws, the list is as it was before.
    std::vector<TIndividual> people;
    for (const TRecord& row : rows) {
        const QString indID = row.FieldAsString("ind_id");
        // Looks in the batch as well as in the list, because a person can come twice in the same
        // rows or be there from an earlier load.
        if (!FindIndividual(people, indID) && !FindIndividual(FPeople, indID))
            people.push_back(NewIndividual(row));
    }
    LoadIndividualDetails(FData, FEvents, people);

    std::ranges::move(people, std::back_inserter(FPeople));
    // Only the part up to the adult is rotated, so the others keep their order: A B C D with adult
    // C becomes C A B D. When the id is not found the order stays as loaded.
    if (TIndividual* adult = FindIndividual(FPeople, authorizedID))
        std::rotate(FPeople.data(), adult, adult + 1);
}

// The result tells whether the query found the person, not whether the list grew: it is also true
// for somebody who was already listed. With clearList the list is emptied first, even if the id
// then proves blank or the load throws.
bool TIndividualSystem::AddSingleIndividual(const QString& indID, bool clearList)
{
    if (clearList)
        Clear();
    if (Trim(indID).isEmpty())
        return false;

    const THBQuery rows = FData.Query(SelectIndividuals + " where csind.ind_id = :person", {{"person", indID}});
    LoadIndividuals(rows);
    return !rows.IsEmpty();
}

TIndividual* TIndividualSystem::GetIndividualRecord(int index)
{
    return index >= 0 && index < IndividualCount() ? &FPeople[index] : nullptr;
}

TIndividual* TIndividualSystem::GetIndividualRecord(const QString& indID)
{
    return FindIndividual(FPeople, indID);
}

int TIndividualSystem::GetIndexOfIndByAuthID(const QString& authID) const
{
    // 0 is also the index of the first person, so the result alone does not show that the adult
    // was found. For an empty list it is 0 too, and GetIndividualRecord(0) then gives null.
    const auto adult = std::ranges::find(FPeople, authID, &TIndividual::IndID);
    return adult != FPeople.end() ? int(adult - FPeople.begin()) : 0;
}

QByteArray TIndividualSystem::GetPicture(const QString& indID) const
{
    return LoadOwnerPicture(FData, indID);
}

TIndividual TIndividualSystem::NewIndividual(const TRecord& row) const
{
    // The shared names and address fill the base part; the rest is set below. Details that do not
    // come from the membership row are left to LoadIndividualDetails.
    TIndividual person{ReadIndividual_Lite(row, FConfig.UsePreferredName)};
    person.FamID = row.FieldAsString("family_id");
    person.Active = IsActiveFlag(row.FieldAsString("active_ind"));
    person.Name2Lines = BuildIndividualTwoLineName(row, {FConfig.UsePreferredName});
    person.Sex = row.FieldAsString("sex").left(1);
    person.Gender = GenderText(row.FieldAsString("sex"));
    person.BirthDate = ClearEmptyDateMask(row.FieldAsString("birth_dt"));
    person.WeddingDate = ClearEmptyDateMask(row.FieldAsString("wedding_dt"));
    person.Age = AgeFromYYYYMMDD(row.FieldAsString("birth_dt"));
    person.Email2 = row.FieldAsString("email2");
    person.Email3 = row.FieldAsString("email3");
    person.EnvNum = row.FieldAsString("env_no");
    person.MemberStatus = row.FieldAsString("member_status");
    person.MaritalCD = row.FieldAsString("marital_cd");
    person.MaritalStatus = row.FieldAsString("marital_status");
    person.RelationCD = row.FieldAsString("relat_cd");
    person.RelationStatus = row.FieldAsString("relationship_status");
    person.Relation = RelationCodeToType(person.RelationCD);

    // The column's name comes from the dictionary, so the row may not have it. HasField is asked
    // before the value is read, and a missing column counts as not unlisted.
    const QString unlistedColumn = FDictionary.GetDBFieldName(UnlistedHomePhoneField);
    person.PHomeUnlisted = row.HasField(unlistedColumn) && TextToBool(row.FieldAsString(unlistedColumn));
    return person;
}

} // namespace harbane::checkin

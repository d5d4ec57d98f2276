/*
 * Builds a family's salutation, directory name and mail name from its head and spouse and queues
 * them for csfamily. LoadCouple reads the two people, BuildFamilyNames composes the texts without
 * touching the database, and QueueFamilyNames writes them with a history row for each name. A
 * caller may fill in a TCouple itself for somebody who is not stored yet.
 */
#include "checkin/people/profile/save/ciFamilyNames.h"

#include "checkin/people/ciIndividualSystem.h"
#include "checkin/people/ciMembershipSettings.h"
#include "checkin/people/profile/save/ciStatementQueue.h"
#include "common/text/VXStrings.h"

namespace harbane::checkin {
namespace {

const QString DeceasedStatusCode = QStringLiteral("0000000000000007");

TIndividual_Lite LoadMember(TVXData& data, const QString& familyID, const QString& relatCd)
{
    // Should a family have two members with the same relation, the order by ind_id makes every
    // call pick the same one.
    const auto row = data.QueryRow("select * from csind where family_id = :family and relat_cd = :relation"
                                   " order by ind_id limit 1",
                                   {{"family", familyID}, {"relation", relatCd}});
    if (!row)
        return {};
    TIndividual_Lite member = ReadIndividual_Lite(*row, false);
    // The preferred name replaces the first name here, so all the code below can use NameFirst
    // alone.
    if (!Trim(member.NamePref).isEmpty())
        member.NameFirst = member.NamePref;
    return member;
}

// Both a missing member, whose names are empty, and a deceased one are left out of the greeting.
bool IsAddressed(const TIndividual_Lite& person)
{
    return !person.NameFirst.isEmpty() && person.MemberCD != DeceasedStatusCode;
}

// For Tom and Ann Lee with " & " as the connector this gives "Tom & Ann Lee", so the connector
// must bring its own spaces. If just the spouse is addressed it gives "Ann Lee". Stray spaces from
// empty parts are trimmed by BuildFamilyNames.
QString CasualMailName(const TCouple& couple, const QString& connector)
{
    const auto& [head, spouse] = couple;
    if (!IsAddressed(head))
        return (IsAddressed(spouse) ? spouse.NameFirst : QString()) + ' ' + spouse.NameLast;
    if (!IsAddressed(spouse))
        return head.NameFirst + ' ' + head.NameLast;
    return head.NameFirst + connector + spouse.NameFirst + ' ' + head.NameLast;
}

QString FormalMailName(const TCouple& couple)
{
    const auto& [head, spouse] = couple;
    if (head.NameFirst.isEmpty())
        return spouse.Title + ' ' + spouse.NameFirst + ' ' + spouse.NameLast;

    // The titles are joined only when both exist and there is a spouse: "Mr. & Mrs. Tom Lee", but
    // "Mr. Tom Lee" when the spouse has no title.
    const bool bothTitled = !spouse.NameFirst.isEmpty() && !head.Title.isEmpty() && !spouse.Title.isEmpty();
    return (bothTitled ? head.Title + " & " + spouse.Title : head.Title) + ' ' + head.NameFirst + ' ' + head.NameLast;
}

} // namespace

TCouple LoadCouple(TVXData& data, const QString& familyID)
{
    return {LoadMember(data, familyID, HeadRelationCode), LoadMember(data, familyID, SpouseRelationCode)};
}

TFamilyNames BuildFamilyNames(const TCouple& couple, const THBSettings& settings)
{
    const auto& [head, spouse] = couple;
    const TIndividual_Lite& first = IsAddressed(head) ? head : spouse;

    QString salutation = first.NameFirst;
    if (IsAddressed(head) && IsAddressed(spouse))
        salutation += settings.NameConnector + spouse.NameFirst;
    const QString directoryName = first.NameLast + ", " + salutation;

    // With no names at all the directory name is ", ", which trims to a lone comma and is turned
    // into an empty text. QueueFamilyNames relies on that to keep the stored name.
    return {.Salutation = salutation,
            .DirectoryName = Trim(directoryName) == "," ? QString() : directoryName,
            .MailName =
                Trim(settings.UseCasualName ? CasualMailName(couple, settings.NameConnector) : FormalMailName(couple))};
}

void QueueFamilyNames(TStatementQueue& queue, const QString& familyID, const TCouple& couple,
                      const THBSettings& settings, bool withSalutation)
{
    const TParams family{{"family_id", familyID}};
    // Read before anything is changed, to give the history its old values. A family that is only
    // queued so far has no row, and its old values are empty.
    const auto stored = queue.Data().QueryRow(
        "select salutation, fam_name, mail_name from csfamily where family_id = :family_id", family);

    const auto& [head, spouse] = couple;
    // These three columns follow the couple whatever withSalutation says, and get no history row.
    // The group name falls back to the spouse's last name when the head has none.
    TParams columns{{"head", head.NameFirst},
                    {"group_name", head.NameLast.isEmpty() ? spouse.NameLast : head.NameLast},
                    {"spouse", spouse.NameFirst}};
    // Adds the column and its history row together, so that a name cannot be queued without a
    // trace of the change.
    const auto rename = [&](const QString& column, const QString& fieldID, const QString& what, const QString& name) {
        columns.push_back({column, name});
        queue.AddHistoryRow({.Action = "Insert",
                             .TargetID = familyID,
                             .Table = "CSFAMILY",
                             .FieldID = fieldID,
                             .OldValue = stored ? stored->FieldAsString(column) : QString(),
                             .NewValue = name,
                             .Description = what + " was changed to " + name});
    };

    const TFamilyNames names = BuildFamilyNames(couple, settings);
    if (withSalutation)
        rename("salutation", "00068", "Salutation", names.Salutation);
    if (withSalutation && !names.DirectoryName.isEmpty())
        rename("fam_name", "00067", "Directory Name", names.DirectoryName);
    rename("mail_name", "00069", "Mail Name", names.MailName);
    queue.Update("csfamily", family, columns);
}

} // namespace harbane::checkin

/*
 * Turns the Check-In part of a profile save into statements on a TStatementQueue that the caller
 * runs. QueueCheckInChanges handles the codes and the note first, since they can be refused, and
 * then the lists. Lists held as a TSetChange are changed row by row, so that other stations'
 * entries survive; optional lists are replaced as a whole. The person's row of ciindividuals must
 * exist or be queued beforehand, because the codes are written with an update.
 */
#include "checkin/people/profile/save/ciCheckInSave.h"

#include "checkin/people/ciCheckInRecord.h"
#include "checkin/people/lists/ciReferenceLists.h"
#include "checkin/people/profile/save/ciProfileSave.h"
#include "checkin/people/profile/save/ciStatementQueue.h"
#include "common/text/VXStrings.h"

namespace harbane::checkin {
namespace {

// A code without an owner is free, and one that the person already has may be saved again.
bool IsAnothers(TVXData& data, TCodeKind kind, const QString& code, const QString& indID)
{
    const QString owner = FindCodeOwner(data, kind, code);
    return !owner.isEmpty() && !SameText(owner, indID);
}

void QueueCodesAndNote(TStatementQueue& queue, const QString& familyID, const QString& indID,
                       const TCheckInChanges& changes)
{
    // The family's ID is written every time, so the update below has a column to set even when
    // neither a code nor the note has changed.
    TParams columns{{"hbfamilyid", familyID}};
    if (const auto& code = changes.KeyFobCode) {
        if (IsAnothers(queue.Data(), TCodeKind::KeyFob, *code, indID))
            throw ESaveFailed(KeyFobInUseText(), QObject::tr("Scan Key Fob"));
        columns.push_back({"keyfobcode", *code});
    }
    if (const auto& code = changes.PassCode) {
        if (IsAnothers(queue.Data(), TCodeKind::PassCode, *code, indID))
            throw ESaveFailed(PassCodeAssignedText(*code), QObject::tr("Enter Pass Code"));
        // An emptied pass code is stored as null, not as an empty text.
        columns.push_back({"passcode", code->isEmpty() ? QVariant() : *code});
    }
    if (changes.KioskNote)
        columns.push_back({"kiosknote", *changes.KioskNote});
    queue.Update("ciindividuals", {{"hbpersonid", indID}}, columns);
}

void QueueAllergies(TStatementQueue& queue, const QString& indID, const TSetChange<QString>& allergies)
{
    // Existing rows are matched by AllergyTableSpellings, whereas new ones are written under the
    // one name AllergyTable. Removing or looking for an allergy by AllergyTable alone could miss
    // rows stored under another spelling.
    const auto rowsOf = [&](const QString& code) {
        return TParams{{"ind_id", indID}, {"tbl_name", AllergyTableSpellings}, {"tbl_id", code}};
    };
    for (const QString& code : allergies.Removed)
        queue.Delete("csattr", rowsOf(code));
    for (const QString& code : allergies.Added) {
        // Another station may have added the same allergy since the profile was opened; the check
        // avoids a second row.
        if (!queue.Exists("csattr", rowsOf(code)))
            QueueAttribute(queue, AllergyTable, code, indID);
    }
}

// Serves both the special needs and the drop-off items, which share ciattributes. Rows are found
// by person and reference ID; the kind is written to typeid on insert but plays no part in the
// search.
void QueueCheckInAttributes(TStatementQueue& queue, const QString& indID, TReferenceKind kind,
                            const TSetChange<int>& items)
{
    for (const int id : items.Removed)
        queue.Delete("ciattributes", {{"hbpersonid", indID}, {"referenceid", id}});
    for (const int id : items.Added) {
        if (!queue.Exists("ciattributes", {{"hbpersonid", indID}, {"referenceid", id}}))
            queue.Insert("ciattributes", {{"hbpersonid", indID}, {"referenceid", id}, {"typeid", int(kind)}});
    }
}

/// No row is ever deleted: the one with a 0 is what keeps a barred adult from being authorised in bulk again.
void QueueAuthorization(TStatementQueue& queue, const QString& adultID, const QString& personID, bool authorized)
{
    const TParams pair{{"authpersonid", adultID}, {"hbpersonid", personID}};
    // The pair of adult and person identifies the row, so a repeated change flips the flag of the
    // existing row instead of adding another.
    if (queue.Exists("ciauthorized", pair))
        queue.Update("ciauthorized", pair, {{"authorized", authorized}});
    else
        queue.Insert("ciauthorized", {pair[0], pair[1], {"authorized", authorized}});
}

} // namespace

QString PassCodeAssignedText(const QString& code)
{
    return QObject::tr("The pass code \"%1\" is already assigned.\n\nEnter a new pass code.").arg(code);
}

QString KeyFobInUseText()
{
    return QObject::tr("The key fob code is in use.\n\nScan or swipe another key fob.");
}

void QueueCheckInRow(TStatementQueue& queue, const QString& indID)
{
    if (!HasCheckInRecord(queue.Data(), indID))
        queue.Insert("ciindividuals", {{"hbpersonid", indID}});
}

void QueueAttribute(TStatementQueue& queue, const QString& tblName, const QString& tblID, const QString& indID)
{
    // A row without a list name or a code would mean nothing, so blanks are dropped here and
    // callers need not filter them.
    if (tblName.isEmpty() || tblID.isEmpty())
        return;
    queue.Insert("csattr",
                 queue.Updated({{"loc_id", OwnLocation}, {"ind_id", indID}, {"tbl_id", tblID}, {"tbl_name", tblName}}));
}

void QueueCheckInChanges(TStatementQueue& queue, const QString& familyID, const QString& indID,
                         const TCheckInChanges& changes)
{
    const TParam person{"hbpersonid", indID};

    QueueCodesAndNote(queue, familyID, indID, changes);
    QueueAllergies(queue, indID, changes.Allergies);
    QueueCheckInAttributes(queue, indID, TReferenceKind::SpecialNeed, changes.Needs);
    QueueCheckInAttributes(queue, indID, TReferenceKind::DropOffItem, changes.DropOffItems);

    // No value leaves the stored codes alone, while an empty list deletes them all. A list of 3
    // and 5 gives one delete and two inserts, and the delete must be queued first or it would take
    // the new rows too.
    if (changes.ActionCodes) {
        queue.Delete("ciactioncodelookup", {person});
        for (const int codeID : *changes.ActionCodes)
            queue.Insert("ciactioncodelookup", {person, {"codeid", codeID}});
    }

    // The person being saved is the adult here, and personID is the one whom they may check in and
    // out. A removal therefore writes a 0 for that pair.
    for (const QString& personID : changes.Authorized.Removed)
        QueueAuthorization(queue, indID, personID, false);
    for (const QString& personID : changes.Authorized.Added)
        QueueAuthorization(queue, indID, personID, true);

    // Replaced as a whole, like the action codes: the same event can stand for several days, with
    // one row for each.
    if (changes.DefaultEvents) {
        queue.Delete("ciindividualevents", {person});
        for (const TDefaultEvent& event : *changes.DefaultEvents)
            queue.Insert("ciindividualevents", {person, {"eventid", event.EventID}, {"eventday", event.Day}});
    }
}

} // namespace harbane::checkin

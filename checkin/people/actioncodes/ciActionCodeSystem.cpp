/*
 * Reads and writes the action codes and their assignment to people, and keeps a copy of the codes
 * in FCodes. Lookups by id or text use that copy, so Initialize has to run before them; the Load
 * methods and CheckActionCodeID query the database. Changes to the codes themselves go through
 * ChangeCodes, which renews the copy together with the write. Changes to a person's codes go
 * straight to TryWrite, since the copy does not hold them.
 */
#include "checkin/people/actioncodes/ciActionCodeSystem.h"

#include "checkin/people/ciPersonNames.h"
#include "checkin/people/ciSaveRow.h"
#include "checkin/people/ciTryWrite.h"
#include "checkin/people/lists/ciRows.h"
#include "common/data/VXData.h"

namespace harbane::checkin {
namespace {

// Cuts longer stored texts to the limits, so the rest of the program meets at most 3 and 200
// characters.
TActionCode ReadActionCode(const TRecord& row)
{
    return {.ID = row.FieldAsInteger("rec_id"),
            .ActionCode = row.FieldAsString("code").left(TActionCodeSystem::MaxCodeLength),
            .CodeDesc = row.FieldAsString("description").left(TActionCodeSystem::MaxDescriptionLength),
            .Active = row.FieldAsBoolean("active")};
}

// The result points into `codes` and is valid only until that list is changed or replaced. For
// GetActionCodeData this means until the next Initialize, Clear or successful ChangeCodes.
const TActionCode* FindCode(const QList<TActionCode>& codes, int id)
{
    const auto found = std::ranges::find(codes, id, &TActionCode::ID);
    return found != codes.end() ? &*found : nullptr;
}

} // namespace

void TActionCodeSystem::Initialize()
{
    FCodes = LoadAll();
}

const TActionCode* TActionCodeSystem::GetActionCodeData(int id) const
{
    return FindCode(FCodes, id);
}

QString TActionCodeSystem::GetDescription(int id) const
{
    const TActionCode* code = GetActionCodeData(id);
    return code ? code->CodeDesc : QString();
}

bool TActionCodeSystem::IsActionCodeUsed(const QString& code, int exceptID) const
{
    // Compares case too, so "ab" does not clash with "AB". When code 7 is edited, its own entry is
    // passed over, and it may keep its text.
    return std::ranges::any_of(
        FCodes, [&](const TActionCode& other) { return other.ID != exceptID && other.ActionCode == code; });
}

bool TActionCodeSystem::CheckActionCodeID(int id) const
{
    return FData.Exists("select 1 from ciactioncodes where rec_id = :id", {{"id", id}});
}

bool TActionCodeSystem::InsertUpdateActionCode(const TActionCode& code)
{
    return ChangeCodes([&] {
        // An id that is no longer stored is turned into 0, so a code which was deleted while it
        // was being edited is inserted as a new one.
        SaveRow(FData, "ciactioncodes", CheckActionCodeID(code.ID) ? code.ID : 0,
                {{"active", code.Active}, {"code", code.ActionCode}, {"description", code.CodeDesc}});
    });
}

bool TActionCodeSystem::DeleteActionCode(int id)
{
    return ChangeCodes([&] {
        // The assignments go first, so that no row is left naming a code that is gone.
        FData.Execute("delete from ciactioncodelookup where codeid = :id", {{"id", id}});
        FData.Execute("delete from ciactioncodes where rec_id = :id", {{"id", id}});
    });
}

QList<TPersonLine> TActionCodeSystem::LoadIndividualsWithActionCodes(bool usePreferredName) const
{
    // The subselect gives a person with three codes one line, where a plain join would give three.
    const THBQuery rows = FData.Query("select ind_id, family_id, first_name, prefername, last_name, suffix from csind"
                                      " where ind_id in (select l.hbpersonid from ciactioncodelookup l"
                                      " join ciactioncodes c on c.rec_id = l.codeid)"
                                      " order by last_name, first_name");
    const TNameStyle style{.UsePreferredName = usePreferredName, .WithSuffix = true};
    return ReadRows(rows, [style](const TRecord& row) {
        return TPersonLine{row.FieldAsString("ind_id"), row.FieldAsString("family_id"),
                           BuildIndividualDisplayName(row, style)};
    });
}

QList<TActionCode> TActionCodeSystem::LoadIndividualActionCodes(const QString& indID) const
{
    return ReadRows(FData.Query("select c.* from ciactioncodelookup l join ciactioncodes c on c.rec_id = l.codeid"
                                " where l.hbpersonid = :person order by l.rec_id",
                                {{"person", indID}}),
                    ReadActionCode);
}

QList<TActionCode> TActionCodeSystem::LoadAvailableActionCodes(const QList<TActionCode>& selected) const
{
    // Read from the database, not from FCodes. Codes are matched by id alone, so a selected code
    // is left out even if its text has changed since.
    QList<TActionCode> codes = LoadAll();
    codes.removeIf([&](const TActionCode& code) { return FindCode(selected, code.ID) != nullptr; });
    return codes;
}

bool TActionCodeSystem::SaveIndividualsActionCodes(const QString& indID, const QList<int>& codeIDs)
{
    return TryWrite(FData, [&] {
        // Delete and inserts form one write, so a failed insert does not cost the person the old
        // codes. The rows are inserted in the order of codeIDs, which LoadIndividualActionCodes
        // relies on when it sorts by rec_id. The caller keeps to MaxCodesPerPerson.
        FData.Execute("delete from ciactioncodelookup where hbpersonid = :person", {{"person", indID}});
        for (const int codeID : codeIDs)
            FData.InsertRow("ciactioncodelookup", {{"hbpersonid", indID}, {"codeid", codeID}});
    });
}

bool TActionCodeSystem::DeleteIndividualsActionCodes(const QString& indID)
{
    // With no ids to insert, only the delete remains.
    return SaveIndividualsActionCodes(indID, {});
}

QList<TActionCode> TActionCodeSystem::LoadAll() const
{
    return ReadRows(FData.Query("select * from ciactioncodes order by rec_id"), ReadActionCode);
}

/// The list is read again before the commit, so that a change which has been stored is never reported as failed.
bool TActionCodeSystem::ChangeCodes(const std::function<void()>& change)
{
    QList<TActionCode> changed;
    const bool stored = TryWrite(FData, [&] {
        change();
        changed = LoadAll();
    });
    // After a failed write the old copy stays, as it still matches what is stored.
    if (stored)
        FCodes = std::move(changed);
    return stored;
}

} // namespace harbane::checkin

/*
 * Reads and changes the entries of two tables of lists. Those in csreftbl belong to a list by name
 * and are known by a text code, while those in cireference have a numeric typeid and row id. The
 * loaders turn rows into small structs, in the order set by the query. Both deletions look for
 * people who have the entry and remove it within one write transaction, or answer InUse and change
 * nothing.
 */
#include "checkin/people/lists/ciReferenceLists.h"

#include "checkin/people/ciTryWrite.h"
#include "checkin/people/lists/ciRows.h"
#include "common/data/VXData.h"
#include "common/system/VXClock.h"
#include "common/text/VXIdentifiers.h"
#include "common/text/VXStrings.h"

namespace harbane::checkin {
namespace {

QStringList SpellingsOf(const QString& tblName)
{
    // "Udf3" gives both spellings, "UDF3" and "udf3"; "WORSHIP" gives itself alone.
    return SameText(tblName, AllergyTable) ? AllergyTableSpellings : QStringList{tblName};
}

QList<TReferenceItem> ToReferenceItems(const THBQuery& rows)
{
    return ReadRows(rows, [](const TRecord& row) {
        return TReferenceItem{row.FieldAsInteger("rec_id"), row.FieldAsString("description"),
                              row.FieldAsBoolean("checked")};
    });
}

} // namespace

QList<TRefTableEntry> LoadRefTableListBox(TVXData& data, const QString& tblName)
{
    const THBQuery rows = data.Query("select tbl_id, descs from csreftbl where tbl_name in (:names) order by descs",
                                     {{"names", SpellingsOf(tblName)}});
    return ReadRows(rows, [](const TRecord& row) {
        return TRefTableEntry{row.FieldAsString("tbl_id"), row.FieldAsString("descs")};
    });
}

QString LookupReferenceDescription(TVXData& data, const QString& tblName, const QString& tblID)
{
    if (tblID.isEmpty())
        return {};
    // List names are compared here rather than in SQL, so that case does not matter whatever the
    // database does. Several lists may hold the same code; without a list's name the first row to
    // arrive decides.
    for (const TRecord& row : data.Query("select tbl_name, descs from csreftbl where tbl_id = :id", {{"id", tblID}})) {
        if (tblName.isEmpty() || SameText(row.FieldAsString("tbl_name"), tblName))
            return row.FieldAsString("descs");
    }
    return {};
}

std::optional<QString> InsertAllergyItem(TVXData& data, const QString& description, const QString& userID)
{
    // The code is made here, not by the database, so it can be handed back as soon as the row is
    // stored. When the write fails it is dropped and the caller gets nothing.
    const QString tblID = NewTimeStampID();
    const bool stored = TryWrite(data, [&] {
        data.InsertRow("csreftbl", {{"loc_id", "000"},
                                    {"tbl_name", AllergyTable},
                                    {"tbl_id", tblID},
                                    {"descs", description},
                                    {"system_ind", "0"},
                                    {"create_ts", Now()},
                                    {"create_by", userID}});
    });
    return stored ? std::optional(tblID) : std::nullopt;
}

void UpdateAllergyItem(TVXData& data, const QString& tblID, const QString& description, const QString& userID)
{
    // Goes by the code alone, not by the list's name, which is why TValueList::Rename can use it
    // for other lists too.
    data.Execute("update csreftbl set descs = :descs, update_ts = :now, update_by = :user where tbl_id = :id",
                 {{"descs", description}, {"now", Now()}, {"user", userID}, {"id", tblID}});
}

bool IsAllergyItemInUse(TVXData& data, const QString& tblID)
{
    return data.Exists("select 1 from csattr where tbl_id = :id limit 1", {{"id", tblID}});
}

TDeleteItemResult DeleteAllergyItem(TVXData& data, const QString& tblName, const QString& tblID)
{
    // Opened before the check, so that check and deletion belong to one transaction. Leaving early
    // skips Commit, but nothing has been written by then.
    TWriteTransaction transaction(data);
    if (IsAllergyItemInUse(data, tblID))
        return TDeleteItemResult::InUse;

    data.Execute("delete from csreftbl where tbl_name in (:names) and tbl_id = :id",
                 {{"names", SpellingsOf(tblName)}, {"id", tblID}});
    transaction.Commit();
    return TDeleteItemResult::Deleted;
}

QList<TReferenceItem> LoadReferenceItemsByKind(TVXData& data, TReferenceKind kind)
{
    return ToReferenceItems(
        data.Query("select rec_id, description, checked from cireference where typeid = :kind order by description",
                   {{"kind", int(kind)}}));
}

QList<TReferenceItem> LoadPersonReferenceItems(TVXData& data, const QString& indID, TReferenceKind kind)
{
    // The kind is a column of cireference, so the join is needed to filter by it as well as to get
    // the text. An attribute whose entry is gone drops out. The order is that of the person's
    // attribute rows, not of the texts.
    return ToReferenceItems(data.Query("select r.rec_id, r.description, r.checked from ciattributes a"
                                       " join cireference r on r.rec_id = a.referenceid"
                                       " where a.hbpersonid = :person and r.typeid = :kind order by a.id",
                                       {{"person", indID}, {"kind", int(kind)}}));
}

int InsertReferenceItem(TVXData& data, TReferenceKind kind, const QString& description, bool checked)
{
    return data.InsertRow("cireference", {{"typeid", int(kind)}, {"description", description}, {"checked", checked}});
}

void UpdateReferenceItem(TVXData& data, int id, const QString& description, bool checked)
{
    data.Execute("update cireference set description = :description, checked = :checked where rec_id = :id",
                 {{"description", description}, {"checked", checked}, {"id", id}});
}

bool IsReferenceItemInUse(TVXData& data, int id)
{
    return data.Exists("select 1 from ciattributes where referenceid = :id limit 1", {{"id", id}});
}

TDeleteItemResult DeleteReferenceItem(TVXData& data, int id)
{
    TWriteTransaction transaction(data);
    // ciattributes refers to the entry by its id. Deleting one that is still referred to would
    // make it disappear from LoadPersonReferenceItems.
    if (IsReferenceItemInUse(data, id))
        return TDeleteItemResult::InUse;

    data.Execute("delete from cireference where rec_id = :id", {{"id", id}});
    transaction.Commit();
    return TDeleteItemResult::Deleted;
}

} // namespace harbane::checkin

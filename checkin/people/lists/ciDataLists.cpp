/*
 * Fills three lists from two tables and serves lookups from memory: allergies come from csreftbl,
 * the other two from cireference. The lookups never query, so they find nothing until Initialize
 * has run. Initialize replaces the lists, so a pointer got from ItemAt must not be kept across it.
 */
#include "checkin/people/lists/ciDataLists.h"

#include "checkin/people/lists/ciReferenceLists.h"
#include "checkin/people/lists/ciRows.h"
#include "common/data/VXData.h"

namespace harbane::checkin {
namespace {

TItemDataList LoadAllergies(TVXData& data)
{
    const THBQuery rows =
        data.Query("select rec_id, tbl_id, descs from csreftbl where tbl_name in (:names) order by descs",
                   {{"names", AllergyTableSpellings}});
    return ReadRows(rows, [](const TRecord& row) {
        return TItemData{row.FieldAsInteger("rec_id"), row.FieldAsString("tbl_id"), row.FieldAsString("descs")};
    });
}

TItemDataList LoadItems(TVXData& data, TReferenceKind kind)
{
    TItemDataList items;
    for (const TReferenceItem& item : LoadReferenceItemsByKind(data, kind))
        items.append({.ID = item.ID, .Description = item.Description});
    return items;
}

} // namespace

void TDataLists::Initialize(TVXData& data)
{
    ListAllergies = LoadAllergies(data);
    ListSpecialNeeds = LoadItems(data, TReferenceKind::SpecialNeed);
    ListDropOffItems = LoadItems(data, TReferenceKind::DropOffItem);
}

std::optional<QString> TDataLists::DescriptionOf(const TItemDataList& items, int id)
{
    const TItemData* item = FindItem(items, id);
    // The text is copied, so unlike the pointer of ItemAt it outlives a reload.
    return item ? std::optional(item->Description) : std::nullopt;
}

const TItemData* TDataLists::ItemAt(const TItemDataList& items, int index)
{
    // With three items, 0 to 2 give an address inside the list, while -1 and 3 give null.
    return index >= 0 && index < items.size() ? &items[index] : nullptr;
}

} // namespace harbane::checkin

#pragma once

#include "checkin/people/ciItemData.h"

#include <optional>

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

/// The allergies, special needs and drop-off items that the check-in screens offer, each list by description.
class TDataLists
{
public:
    /// Loads all three again.
    void Initialize(TVXData& data);

    // By id; nothing when there is no such item.

    std::optional<QString> GetAllergyItemDescription(int id) const { return DescriptionOf(ListAllergies, id); }
    std::optional<QString> GetSpecialNeedsItemDescription(int id) const { return DescriptionOf(ListSpecialNeeds, id); }
    std::optional<QString> GetDropOffItemDescription(int id) const { return DescriptionOf(ListDropOffItems, id); }

    // By position; null outside the list.

    const TItemData* GetAllergyItemFromIndex(int index) const { return ItemAt(ListAllergies, index); }
    const TItemData* GetSpecialNeedsItemFromIndex(int index) const { return ItemAt(ListSpecialNeeds, index); }
    const TItemData* GetDropOffItemFromIndex(int index) const { return ItemAt(ListDropOffItems, index); }

    TItemDataList ListAllergies;
    TItemDataList ListSpecialNeeds;
    TItemDataList ListDropOffItems;

private:
    static std::optional<QString> DescriptionOf(const TItemDataList& items, int id);
    static const TItemData* ItemAt(const TItemDataList& items, int index);
};

} // namespace harbane::checkin

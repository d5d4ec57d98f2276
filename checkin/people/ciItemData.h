#pragma once

#include <QList>
#include <QString>

#include <algorithm>

namespace harbane::checkin {

/// An allergy, a special need, a drop-off item or an event: one that is offered, or one that a person has.
struct TItemData
{
    int ID = 0;
    QString StringID; ///< an allergy's reference code
    QString Description;

    bool operator==(const TItemData&) const = default;
};

using TItemDataList = QList<TItemData>;

/// Null when the list has no item of that id.
inline const TItemData* FindItem(const TItemDataList& items, int id)
{
    const auto found = std::ranges::find(items, id, &TItemData::ID);
    return found != items.end() ? &*found : nullptr;
}

/// Adds the item unless the list has it, or takes it out.
inline void SetItemChosen(TItemDataList& items, const TItemData& item, bool chosen)
{
    if (!chosen)
        items.removeIf([id = item.ID](const TItemData& other) { return other.ID == id; });
    else if (!FindItem(items, item.ID))
        items.append(item);
}

} // namespace harbane::checkin

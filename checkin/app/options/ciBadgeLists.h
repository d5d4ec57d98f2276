#pragma once

#include "checkin/people/lists/ciReferenceLists.h"

#include <memory>

namespace harbane::checkin {

struct TBadgeListItem
{
    QString ID;
    QString Text;
    bool PrintTag = false; ///< of drop-off items only
};

/// One of the lists from which parents choose what a badge says. A change is stored at once, or throws EError.
class TBadgeList
{
public:
    static constexpr int MaxTextLength = 60;

    virtual ~TBadgeList() = default;

    virtual QList<TBadgeListItem> Load() = 0;
    /// Returns the new item's id.
    virtual QString Add(const TBadgeListItem& item) = 0;
    virtual void Update(const TBadgeListItem& item) = 0;
    virtual bool IsInUse(const TBadgeListItem& item) = 0;
    virtual TDeleteItemResult Delete(const TBadgeListItem& item) = 0;
};

/// The allergies, which the membership program shares. It records which user changed them.
std::unique_ptr<TBadgeList> AllergyList(TVXData& data, const QString& userID);
std::unique_ptr<TBadgeList> ReferenceList(TVXData& data, TReferenceKind kind);

/// Whether another of the items reads like this one, in any letter case.
bool HasDuplicate(const QList<TBadgeListItem>& items, const TBadgeListItem& item);

} // namespace harbane::checkin

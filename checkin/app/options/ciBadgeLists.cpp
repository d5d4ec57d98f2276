/*
 * Puts allergies and reference items behind the one interface TBadgeList, so that an editor need
 * not know which it has. The objects cache nothing: they pass a call on to the function for their
 * own table. The caller owns the list it gets from a factory, but the TVXData is held by reference
 * and must outlive it.
 */
#include "checkin/app/options/ciBadgeLists.h"

#include "common/system/VXErrors.h"
#include "common/text/VXStrings.h"

namespace harbane::checkin {
namespace {

// Allergies have no print tag: Load leaves it false, and Add and Update ignore it.
class TAllergyList : public TBadgeList
{
public:
    TAllergyList(TVXData& data, QString userID) : FData(data), FUserID(std::move(userID)) {}

    QList<TBadgeListItem> Load() override
    {
        QList<TBadgeListItem> items;
        for (const TRefTableEntry& entry : LoadRefTableListBox(FData, AllergyTable))
            items.append({entry.TblID, entry.Description});
        return items;
    }

    QString Add(const TBadgeListItem& item) override
    {
        // No id means that nothing was stored. The exception lets callers handle this like other
        // database errors.
        if (const auto id = InsertAllergyItem(FData, item.Text, FUserID))
            return *id;
        throw EError(QObject::tr("The allergy could not be stored."));
    }

    void Update(const TBadgeListItem& item) override { UpdateAllergyItem(FData, item.ID, item.Text, FUserID); }
    bool IsInUse(const TBadgeListItem& item) override { return IsAllergyItemInUse(FData, item.ID); }
    TDeleteItemResult Delete(const TBadgeListItem& item) override
    {
        return DeleteAllergyItem(FData, AllergyTable, item.ID);
    }

private:
    TVXData& FData;
    QString FUserID;
};

// Ids are numbers in the table and text in the interface, so 42 goes out as "42" and comes back
// through toInt. Text that is no number would become 0, so pass only ids that came from Load or
// Add.
class TReferenceList : public TBadgeList
{
public:
    TReferenceList(TVXData& data, TReferenceKind kind) : FData(data), FKind(kind) {}

    QList<TBadgeListItem> Load() override
    {
        QList<TBadgeListItem> items;
        for (const TReferenceItem& item : LoadReferenceItemsByKind(FData, FKind))
            items.append({QString::number(item.ID), item.Description, item.Checked});
        return items;
    }

    QString Add(const TBadgeListItem& item) override
    {
        return QString::number(InsertReferenceItem(FData, FKind, item.Text, item.PrintTag));
    }

    void Update(const TBadgeListItem& item) override
    {
        UpdateReferenceItem(FData, item.ID.toInt(), item.Text, item.PrintTag);
    }
    bool IsInUse(const TBadgeListItem& item) override { return IsReferenceItemInUse(FData, item.ID.toInt()); }
    TDeleteItemResult Delete(const TBadgeListItem& item) override
    {
        return DeleteReferenceItem(FData, item.ID.toInt());
    }

private:
    TVXData& FData;
    TReferenceKind FKind;
};

} // namespace

std::unique_ptr<TBadgeList> AllergyList(TVXData& data, const QString& userID)
{
    return std::make_unique<TAllergyList>(data, userID);
}

std::unique_ptr<TBadgeList> ReferenceList(TVXData& data, TReferenceKind kind)
{
    return std::make_unique<TReferenceList>(data, kind);
}

bool HasDuplicate(const QList<TBadgeListItem>& items, const TBadgeListItem& item)
{
    // Skipping the item's own ID lets "peanuts" be edited to "Peanuts". A new item has an empty ID
    // and is compared with the stored ones.
    return std::ranges::any_of(
        items, [&](const TBadgeListItem& other) { return other.ID != item.ID && SameText(other.Text, item.Text); });
}

} // namespace harbane::checkin

#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

namespace harbane::checkin {

// What the profile window hands to a save.

/// A new person's place in the family.
enum class TVisitorType { vtNone, vtHead, vtSpouse, vtSon, vtDaughter, vtOther };
enum class TFamilyEntryType { etNoEntry, etNewFamily, etAddFamilyMember };
enum class TEditMode { emNew, emEditing };

/// One dictionary field of a person. The values are those of its column: a reference code, YYYYMMDD, "1" or "0",
/// and for a flag that reads backwards "0" when its box is checked. Only the address may come as it is typed, with
/// line breaks.
struct TFieldChange
{
    int FieldID = 0;
    QString OldValue;
    QString NewValue;
};

/// All that a person now has of one of the membership records' lists, such as the Sunday school classes.
struct TListChange
{
    int FieldID = 0;
    QString KeyColumn; ///< the list's name
    QStringList Codes;
};

/// What the user put on a list and took off it. Whatever another station did to the list meanwhile is left alone.
template <class TKey>
struct TSetChange
{
    static TSetChange Between(const QList<TKey>& before, const QList<TKey>& after)
    {
        return {.Added = Without(after, before), .Removed = Without(before, after)};
    }

    static QList<TKey> Without(const QList<TKey>& keys, const QList<TKey>& others)
    {
        QList<TKey> rest;
        for (const TKey& key : keys) {
            if (!others.contains(key) && !rest.contains(key))
                rest.append(key);
        }
        return rest;
    }

    bool operator==(const TSetChange&) const = default;

    QList<TKey> Added;
    QList<TKey> Removed;
};

struct TDefaultEvent
{
    int EventID = 0;
    int Day = 0; ///< 0 is Sunday

    bool operator==(const TDefaultEvent&) const = default;
};

/// Changes to what Check-In knows of a person. What has no value stays as it is stored.
struct TCheckInChanges
{
    std::optional<QString> KeyFobCode;
    std::optional<QString> PassCode;
    std::optional<QString> KioskNote;
    TSetChange<QString> Allergies;
    TSetChange<int> Needs;
    TSetChange<int> DropOffItems;
    std::optional<QList<int>> ActionCodes;
    TSetChange<QString> Authorized; ///< those whom this person may check in and out
    std::optional<QList<TDefaultEvent>> DefaultEvents;

    bool IsEmpty() const { return *this == TCheckInChanges(); }
    bool operator==(const TCheckInChanges&) const = default;
};

struct TProfileChanges
{
    /// For a new person, every field that has a value: the family's names and address are made from these.
    QList<TFieldChange> Fields;
    QList<TListChange> Lists;
    /// A JPEG file. An empty one removes the stored picture.
    std::optional<QByteArray> Picture;
    std::optional<bool> PhotoUnlisted;
    TCheckInChanges CheckIn;
};

struct TNewProfile
{
    QString FamilyID;
    QString IndID;
    TVisitorType VisitorType = TVisitorType::vtNone;
    TFamilyEntryType FamilyEntryType = TFamilyEntryType::etNoEntry;
    QString RelatCd; ///< counts for vtOther only
};

} // namespace harbane::checkin

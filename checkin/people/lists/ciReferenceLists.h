#pragma once

#include <QList>
#include <QStringList>

#include <optional>

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

/// An entry that somebody has is never deleted: it would vanish from their badge unannounced.
enum class [[nodiscard]] TDeleteItemResult{Deleted, InUse};

// The membership records' lists, of which the allergies are one.

inline const QString AllergyTable = QStringLiteral("UDF3");

/// The allergy list's name as it is found in churches' data, for "tbl_name in (:names)": not every SQLite file
/// compares without regard to case.
inline const QStringList AllergyTableSpellings{QStringLiteral("UDF3"), QStringLiteral("udf3")};

struct TRefTableEntry
{
    QString TblID;
    QString Description;

    bool operator==(const TRefTableEntry&) const = default;
};

/// Ordered by description.
QList<TRefTableEntry> LoadRefTableListBox(TVXData& data, const QString& tblName);

/// Empty for an empty or unknown code. Without a list's name, any list will do.
QString LookupReferenceDescription(TVXData& data, const QString& tblName, const QString& tblID);

/// The new allergy's code; nothing when it could not be stored.
[[nodiscard]] std::optional<QString> InsertAllergyItem(TVXData& data, const QString& description,
                                                       const QString& userID);
void UpdateAllergyItem(TVXData& data, const QString& tblID, const QString& description, const QString& userID);
bool IsAllergyItemInUse(TVXData& data, const QString& tblID);
TDeleteItemResult DeleteAllergyItem(TVXData& data, const QString& tblName, const QString& tblID);

// Check-In's own lists.

/// The values are those of the column typeid.
enum class TReferenceKind { SpecialNeed = 1, DropOffItem = 4 };

struct TReferenceItem
{
    int ID = 0;
    QString Description;
    bool Checked = false; ///< a tag is printed for this drop-off item

    bool operator==(const TReferenceItem&) const = default;
};

/// Ordered by description.
QList<TReferenceItem> LoadReferenceItemsByKind(TVXData& data, TReferenceKind kind);
/// Those that one person has.
QList<TReferenceItem> LoadPersonReferenceItems(TVXData& data, const QString& indID, TReferenceKind kind);

/// Returns the new item's id.
int InsertReferenceItem(TVXData& data, TReferenceKind kind, const QString& description, bool checked);
void UpdateReferenceItem(TVXData& data, int id, const QString& description, bool checked);
bool IsReferenceItemInUse(TVXData& data, int id);
TDeleteItemResult DeleteReferenceItem(TVXData& data, int id);

} // namespace harbane::checkin

#pragma once

#include "checkin/people/profile/save/ciProfileChanges.h"
#include "common/data/VXData.h"

namespace harbane::checkin {

class TAppConfiguration;
struct THBSettings;

inline const QString MarriedCode = QStringLiteral("0000000000000058");

/// The person's columns, prefixed "ind_", and the family's, prefixed "fam_". Nothing for an unknown id.
std::optional<TRecord> QueryProfileData(TVXData& data, const TAppConfiguration& config, const QString& indID);

/// Empty for a family without a head.
QString GetFamilyHeadID(TVXData& data, const QString& familyID);

/// What a field of a new profile starts with.
struct TFieldDefault
{
    int FieldID = 0;
    QString Value;
    /// The value is the text of a list's item, and counts only when the list has it.
    bool IsItemText = false;
};

/// `head` is the profile row of the head of the family that the visitor joins, if it has one.
QList<TFieldDefault> NewVisitorDefaults(const TNewProfile& visitor, const std::optional<TRecord>& head,
                                        const THBSettings& settings);

} // namespace harbane::checkin

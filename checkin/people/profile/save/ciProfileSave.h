#pragma once

#include "checkin/people/profile/save/ciProfileChanges.h"
#include "common/system/VXErrors.h"

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

class TAppConfiguration;
class TDataDictionary;
struct THBSettings;

/// A save has stored nothing, and the message is what the user should read.
class ESaveFailed : public EError
{
public:
    explicit ESaveFailed(const QString& message, const QString& title = {}) : EError(message), FTitle(title) {}

    /// A refusal has one; a statement that failed has none.
    const QString& Title() const { return FTitle; }

private:
    QString FTitle;
};

/// Stores profiles, with a row of cshistory for each change.
///
/// A save is one transaction, check-in settings included. It either returns, and only then may the caller count its
/// values as stored, or throws ESaveFailed. A lost connection stays an EDatabaseError.
class TProfileSave
{
public:
    TProfileSave(TVXData& data, const TAppConfiguration& config, const TDataDictionary& dictionary,
                 const THBSettings& settings);

    /// Also makes the family, or brings the one that the person joins up to date.
    void SaveNewProfile(const TNewProfile& person, const TProfileChanges& changes) const;
    /// Leaves the family's row alone.
    void SaveProfileChanges(const QString& indID, const TProfileChanges& changes) const;

    /// Makes the family's names anew from its stored head and spouse. False when they could not be stored.
    [[nodiscard]] bool UpdateFamilyNames(const QString& familyID) const;

private:
    TVXData& FData;
    const TAppConfiguration& FConfig;
    const TDataDictionary& FDictionary;
    const THBSettings& FSettings;
};

} // namespace harbane::checkin

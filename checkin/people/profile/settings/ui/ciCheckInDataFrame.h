#pragma once

#include "checkin/people/profile/save/ciProfileChanges.h"
#include "checkin/people/profile/settings/ui/ciCheckInFrameContext.h"

#include <QScrollArea>

namespace harbane::checkin {

/// The profile's page for what Check-In knows of a person. It stores nothing itself, but for the fingerprints: the
/// profile saves Changes() and then calls MarkSaved().
class TIndividualCheckInInformation : public QScrollArea
{
    Q_OBJECT

public:
    /// `profileName` gives the person's name as it is typed at that moment.
    TIndividualCheckInInformation(const TCheckInFrameContext& context, std::function<QString()> profileName,
                                  QWidget* parent = nullptr);

    void LoadData(const QString& indID, const QString& familyID);
    /// An empty page, for a person who is not stored yet.
    void StartNewPerson(const QString& indID, const QString& familyID);
    void ClearData() { StartNewPerson({}, {}); }

    TCheckInChanges Changes() const;
    bool DataChanged() const { return !Changes().IsEmpty(); }
    /// Call it after every save that succeeded: a new person can have fingerprints from then on.
    void MarkSaved();
};

} // namespace harbane::checkin

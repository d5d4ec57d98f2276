#pragma once

#include <QStringList>

#include <functional>

namespace harbane::checkin {

/// The way from a search to a person's profile, and the people through whom the profile then browses.
class THBProfileLoader
{
public:
    /// Shows the profile modally. The program sets it, since the profile itself searches.
    std::function<void(const QString& indID)> ShowProfile;

    /// The people of the last search, as they were listed, and the position of the one who was picked.
    QStringList IndividualIDList;
    int IndividualListIndex = 0;

    void ClearIDList() { IndividualIDList.clear(); }
    bool CanShowIndividual() const { return bool(ShowProfile); }
    void hbcmsShowIndividual(const QString& indID) const { ShowProfile(indID); }
};

} // namespace harbane::checkin

#pragma once

#include "checkin/app/options/ui/ciOptionsPage.h"

namespace harbane::checkin {

/// The allergies, drop-off items and special needs.
class TBadgePage : public TOptionsPage
{
    Q_OBJECT

public:
    TBadgePage(TStationOptions& options, TVXData& database, const QString& userID);

    /// Without a connection they stay empty and cannot be edited.
    void LoadLists();

private:
    TVXData& FData;
};

} // namespace harbane::checkin

#pragma once

#include "checkin/checkin/labels/ciReportListLoader.h"
#include "common/labels/ciLabelData.h"

namespace harbane::checkin {

/// One entry of a list of label templates.
struct TBadgeInfoData
{
    int BadgeID = 0; ///< 0 for "Not Selected"
    QString BadgeName;
    QString BadgeDesc;
    bool IsSystem = false;
    QString BadgeImageFile; ///< in the reports folder; empty when it is not installed
    QString BadgeFileName;
};

using TBadgeList = QList<TBadgeInfoData>;

/// The templates of one category, in the catalogue's order.
TBadgeList LoadBadgeList(const TReportLoader& catalogue, int categoryID, bool addNotSelected);
/// The badges that are built into the mobile app.
TBadgeList LoadMobileBadgeList(const TReportLoader& catalogue, bool addNotSelected);

/// A standard template's own picture, and else one that stands for any custom label. Null for "Not Selected".
QImage LoadBadgePreview(const TReportLoader& catalogue, const TBadgeInfoData& badge);

} // namespace harbane::checkin

#pragma once

#include "common/labels/ciLabelData.h"

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

/// What the events that a person is checked in to ask to be printed.
struct TPersonEvents
{
    int BadgeID = 0; ///< of the first event that prints a badge; 0 when none does
    int BadgePerCount = 0;
    bool PrintClaim = false;
    QString Lines; ///< for the badge
};

TPersonEvents LoadPersonEventFlags(TVXData& data, const QString& indID, const QString& sessionID);
TBadgeTexts LoadBadgeTexts(TVXData& data, const QString& indID, const TPersonEvents& events);
/// The person's drop-off items that get a tag.
QStringList LoadTaggedItems(TVXData& data, const QString& indID);

} // namespace harbane::checkin

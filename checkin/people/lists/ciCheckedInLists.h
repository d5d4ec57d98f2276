#pragma once

#include "checkin/people/ciItemData.h"

#include <QStringList>

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

bool IsPersonCheckedIn(TVXData& data, const QString& indID);

// The rooms, events and codes of those who are checked in now.

TItemDataList LoadCheckedInRoomList(TVXData& data);
/// "Nursery 09:00 AM - 10:00 AM"
TItemDataList LoadCheckedInEventList(TVXData& data);
QStringList LoadCheckedInSecurityCodeList(TVXData& data);

} // namespace harbane::checkin

#pragma once

#include "checkin/checkin/schedule/ui/ciScheduleServices.h"

namespace harbane::checkin {

/// The list of rooms, from which they are added, edited and deleted.
void ShowRoomManagement(const TScheduleServices& services, QWidget* owner);

} // namespace harbane::checkin

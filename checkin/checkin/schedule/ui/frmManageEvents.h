#pragma once

#include "checkin/checkin/schedule/ui/ciScheduleServices.h"

namespace harbane::checkin {

/// The membership records' events, with the days on which each is held.
void ShowManageEvents(const TScheduleServices& services, QWidget* owner);

} // namespace harbane::checkin

#pragma once

#include "checkin/frame/ui/ciBaseForm.h"

namespace harbane::checkin {

/// What the helpdesk asks about a station, and how to reach the helpdesk.
class TFormSystemInfo : public TCheckInBaseForm
{
    Q_OBJECT

public:
    explicit TFormSystemInfo(QWidget* owner);
};

} // namespace harbane::checkin

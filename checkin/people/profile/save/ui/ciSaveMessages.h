#pragma once

#include "common/ui/VXActions.h"

class QWidget;

namespace harbane::checkin {

/// For the RunAction around a profile's save: says why nothing was stored, and keeps the user logged in.
TFailureMessage SaveFailureMessage(QWidget* owner);

} // namespace harbane::checkin

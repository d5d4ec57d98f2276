#pragma once

#include "checkin/frame/ciAppConfig.h"
#include "checkin/people/profile/ui/ciProfileContext.h"

namespace harbane::checkin {

/// Leads the user through entering a new household, or new members of a family, and authorising its parents. True when
/// at least the first person was saved.
///
/// A check-in screen names itself as `caller`. The user is then offered to check a new household in at once, and the
/// screen gets a ScanResult as if the head's barcode had been read.
bool AddNewVisitor(const TProfileContext& context, QWidget* owner, std::optional<TActiveFormType> caller = {});

} // namespace harbane::checkin

#pragma once

#include "checkin/people/lists/ciValueList.h"

class QWidget;

namespace harbane::checkin {

struct THBSettings;

/// The controls of the profile's first page, arranged, captioned and with their lists, but not yet connected.
/// Fields that the membership program's settings leave out are there, hidden.
QWidget* NewProfilePage(const TFieldContext& context, const THBSettings& settings);

} // namespace harbane::checkin

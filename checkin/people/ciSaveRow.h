#pragma once

#include "common/data/VXData.h"

namespace harbane::checkin {

/// Writes `columns` to the row whose rec_id is `id`, or to a new one when that is 0, and returns the row's id.
/// Throws a Statement error when the row has been deleted meanwhile.
int SaveRow(TVXData& data, const QString& table, int id, TParams columns);

} // namespace harbane::checkin

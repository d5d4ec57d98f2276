#pragma once

#include "reports/engine/prepare/host/uRunContext.h"

namespace harbane::reports {

/// Finds the expressions that do not compile and the names that lead nowhere. It looks at the whole template, so that a
/// misspelt field shows on the day it is written and not on the day its band first has a row.
std::vector<TReportError> CheckTemplate(TRunContext& run);

} // namespace harbane::reports

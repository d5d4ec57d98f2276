#pragma once

#include "reports/engine/prepare/host/uRunContext.h"
#include "reports/engine/prepare/layout/uLaidBand.h"
#include "reports/engine/template/uViews.h"

namespace harbane::reports {

/// Runs an object's handlers and evaluates it for the current row. Nothing for one that does not print.
std::optional<TCell> EvaluateView(TRunContext& run, TView& view);
std::vector<TCell> EvaluateViews(TRunContext& run, const std::vector<TView*>& views);

/// Brings the page numbers in a text up to date.
void RenewPageNumbers(TRunContext& run, TLooseItem& loose);

} // namespace harbane::reports

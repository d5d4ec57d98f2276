#pragma once

#include "reports/engine/prepare/uPrepare.h"

class QWidget;

namespace harbane::reports {

struct TPrepareWindowOptions
{
    QWidget* Owner = nullptr;
    /// Keeps the error list from being shown. It is in the result either way.
    bool Silent = false;
    TLimits Limits;
    /// With one there is no wait window, which would stand in the way at each pause.
    TDebugger* Debugger = nullptr;
};

/// Prepares with the template's dialog pages and, once that takes a while, a wait window that can cancel.
TPrepareResult PrepareWithWindows(const TReportTemplate& report, const TDataSetList& dataSets,
                                  const TPrepareWindowOptions& options = {});

/// Shows the result's error list, if it has any entry.
void ShowReportErrors(const TPrepareResult& result, QWidget* owner);

} // namespace harbane::reports

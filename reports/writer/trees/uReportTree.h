#pragma once

#include "reports/engine/template/uReportTemplate.h"

namespace harbane::reports {

/// A line of the report tree: a component and what lies on it.
struct TOutlineNode
{
    QString Text;
    TComponent* Component = nullptr;
    std::vector<TOutlineNode> Children;
};

/// The report, its pages, their bands and objects, in order. The data page, which is named "Data", is left out with
/// all that lies on it.
TOutlineNode ReportOutline(TReportTemplate& report);

} // namespace harbane::reports

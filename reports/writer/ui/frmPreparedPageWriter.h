#pragma once

#include "reports/writer/uReportDesigner.h"

class QWidget;

namespace harbane::reports {

/// Lets the user change one page of a prepared report in the report writer: what lies on it, and its paper, but
/// neither the report nor its other pages. The writer keeps `host`'s restrictions, adds those of such a page, and
/// leaves its settings as they were. Saving, or Yes on closing, keeps the page; the result is the page as it was last
/// kept, or nothing when the user kept nothing.
std::optional<TPreparedPage> DesignPreparedPage(const TPreparedPage& page, TDesignerHost host, QWidget* owner);

} // namespace harbane::reports

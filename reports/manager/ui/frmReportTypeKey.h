#pragma once

class QWidget;

namespace harbane::reports {

/// "Report Key Information": what each report picture of the lists means. Shown until it is closed.
void ShowReportTypeKey(QWidget* owner);

} // namespace harbane::reports

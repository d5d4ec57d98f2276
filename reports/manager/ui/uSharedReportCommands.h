#pragma once

#include "checkin/checkin/labels/ciReportListLoader.h"

class QWidget;

namespace harbane::reports {

struct TPrintholdLoader;

/// Opens the browser of shared reports, searching `categoryID` at once when it is not 0. While the service or the
/// storage is not set up, says so instead.
void BrowseSharedReports(TPrintholdLoader& loader, int categoryID, QWidget* owner);

/// Asks for a rating of a downloaded report; any other kind has none.
void RateSelectedReport(TPrintholdLoader& loader, const checkin::TReportInfo& report, QWidget* owner);

} // namespace harbane::reports

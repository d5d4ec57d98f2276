#pragma once

#include "common/grid/VXGridModel.h"
#include "reports/engine/pages/uPreparedPages.h"

namespace harbane::checkin {

struct TListPageSetup
{
    QString Title;
    int RecordCount = 0; ///< for the footer, which leaves out 0
    TGridLines Lines = TGridLines::Both;
    reports::TFont Font{.Size = 9};
};

/// Lays the list out on landscape pages as it is shown, but with every group open. Columns that do not fit across go on
/// the pages that follow, texts wrap, and a row that is higher than a page goes on on the next.
reports::TPreparedPages PrepareListPages(const TGridModel& list, const TListPageSetup& setup);

} // namespace harbane::checkin

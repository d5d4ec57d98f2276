#pragma once

#include "reports/engine/data/uReportDataSet.h"

namespace harbane {
class TVXData;
}

namespace harbane::checkin {
class TAppConfiguration;
}

namespace harbane::reports {

/// Who may collect whom. Option 0 lists each person with the adults who may collect them, option 1 each adult with
/// the people whom they may collect, and option 2 each person with the adults whose authorisation was withdrawn;
/// another option counts as 0. A person with nothing to show is left out. Throws EError.
TDataSetList AuthorizedDataSets(TVXData& data, const checkin::TAppConfiguration& config, int optionID);

} // namespace harbane::reports

#pragma once

#include "checkin/checkin/engine/ciClaimTicketSettings.h"

namespace harbane::checkin {

/// Stores what LoadClaimTicketSettings reads, and the file name of the tags' template with it. Throws EFileError.
void SaveClaimTicketSettings(const TAppConfiguration& config, const TClaimTicketDropItemData& settings,
                             const QString& dropItemReportFile);

} // namespace harbane::checkin

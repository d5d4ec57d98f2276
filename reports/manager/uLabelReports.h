#pragma once

#include "reports/engine/data/uReportDataSet.h"

namespace harbane {
class TVXData;
}

namespace harbane::checkin {
class TAppConfiguration;
}

namespace harbane::reports {

// The forms of the label categories: badges, claim tickets and drop-off item tags.
inline constexpr int BadgeForm = 5;
inline constexpr int ClaimTicketForm = 6;
inline constexpr int DropItemForm = 7;

bool IsLabelForm(int formID);

/// What a label template of the form prints from when there is no check-in behind it: its own data set, read with
/// its fields from the sample file of the reports folder, and "OrganizationData" and "DataDictionaryData" as at a
/// check-in, so that a template that previews well also prints. Throws EError, also for a missing sample file.
TDataSetList LabelDataSets(TVXData& data, const checkin::TAppConfiguration& config, int formID);

/// Whether the shared picture of a template of the form shows its sample rows as they print, with only the church's
/// own details hidden (see WithPlaceholderOrganization), rather than every text of the page replaced.
bool SharesSamplePicture(int formID);

/// The data sets with "OrganizationData" in placeholders: each text as AnonymizeText gives it, and every picture
/// the placeholder picture of `reportsFolder`. The other data sets stay. Throws EFileError without that picture.
TDataSetList WithPlaceholderOrganization(TDataSetList dataSets, const QString& reportsFolder);

} // namespace harbane::reports

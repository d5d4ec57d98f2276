#pragma once

#include "reports/manager/ui/frmBaseOptions.h"

namespace harbane::reports {

/// The badge templates, with the description of their category beside the list. Claim tickets and drop-off item tags
/// need nothing beyond the common controls.
class TFormBadges : public TFormBaseOptions
{
    Q_OBJECT

public:
    TFormBadges(const TOptionContext& context, const TReportCategory& category, QWidget* parent);
};

} // namespace harbane::reports

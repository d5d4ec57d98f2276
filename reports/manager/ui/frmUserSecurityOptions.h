#pragma once

#include "reports/manager/ui/frmBaseOptions.h"

class QCheckBox;
class QListWidget;

namespace harbane::reports {

inline constexpr int UserSecurityForm = 8;

/// The user security reports, for the accounts that are ticked in the staff list.
class TFormUserSecurityOptions : public TFormBaseOptions
{
    Q_OBJECT

public:
    TFormUserSecurityOptions(const TOptionContext& context, const TReportCategory& category, QWidget* parent);

    bool CanPrint() const override { return true; }
    TDataSetList CreateDataSets(const checkin::TReportInfo& report) override;

private:
    /// Fills the list again, with every account ticked.
    void LoadStaff();

    QListWidget* FStaff;
    QCheckBox* FShowInactive;
};

} // namespace harbane::reports

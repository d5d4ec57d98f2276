#pragma once

#include "reports/manager/uCheckedInReports.h"
#include "reports/manager/ui/frmBaseOptions.h"

class QComboBox;
class QListWidget;

namespace harbane::reports {

inline constexpr int CheckOutForm = 1;
inline constexpr int CheckedInForm = 2;

class TDateRangePicker;

/// The reports of the open check-ins, or of the check-out log within a period, for the events and rooms that are
/// ticked.
class TFormVisitOptions : public TFormBaseOptions
{
    Q_OBJECT

public:
    TFormVisitOptions(const TOptionContext& context, const TReportCategory& category, QWidget* parent);

    bool CanPrint() const override { return true; }
    /// Throws EError "Please select at least one event!" or "… room!" when nothing of one list is ticked.
    TDataSetList CreateDataSets(const checkin::TReportInfo& report) override;

    /// What is ticked, or nothing where everything of a list is: then check-ins whose room or event is gone, or that
    /// had no room, are shown too.
    TVisitFilter Filter() const;

private:
    void LoadEvents();

    QComboBox* FEventCategories;
    QListWidget* FEvents;
    QListWidget* FRooms;
    TDateRangePicker* FDates = nullptr;
};

} // namespace harbane::reports

#pragma once

#include "reports/manager/uReportCatalogue.h"

#include <QWidget>

class QLabel;
class QListWidget;

namespace harbane {
class TVXImage;
}

namespace harbane::reports {

/// The icon of a report kind in lists and in the key; the default report of a category has a star beside it.
QIcon ReportKindIcon(checkin::TReportKind kind, bool isDefault = false);
/// " Standard Report" and so on, as the key shows it.
QString ReportKindCaption(checkin::TReportKind kind);

/// What every option form has: the category's reports, the selected one's description and its sample picture.
/// A right click makes the selected report the default of the category, which is selected at the next opening.
class TFormBaseOptions : public QWidget
{
    Q_OBJECT

public:
    TFormBaseOptions(TReportCatalogue& catalogue, const TReportCategory& category, QWidget* parent);

    const TReportCategory& Category() const { return FCategory; }
    /// 0 when none is selected.
    int SelectedReportID() const;
    /// Fills the list again from the catalogue, and selects `reportID` when it is there.
    void LoadReports(int reportID = 0);
    void SetDefaultReport();

signals:
    /// A double click on a report.
    void PreviewRequested();

private:
    void ShowSelected();

    TReportCatalogue& FCatalogue;
    const TReportCategory FCategory;
    QListWidget* FReportList;
    QLabel* FDescription;
    TVXImage* FSample;
};

} // namespace harbane::reports

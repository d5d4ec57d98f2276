#pragma once

#include "reports/engine/data/uReportDataSet.h"
#include "reports/manager/uReportCatalogue.h"

#include <QIcon>
#include <QWidget>

class QLabel;
class QListWidget;
class QVBoxLayout;

namespace harbane {
class TVXImage;
}

namespace harbane::checkin {
class TAppConfiguration;
}

namespace harbane::reports {

/// The icon of a report kind in lists and in the key; the default report of a category has a star beside it.
QIcon ReportKindIcon(checkin::TReportKind kind, bool isDefault = false);
/// " Standard Report" and so on, as the key shows it.
QString ReportKindCaption(checkin::TReportKind kind);

/// An icon drawn whenever it is painted, and so in the colours of the window that holds it, which may have a theme of
/// its own beside the host program's.
class TKindPicture : public QWidget
{
    Q_OBJECT

public:
    TKindPicture(QIcon icon, QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon FIcon;
};

enum class TTagMode { TagAll, UntagAll, ReverseTag };

/// Ticks every item of a list of check boxes, none, or each that was not.
void TagListItems(QListWidget& list, TTagMode mode);

/// What the option forms work with.
struct TOptionContext
{
    TReportCatalogue& Catalogue;
    TVXData& Data;
    const checkin::TAppConfiguration& Config;
};

/// What every option form has: the category's reports, the selected one's description and its sample picture.
/// A right click makes the selected report the default of the category, which is selected at the next opening.
class TFormBaseOptions : public QWidget
{
    Q_OBJECT

public:
    TFormBaseOptions(const TOptionContext& context, const TReportCategory& category, QWidget* parent);

    const TReportCategory& Category() const { return FCategory; }
    /// 0 when none is selected.
    int SelectedReportID() const;
    /// Fills the list again from the catalogue, and selects `reportID` when it is there.
    void LoadReports(int reportID = 0);
    void SetDefaultReport();

    /// Whether the category's reports can be previewed.
    virtual bool CanPrint() const;
    /// The data of a report of this category, as the form's choices say. Throws EError.
    virtual TDataSetList CreateDataSets(const checkin::TReportInfo& report);

signals:
    /// A double click on a report.
    void PreviewRequested();

protected:
    /// Puts the form's own choices beside the report list.
    void AddOptions(QWidget* options);

    const TOptionContext FContext;

private:
    void ShowSelected();

    TReportCatalogue& FCatalogue;
    const TReportCategory FCategory;
    QListWidget* FReportList;
    QLabel* FDescription;
    TVXImage* FSample;
    QVBoxLayout* FOptions;
};

/// The option form of the category's form id.
TFormBaseOptions* CreateOptionsForm(const TOptionContext& context, const TReportCategory& category, QWidget* parent);

} // namespace harbane::reports

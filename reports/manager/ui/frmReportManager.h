#pragma once

#include "common/ui/forms/VXForm.h"
#include "reports/engine/pages/uPreparedPages.h"
#include "reports/manager/ui/frmBaseOptions.h"
#include "reports/writer/uReportDesigner.h"

#include <QPointer>

class QListWidget;
class QSplitter;
class QToolButton;
class QVBoxLayout;

namespace harbane::reports {

struct TPrintholdLoader;

/// The report library's window: the categories on the left, the option form of the chosen one on the right, and the
/// commands on reports above them.
class TFormReportManager : public TVXForm
{
    Q_OBJECT

public:
    TFormReportManager(TPrintholdLoader& loader, QString extraParameter, QString selection);
    ~TFormReportManager() override;

    /// Shows the window until the user closes it. It closes at once when the user may see no category.
    void Run();

    TFormBaseOptions* OptionForm() const { return FOptionForm; }

private:
    QToolButton* AddTool(const QString& name, const QString& caption, const QString& icon);
    void BuildStatusBar(QWidget& bar);
    /// The pictures of the report kinds, with a word for each.
    QWidget* ReportKeyPanel();
    void ShowOptionForm();
    /// Makes the option form anew, for another category or after its reports have changed.
    void ReloadChildForm(int reportID = 0);
    std::optional<TReportCategory> SelectedCategory() const;

    /// The selected report, or nothing after "Please select a report first.".
    const checkin::TReportInfo* SelectedReport();
    /// False, after "User Security", when the user lacks the right.
    bool Allowed(bool right);
    /// False, after "Cannot Edit Report", for another user's report that the user may not change.
    bool MayEdit(const checkin::TReportInfo& report);

    /// The selected report's pages, or nothing when the user stopped it. For a picture to share, a template that
    /// shows its sample rows gets the church's details as placeholders. Throws EError.
    std::optional<TPreparedPages> PrepareReport(const checkin::TReportInfo& report, bool forSharing = false);
    void ShowCommandError(const QString& command, const std::exception& error);

    void PrintPreview();
    /// Writes the selected report's sample picture: 1 when it was written, else -1.
    int CreateReportThumbnail();
    void CopyReport();
    /// Opens the report writer on the report, when the user may change it; the writer saves into the catalogue.
    void DesignReport(int reportID);
    /// What the report writer is given wherever it opens: its settings files, restrictions, help and captions.
    TDesignerHost WriterHost(const QString& reportName);
    void EditReportInfo();
    /// Publishes the selected report with an anonymised picture, after asking.
    void ShareReport();
    void DeleteReport();
    void ShowReportKey();

    TPrintholdLoader& FLoader;
    const QString FExtraParameter;
    const QString FSelection;
    std::vector<TReportCategory> FCategories;

    QListWidget* FCategoryList;
    QWidget* FFormParent;
    QVBoxLayout* FFormLayout;
    QSplitter* FSplitter;
    QWidget* FToolBar;
    QWidget* FStatusBar;
    QPointer<TFormBaseOptions> FOptionForm;
    int FCurrentCategoryID = 0;

    QToolButton* FThumb;
    QToolButton* FPrint;
    QToolButton* FCopy;
    QToolButton* FEdit;
    QToolButton* FDelete;
    QToolButton* FBrowse;
    QToolButton* FShare;
    QToolButton* FRate;
    QToolButton* FKey;
};

} // namespace harbane::reports

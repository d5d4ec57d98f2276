#pragma once

#include "common/ui/forms/VXForm.h"
#include "reports/engine/pages/uPreparedPages.h"
#include "reports/writer/uReportDesigner.h"

class QLabel;
class QLineEdit;
class QSlider;
class QToolBar;
class QToolButton;

namespace harbane::reports {

class TPreviewControl;

/// Shows a prepared report, and prints, saves or mails it.
class TFormPrintPreview : public TVXForm
{
    Q_OBJECT

public:
    /// `reportName` titles the files that are saved or mailed; `author` goes into a PDF's properties.
    TFormPrintPreview(TPreparedPages pages, QString reportName, QString author, QString formsINI, QWidget* owner);

    TPreviewControl& Preview() const { return *FPreview; }

    /// Writes the report for the e-mail client in the temporary folder and hands it over. Returns the file, or
    /// nothing when the export failed or was cancelled; the reason has then been shown. `password` protects a PDF.
    std::optional<QString> EmailAs(int format, const QString& password);

    /// What the report writer is given for "Edit"; without it, the writer keeps nothing of its own between openings.
    void SetPageDesigner(TDesignerHost host) { FDesigner = std::move(host); }
    /// "Edit", which has no button: the page shown goes to the report writer, and comes back as the user kept it.
    void EditPage();

private:
    QToolButton* AddTool(const QString& name, const QString& caption, const QString& icon);
    void AddGap();
    void SaveAs(int format);
    void EmailAsAsked(int format);
    void ConfigureEmailSettings();
    void UpdateNavigation();
    void SetZoom(qreal zoom);
    void ShowZoom();
    bool PreviewKey(const QKeyEvent& event);

    const QString FReportName;
    const QString FAuthor;
    TDesignerHost FDesigner;
    TPreviewControl* FPreview;
    QToolBar* FToolBar;
    QToolButton* FFirst = nullptr;
    QToolButton* FPrior = nullptr;
    QToolButton* FNext = nullptr;
    QToolButton* FLast = nullptr;
    QLineEdit* FPageBox;
    QLabel* FPageCount;
    QLabel* FZoomLabel;
    QSlider* FZoomBar;
};

/// Asks for a password with which a PDF opens. Empty, also after Cancel, for none.
QString AskPDFPassword(QWidget* owner);

} // namespace harbane::reports

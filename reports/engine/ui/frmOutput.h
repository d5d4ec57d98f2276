#pragma once

#include "common/ui/forms/VXForm.h"
#include "reports/engine/pages/uPageSelection.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace harbane::reports {

/// What the print and the export dialog share: the choice of pages, and doing the work behind a wait window.
/// After a failure the dialog stays open, so that another printer or folder can be tried.
class TFormOutput : public TVXForm
{
    Q_OBJECT

protected:
    /// `currentPage` counts from 1; 0 offers no "Current page".
    TFormOutput(const QString& title, const QString& okCaption, int pageCount, int currentPage, QWidget* owner);

    /// Does the work; false leaves the dialog open without a word. Throws EError.
    virtual bool Send(const TPageRange& range) = 0;
    /// Runs `work` with a progress that the user can cancel.
    void WithProgress(const std::function<void(const TPageProgress&)>& work);

    QWidget* PagesGroup();
    TLayoutItem ButtonRow();

private:
    TPageRange Range() const;
    void Accept();

    int FCurrentPage;
    QRadioButton* FAll;
    QRadioButton* FCurrent;
    QRadioButton* FSome;
    QLineEdit* FPageList;
    QPushButton* FOk;
    QPushButton* FCancel;
};

} // namespace harbane::reports

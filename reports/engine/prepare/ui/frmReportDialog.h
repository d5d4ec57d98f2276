#pragma once

#include "common/ui/forms/VXForm.h"
#include "reports/engine/prepare/uPrepare.h"
#include "reports/engine/template/uDialogPage.h"

#include <exception>

namespace harbane::reports {

/// A template's dialog page as a window. Its controls stand where they were designed, under their own names.
class TFormReportDialog : public TVXForm
{
    Q_OBJECT

public:
    TFormReportDialog(TDialogPage& page, TDialogPresenter::TClick click, QWidget* owner);

    /// False for Cancel. What a handler throws closes the window, and is thrown on from here.
    bool Ask();

private:
    QWidget* CreateWidget(TDialogControl& control);
    void Clicked(TDialogControl& control);
    void ShowValues();
    void StoreValues();

    TDialogPage& FPage;
    TDialogPresenter::TClick FClick;
    QWidget* FSurface;
    std::vector<std::pair<TDialogControl*, QWidget*>> FControls;
    std::exception_ptr FFailure;
};

} // namespace harbane::reports

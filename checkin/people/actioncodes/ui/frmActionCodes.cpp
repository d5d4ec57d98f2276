/*
 * Builds the modal window around the two action code pages and runs it until the user closes it.
 * Both pages work on the same TActionCodeSystem, whose list is loaded afresh before they are
 * created.
 */
#include "checkin/frame/ui/ciBaseForm.h"
#include "checkin/people/actioncodes/ui/ciActionCodeDialogs.h"
#include "checkin/people/actioncodes/ui/frmIndActionCodes.h"
#include "checkin/people/actioncodes/ui/frmManageActionCodes.h"

#include <QTabWidget>

namespace harbane::checkin {

void ShowActionCodes(TActionCodeSystem& codes, const TGridSources& sources, const TRights& rights, QWidget* owner)
{
    // Another station may have changed them.
    codes.Initialize();

    TCustomCheckInForm host(owner);
    host.setObjectName("frmActionCodes");
    host.setWindowTitle(TCustomCheckInForm::tr("Action Codes"));
    host.SetDefaultSize({820, 560});
    host.SetSaveFormSize(true);
    auto* pages = Named<QTabWidget>("pages");
    pages->setStyleSheet("QTabBar::tab { min-width: 120px; }");
    // The host is passed along for the page's splitter. addTab makes the tab widget the owner of
    // the page.
    pages->addTab(new TFormIndActionCodes(codes, sources, rights, host), TCustomCheckInForm::tr("Assign"));
    pages->addTab(new TFormManageActionCodes(codes, rights), TCustomCheckInForm::tr("Manage"));
    host.SetContent(Column{Grow(pages)});
    host.SetShowSizeGrip(true);
    // Blocks until the window is closed, so the references that the pages hold outlive them.
    host.ShowModal();
}

} // namespace harbane::checkin

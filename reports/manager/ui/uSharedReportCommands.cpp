/*
 * Runs the two commands for shared reports, browsing them and rating one, with the service,
 * catalogue, settings and user details all taken from the loader of the current call.
 */
#include "reports/manager/ui/uSharedReportCommands.h"

#include "common/net/VXStorage.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "reports/manager/sharing/uShareReport.h"
#include "reports/manager/sharing/ui/frmRatingPrompt.h"
#include "reports/manager/sharing/ui/frmReportTemplates.h"
#include "reports/manager/ui/uPrintholdLoader.h"

namespace harbane::reports {

void BrowseSharedReports(TPrintholdLoader& loader, int categoryID, QWidget* owner)
{
    // Service and storage are both needed: with either one missing the browser is not even built.
    if (!loader.ReportsAPI->IsSetUp() || !SharedReportStorageIsSet()) {
        TaskMessage(QObject::tr("Shared Reports"), SharingNotSetUpMessage(), {}, {}, TTaskDialogIcon::tiInformation,
                    owner);
        return;
    }
    // The browser lives on the stack and runs modally, so it is gone before the loader that it
    // draws on.
    TFormReportTemplates browser({*loader.ReportsAPI, loader.Catalogue, loader.Data, loader.Config.UserID,
                                  loader.Config.HBTempDir, SharedReportPictureBase(), loader.WaitSystem},
                                 categoryID, owner);
    browser.SetFormSizeINI(loader.FormsINI());
    browser.SetSaveFormSize(true);
    browser.ShowModal();
}

void RateSelectedReport(TPrintholdLoader& loader, const checkin::TReportInfo& report, QWidget* owner)
{
    if (report.System != checkin::TReportKind::Downloaded)
        return;
    // The report is identified by its GUID.
    RateSharedReport(*loader.ReportsAPI, report.ReportGUID, report.ReportName, loader.Config.UserEmail, owner);
}

} // namespace harbane::reports

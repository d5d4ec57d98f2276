/*
 * Publishes the selected report to the online community. ShareReport first checks rights,
 * selection, set-up and consent, then renders the report to a preview picture, asks for the
 * sharing details, writes a package with the template and picture to a temp folder and submits it.
 * The submission answers through a callback, but the method waits for that answer in a local event
 * loop, so the outcome has been told by the time it returns. A step that is refused or fails
 * before the submission ends the call with nothing sent.
 */
#include "common/net/VXStorage.h"
#include "common/settings/VXIniFile.h"
#include "common/system/VXErrorSystem.h"
#include "common/system/VXFiles.h"
#include "common/text/VXIdentifiers.h"
#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "reports/manager/sharing/uReportPackage.h"
#include "reports/manager/sharing/uShareReport.h"
#include "reports/manager/sharing/ui/frmShareDetails.h"
#include "reports/manager/uReportPreviewImage.h"
#include "reports/manager/ui/frmReportManager.h"
#include "reports/manager/ui/uPrintholdLoader.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QUuid>

namespace harbane::reports {
namespace {

// A true PromptOnShare counts as consent given earlier: the question is skipped and the share goes
// on.
bool ConfirmShare(const QString& userPrefINI, QWidget* owner)
{
    if (ReadIniBool(userPrefINI, "USER_REPORT_SHARING", "PromptOnShare"))
        return true;
    const TTaskAnswer answer = TaskDialogVerifyTwoButtons(
        QObject::tr("Share Report"),
        QObject::tr("Are you sure you want to share the selected report to the online user community?"),
        QObject::tr("This will make the report available to all users of Harbane.") + "\n\n"
            + QObject::tr("The shared report will not contain any user data."),
        QObject::tr("Yes"), QObject::tr("No"), QObject::tr("Do not show this again."), TTaskDialogIcon::tiQuestion,
        owner, SecondButton);
    // Any result but "Yes" is a refusal, and the tick is then dropped: "No" with the box ticked
    // still asks next time.
    if (answer.Button != FirstButton)
        return false;
    WriteIniBool(userPrefINI, "USER_REPORT_SHARING", "PromptOnShare", answer.VerifyChecked);
    return true;
}

void TellShareOutcome(TShareOutcome outcome)
{
    const TShareMessage message = ShareMessage(outcome);
    TaskMessage(message.Title, message.Instruction, {}, {},
                outcome == TShareOutcome::Shared ? TTaskDialogIcon::tiInformation : TTaskDialogIcon::tiError, nullptr);
}

} // namespace

void TFormReportManager::ShareReport()
{
    if (!Allowed(FLoader.Rights.CheckIn().bShareReports))
        return;
    const checkin::TReportInfo* selected = SelectedReport();
    if (!selected)
        return;
    if (!FLoader.ReportsAPI->IsSetUp() || !SharedReportStorageIsSet()) {
        TaskMessage(tr("Share Report"), SharingNotSetUpMessage(), {}, {}, TTaskDialogIcon::tiInformation, this);
        return;
    }
    if (!ConfirmShare(FLoader.Config.HBUserPrefINI, this))
        return;
    // Copied, so that the dialogs and event loops below work on one fixed report even if the
    // selection changes meanwhile.
    const checkin::TReportInfo report = *selected;

    // Every share has a GUID of its own, which names its files in the storage.
    TSharedReportData share{.ReportID = report.ReportID,
                            .CategoryID = report.CategoryID,
                            .ReportGUID = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()};
    // HBTempDir is joined without a separator, so it has to end with one. The random part gives
    // each share its own folder; the picture goes one level deeper, into "temp", and the package
    // sits beside that folder.
    const QString folder = FLoader.Config.HBTempDir + RandomUpperLetters(10) + "/";
    share.ThumbNailFile = folder + "temp/" + share.ReportGUID + ".png";
    share.UploadFile = folder + share.ReportGUID + ".hb8rpt";
    // Set by looking for the file itself, so it stays false when PrepareReport yields no pages,
    // when a step throws, or when no picture was written.
    bool pictured = false;
    RunAction(this, [&] {
        QDir().mkpath(folder + "temp");
        if (const auto pages = PrepareReport(report)) {
            CreateReportPreviewImage(*pages, share.ThumbNailFile, true, FLoader.Config.ReportsFilePath);
            pictured = QFileInfo(share.ThumbNailFile).isFile();
        }
    });
    // A run that made no picture has said why; there is nothing to share.
    if (!pictured)
        return;

    const auto details = PromptForShareDetails(report.ReportName, report.ReportDescription, share.ThumbNailFile, this);
    if (!details)
        return;
    try {
        share.ReportName = SharedReportName(details->Name);
        share.ReportDesc = details->Description;
        share.Keywords = details->Keywords;
        // The package carries the name as the user typed it, while the submitted record carries
        // the form made by SharedReportName.
        WriteFileAtomically(share.UploadFile,
                            BuildReportPackage(report, FLoader.Catalogue.ReadTemplate(report),
                                               ReadFileBytes(share.ThumbNailFile), share.ReportGUID, details->Name,
                                               details->Description),
                            TFileAccess::OwnerOnly);
    } catch (const EError& error) {
        LogException(error);
        TellShareOutcome(TShareOutcome::Failed);
        return;
    }

    FLoader.WaitSystem.ShowWait(
        {.Caption = tr("Share Report"), .TextLine1 = tr("Sharing the selected report, please wait...")});
    // Empty until the callback has run. It is tested before the loop starts because quit() does
    // nothing to a loop that is not running yet: an answer given during the submit call itself
    // would otherwise leave exec() waiting.
    std::optional<TShareOutcome> outcome;
    // Keeps this method, and the locals that the callback captures by reference, alive until the
    // answer comes. User input is held back meanwhile, so a second share cannot be started from
    // the window.
    QEventLoop answered;
    SubmitSharedReport(*FLoader.ReportsAPI, share, &answered, [&](TShareOutcome result) {
        outcome = result;
        answered.quit();
    });
    // The service answers, or fails, within its time limit.
    if (!outcome)
        answered.exec(QEventLoop::ExcludeUserInputEvents);
    // The wait display goes first, so that it does not stand beside the message about the outcome.
    FLoader.WaitSystem.Hide();
    TellShareOutcome(outcome.value_or(TShareOutcome::Failed));
}

} // namespace harbane::reports

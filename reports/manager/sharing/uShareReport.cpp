/*
 * Puts a finished report's files into the shared storage and announces them to the online service,
 * then tells the caller how it went through a single outcome. The checks and uploads run inside
 * SubmitSharedReport and can report a failure before it returns, while acceptance comes through
 * the ReportSubmitted signal of TReportsAPI. ShareMessage turns the outcome into the title and
 * text for the user.
 */
#include "reports/manager/sharing/uShareReport.h"

#include "common/net/VXStorage.h"
#include "reports/manager/sharing/uReportsAPI.h"

#include <QFileInfo>

#include <memory>

namespace harbane::reports {

TShareMessage ShareMessage(TShareOutcome outcome)
{
    switch (outcome) {
    case TShareOutcome::Shared:
        return {QObject::tr("Report Shared"), QObject::tr("The selected report has been shared successfully.")};
    case TShareOutcome::Failed:
        return {QObject::tr("Error Sharing Report"),
                QObject::tr("An error occurred while submitting the report to the online report sharing system. "
                            "Please try again later.")};
    case TShareOutcome::NotSetUp:
        return {QObject::tr("Share Report"), SharingNotSetUpMessage()};
    }
    // Reached only by a value outside the enum; the empty title means that there is nothing to
    // show.
    return {};
}

QString SharingNotSetUpMessage()
{
    return QObject::tr("Shared reports are not set up for this installation.");
}

void SubmitSharedReport(TReportsAPI& api, const TSharedReportData& share, QObject* context,
                        std::function<void(TShareOutcome)> done)
{
    if (!api.IsSetUp() || !SharedReportStorageIsSet())
        return done(TShareOutcome::NotSetUp);
    // A report run that made no picture is no share: nothing goes out.
    if (!QFileInfo(share.UploadFile).isFile() || !QFileInfo(share.ThumbNailFile).isFile())
        return done(TShareOutcome::Failed);

    // Both uploads are tried before either result is looked at, so a package that fails does not
    // keep the picture from being sent.
    const bool packageStored = UploadSharedReportFile(share.UploadFile);
    const bool pictureStored = UploadSharedReportFile(share.ThumbNailFile);
    if (!packageStored || !pictureStored)
        return done(TShareOutcome::Failed);

    // The connection ends with the first answer, so that a later share gets only its own.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection =
        QObject::connect(&api, &TReportsAPI::ReportSubmitted, context, [connection, done](const TReportsReply& reply) {
            QObject::disconnect(*connection);
            done(reply.Outcome == TReportsReply::TOutcome::Answered ? TShareOutcome::Shared : TShareOutcome::Failed);
        });
    if (!api.SubmitReportData(share.ReportGUID, share.CategoryID, share.ReportName, share.ReportDesc, share.Keywords)) {
        // Left connected after a refused submission, this slot would take the answer to a later
        // share and call done a second time.
        QObject::disconnect(*connection);
        done(TShareOutcome::Failed);
    }
}

} // namespace harbane::reports

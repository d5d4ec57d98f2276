#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace harbane::reports {

class TReportsAPI;

/// What a share sends: the package and picture files, and the entry of the service.
struct TSharedReportData
{
    int ReportID = 0;
    int CategoryID = 0;
    QString ReportGUID;
    QString UploadFile;
    QString ReportName;
    QString ReportDesc;
    QString Keywords;
    QString ThumbNailFile;
};

enum class TShareOutcome { Shared, Failed, NotSetUp };

/// The message that ends a share, or an empty title when there is none.
struct TShareMessage
{
    QString Title;
    QString Instruction;
};
TShareMessage ShareMessage(TShareOutcome outcome);

/// Uploads the package and then the picture, and announces the report once both are in the storage. `done` is
/// called once, on this thread, when the service has answered: only its acceptance is a share. Nothing is sent
/// while a setting is missing or a file is not there; files of a failed share stay in the bucket. A `context` that
/// ends first means `done` is never called.
void SubmitSharedReport(TReportsAPI& api, const TSharedReportData& share, QObject* context,
                        std::function<void(TShareOutcome)> done);

/// Shown while a setting that shared reports need is empty.
QString SharingNotSetUpMessage();

} // namespace harbane::reports

#include "reports/writer/uReportDesigner.h"

#include "common/system/VXClock.h"

namespace harbane::reports {

bool SaveDesign(TDesignDocument& document, const TDesignerHost& host, bool saveAs)
{
    // A copy takes the time stamp, so that saving is no step of its own; pictures are shared, not copied.
    TReportTemplate report = document.Report();
    report.Options.LastChange = Now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    bool saved = false;
    if (host.OnSaveReport) {
        saved = host.OnSaveReport(report, saveAs);
    } else {
        if (host.FileName.isEmpty())
            return false;
        report.SaveToFile(host.FileName);
        saved = true;
    }
    if (saved)
        document.SetModified(false);
    return saved;
}

bool MayCloseDesign(const TDesignDocument& document, const std::function<TSaveAnswer()>& ask,
                    const std::function<bool()>& save)
{
    if (!document.IsModified())
        return true;
    switch (ask()) {
    case TSaveAnswer::Yes:
        return save();
    case TSaveAnswer::No:
        return true;
    case TSaveAnswer::Cancel:
        break;
    }
    return false;
}

TPrepareResult PreviewDesign(const TDesignDocument& document, const TDataSetList& dataSets)
{
    // Preparation reads the template and changes only its own copy of what the script touches.
    return PrepareReport(document.Report(), dataSets);
}

QString DesignerCaption(const TDesignerHost& host)
{
    const QString program = TDesignDocument::tr("Harbane Report Writer");
    return host.ReportName.isEmpty() ? program : program + " - " + host.ReportName;
}

} // namespace harbane::reports

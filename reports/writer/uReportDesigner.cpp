/*
 * Carries the steps behind saving, closing, previewing, starting and opening a design without
 * touching a window: questions and storage come in as callbacks and a host record. The document's
 * modified flag ties them together, since SaveDesign clears it after a successful save and
 * MayCloseDesign reads it to decide whether to ask. Saving and previewing work on a copy of the
 * report, so the time stamp and the script's effects stay out of the open design.
 */
#include "reports/writer/uReportDesigner.h"

#include "common/system/VXClock.h"
#include "reports/engine/template/uBands.h"
#include "reports/engine/template/uTextViews.h"

namespace harbane::reports {

bool SaveDesign(TDesignDocument& document, const TDesignerHost& host, bool saveAs)
{
    // A copy takes the time stamp, so that saving is no step of its own; pictures are shared, not copied.
    TReportTemplate report = document.Report();
    report.Options.LastChange = Now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    bool saved = false;
    // The callback takes precedence over FileName. With neither of them there is nowhere to write,
    // so the function returns false and the document stays modified.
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

TPrepareResult PreviewDesign(const TDesignDocument& document, const TDataSetList& dataSets, TDebugger* debugger)
{
    // Preparation reads the template and changes only its own copy of what the script touches. While the script
    // waits at a breakpoint the user may edit the design, so the run reads a copy, which shares the pictures.
    const TReportTemplate report = document.Report(); // NOLINT(performance-unnecessary-copy-initialization)
    return PrepareReport(report, dataSets, {.Debugger = debugger});
}

TReportTemplate NewDesign(qreal bandCaption, qreal bandHeight)
{
    TReportTemplate report;
    auto page = std::make_unique<TReportPage>();
    page->Name = QStringLiteral("Page1");
    page->Paper = *TPaper::FromCode(A4PaperCode);
    // Places a band by the top of its body, with its caption above. For a caption of 20 and a
    // height of 30 the tops are 20, 100 and 180: the title ends at 50, the next caption starts at
    // 80, and one band height stays free between them.
    const auto band = [&](TBandType type, const QString& name, qreal top) -> TBand& {
        auto added = std::make_unique<TBand>(type);
        added->Name = name;
        added->Top = top;
        added->Height = bandHeight;
        return static_cast<TBand&>(page->Insert(std::move(added)));
    };
    band(TBandType::ReportTitle, QStringLiteral("ReportTitle1"), bandCaption);
    band(TBandType::MasterData, QStringLiteral("MasterData1"), 2 * bandCaption + 2 * bandHeight);
    TBand& footer = band(TBandType::PageFooter, QStringLiteral("PageFooter1"), 3 * bandCaption + 4 * bandHeight);
    auto number = std::make_unique<TTextView>();
    number->Name = QStringLiteral("Memo1");
    number->SetBounds(
        {page->PrintArea().width() - 20 * UnitsPerMillimetre, 0, 20 * UnitsPerMillimetre, 5 * UnitsPerMillimetre});
    number->HAlign = THAlign::Right;
    number->Text = QStringLiteral("[Page#]");
    footer.Insert(std::move(number));
    report.Insert(std::move(page));
    return report;
}

void OpenDesign(TDesignDocument& document, const QString& fileName)
{
    try {
        document.Load(TReportTemplate::LoadFromFile(fileName));
    } catch (const EError&) {
        // When LoadFromFile throws, document.Load has not run yet and the old report is still
        // there. It is replaced by an empty one before the same exception goes on to the caller.
        TReportTemplate empty;
        auto page = std::make_unique<TReportPage>();
        page->Name = QStringLiteral("Page1");
        empty.Insert(std::move(page));
        document.Load(std::move(empty));
        throw;
    }
}

void AddRecentFile(QStringList& recent, const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    // Removing the name first moves a repeated file to the end: A, B, C with A added again becomes
    // B, C, A. The comparison is case-sensitive.
    recent.removeAll(fileName);
    recent.append(fileName);
    while (recent.size() > 8)
        recent.removeFirst();
}

QString DesignerCaption(const TDesignerHost& host)
{
    const QString program = TDesignDocument::tr("Harbane Report Writer");
    return host.ReportName.isEmpty() ? program : program + " - " + host.ReportName;
}

} // namespace harbane::reports

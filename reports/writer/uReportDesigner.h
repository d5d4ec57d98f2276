#pragma once

#include "reports/engine/prepare/uPrepare.h"
#include "reports/writer/uDesignDocument.h"

#include <functional>

namespace harbane::reports {

/// What the program that opens the report writer gives it. The writer knows nothing of where reports are kept: the
/// report library fills these in.
struct TDesignerHost
{
    /// Saves the report where it belongs, and says whether that worked. Without it, "Save" writes the file that was
    /// opened.
    std::function<bool(const TReportTemplate& report, bool saveAs)> OnSaveReport;
    /// Shown in the caption.
    QString ReportName;
    /// Of a report opened from a file; empty when the host keeps it.
    QString FileName;

    /// The data that a preview lays the design out over; without it, the data sets are empty.
    std::function<TDataSetList()> DataSets;
    /// Shows a preview's pages; without it, the writer shows them itself.
    std::function<void(TPreparedPages pages)> ShowPages;

    // Where the writer keeps its settings, its window's size and its splitters; empty keeps nothing.
    QString SettingsFile;
    QString FormSizeFile;
    QString PreferenceFile;
};

/// The answer to "Do you want to save the report changes?".
enum class TSaveAnswer { Yes, No, Cancel };

/// Saves the document through the host, stamped with the time of saving, and clears the modified flag only when
/// that worked. Throws what the host or the file throws; returns false when the host reports a failure.
bool SaveDesign(TDesignDocument& document, const TDesignerHost& host, bool saveAs);

/// Whether the window may close, or another report replace this one: unmodified, or the user said No, or said Yes
/// and the save worked. `ask` is asked only for a modified document; `save` saves and says whether that worked.
bool MayCloseDesign(const TDesignDocument& document, const std::function<TSaveAnswer()>& ask,
                    const std::function<bool()>& save);

/// Lays the design out as it stands, for a preview. The document, its modified flag and its undo list stay as they
/// are, whatever the report's script does; a failure comes back with the engine's list of errors. With a debugger the
/// script may pause, and the program take input meanwhile: the run is on a copy, which no edit can pull away.
TPrepareResult PreviewDesign(const TDesignDocument& document, const TDataSetList& dataSets,
                             TDebugger* debugger = nullptr);

/// A new report as the writer starts one: the data page, and "Page1" on A4 with margins of 10 mm holding a title,
/// a master data band and a page footer whose "Memo1" prints the page number on the right.
TReportTemplate NewDesign(qreal bandCaption);

/// Opens a template file in the document, with a new undo list. A file that cannot be read, or is no template, throws
/// EFileError or EFormatError with the reason, and leaves an empty report with the pages "Data" and "Page1".
void OpenDesign(TDesignDocument& document, const QString& fileName);

/// "Harbane Report Writer - NAME".
QString DesignerCaption(const TDesignerHost& host);

} // namespace harbane::reports

#pragma once

#include "reports/engine/prepare/uPrepare.h"
#include "reports/writer/uDesignDocument.h"

#include "reports/writer/snippets/uReportWriterCodeSnippetsData.h"

#include <functional>

namespace harbane {
class TVXData;
}

namespace harbane::reports {

/// What a user may not do in the report writer; the values are bit numbers.
enum class TDesignerRestriction {
    DontInsertObject = 0,
    DontDeletePage = 1,
    DontCreatePage = 2,
    DontChangePageOptions = 3,
    DontCreateReport = 4,
    DontLoadReport = 5,
    DontSaveReport = 6,
    DontPreviewReport = 7,
    DontEditVariables = 8,
    DontChangeReportOptions = 9,
    DontEditReportData = 10,
    DontShowRecentFiles = 11,
    DontEditReportScript = 12,
    DontEditInternalDatasets = 13,
};

/// A set of restrictions, stored as the bits of their numbers.
struct TDesignerRestrictions
{
    unsigned Bits = 0;

    static TDesignerRestrictions Of(std::initializer_list<TDesignerRestriction> restrictions)
    {
        TDesignerRestrictions set;
        for (TDesignerRestriction restriction : restrictions)
            set.Bits |= 1U << unsigned(restriction);
        return set;
    }
    bool Has(TDesignerRestriction restriction) const { return (Bits >> unsigned(restriction)) & 1U; }
    /// Whether the operation that the restriction names is allowed.
    bool CheckOp(TDesignerRestriction restriction) const { return !Has(restriction); }
};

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

    /// What the user may not do. The report library forbids editing the report's data.
    TDesignerRestrictions Restrictions;
    /// Whether the user holds the developer token, which shows the developer's commands.
    bool DeveloperToken = false;
    /// Where the installed templates lie, which "New..." offers; and the module whose reports are designed.
    QString ProgramFolder;
    /// The extension of template files, without its point.
    QString TemplatesExt = QStringLiteral("fr3");
    /// Shows a topic of the help; without it, there is no help to show.
    std::function<void(const QString& topic)> ShowHelp;
    /// The connection whose field dictionary gives the data tree's fields their captions; null shows their own names.
    TVXData* FieldDictionary = nullptr;
    /// The program that the writer serves, whose code snippets it offers from the program folder.
    TAppModule ApplicationModule = TAppModule::rtCheckIn;
    /// The writer designs a page of a prepared report, which `OnSaveReport` takes back: closing asks whether to keep
    /// the changes, and the window keeps none of its settings.
    bool PreparedPage = false;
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
/// a master data band and a page footer whose "Memo1" prints the page number on the right. The bands are as high as
/// a new band in the units of the moment, stacked below captions of `bandCaption`.
TReportTemplate NewDesign(qreal bandCaption, qreal bandHeight = 6 * UnitsPerMillimetre);

/// Opens a template file in the document, with a new undo list. A file that cannot be read, or is no template, throws
/// EFileError or EFormatError with the reason, and leaves an empty report with the pages "Data" and "Page1".
void OpenDesign(TDesignDocument& document, const QString& fileName);

/// Adds a file to the front of the list that the writer keeps: the most recent last, each name once, at most 8.
void AddRecentFile(QStringList& recent, const QString& fileName);

/// "Harbane Report Writer - NAME".
QString DesignerCaption(const TDesignerHost& host);

} // namespace harbane::reports

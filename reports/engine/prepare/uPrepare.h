#pragma once

#include "reports/engine/data/uReportDataSet.h"
#include "reports/engine/pages/uPreparedPages.h"
#include "reports/engine/script/uScriptErrors.h"
#include "reports/engine/template/uReportTemplate.h"

namespace harbane::reports {

class TDebugger;
class TDialogControl;
class TDialogPage;

/// Shows the dialog pages of a template.
class TDialogPresenter
{
public:
    /// Runs a control's handler, which may change any control, and may throw.
    using TClick = std::function<void(TDialogControl&)>;

    virtual ~TDialogPresenter() = default;

    /// Stores what the user has entered in the controls before each click and at the end. False for Cancel.
    virtual bool Show(TDialogPage& page, const TClick& click) = 0;
};

struct TPrepareOptions
{
    TLimits Limits;
    /// Told how many pages are finished, after each and during long work in between. False cancels.
    std::function<bool(int pages)> Progress;
    /// Without one, the controls keep their stored values.
    TDialogPresenter* Dialogs = nullptr;
    TDebugger* Debugger = nullptr;
};

/// An entry of the error list.
struct TReportError
{
    QString Message;
    QString ObjectName; ///< of the page, band or object at work; may be empty
    std::optional<TSourcePosition> ScriptPosition;

    /// The message with its place.
    QString Text() const { return ObjectName.isEmpty() ? Message : ObjectName + ": " + Message; }
    bool operator==(const TReportError&) const = default;
};

enum class TPrepareOutcome { Done, Cancelled, Failed };

struct [[nodiscard]] TPrepareResult
{
    TPrepareOutcome Outcome = TPrepareOutcome::Failed;
    TPreparedPages Pages; ///< none unless done
    /// Why it failed. When it is done, these are only notes, such as that of a photo left blank.
    std::vector<TReportError> Errors;

    bool Succeeded() const { return Outcome == TPrepareOutcome::Done; }
    /// One entry on each line.
    QString ErrorText() const;
    /// For callers to whom any other outcome is an error: throws ECancelled, or an EError with the list.
    TPreparedPages TakePages() &&;
};

/// Lays a template out over its data. The template is left as it is, and nothing is shown but its dialog pages.
TPrepareResult PrepareReport(const TReportTemplate& report, const TDataSetList& dataSets,
                             const TPrepareOptions& options = {});

} // namespace harbane::reports

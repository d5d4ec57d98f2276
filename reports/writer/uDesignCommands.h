#pragma once

#include "reports/writer/uDesignDocument.h"

namespace harbane::reports {

/// Deletes the selected objects and bands that may be deleted, as one step. A sub-report takes its page along.
/// Returns whether anything was deleted.
bool DeleteSelection(TDesignDocument& document);

} // namespace harbane::reports

namespace harbane::reports {

/// The object alignment buttons. The first selected object leads.
enum class TObjectAlignment {
    Lefts,
    Rights,
    Tops,
    Bottoms,
    HorizontalCentres,
    VerticalCentres,
    CentreInBandHorizontally,
    CentreInBandVertically,
    SpaceHorizontally,
    SpaceVertically,
    SameWidth,
    SameHeight,
};

/// Aligns the selected objects as one step, passing over those that may not move or change size. Returns whether
/// anything moved.
bool AlignObjects(TDesignDocument& document, TObjectAlignment alignment);

/// Gives the selected objects a group of their own, so that a click takes them all; or takes them out of theirs.
void GroupSelection(TDesignDocument& document);
void UngroupSelection(TDesignDocument& document);

/// Paints the selected objects last, or first, among those that lie with them.
void BringToFront(TDesignDocument& document);
void SendToBack(TDesignDocument& document);

/// Every object of the page, without its bands.
void SelectAll(TDesignDocument& document);

} // namespace harbane::reports

namespace harbane::reports {

class TSubreportView;
/// What prints the page as a sub-report; null for a page of the report's own.
TSubreportView* SubreportOf(const TReportTemplate& report, const TPage& page);

/// Adds a report page, or a dot-matrix page to a dot-matrix report, with a free name; as one step.
TPage& NewPage(TDesignDocument& document);
/// Whether the page may go: the last report page that no sub-report prints stays.
bool MayDeletePage(const TDesignDocument& document, const TPage& page);
/// Deletes the page with the sub-report that prints it and the pages of the sub-reports on it, as one step, and shows
/// the first page. False when it may not go.
bool DeletePage(TDesignDocument& document, TPage& page);
/// A blank may not stand in a page name: it becomes "_".
QString PageNameOf(const QString& typed);
/// Renames the page and the sub-reports that print it, as one step. Throws EError with "This name is not valid or is
/// already in use." and keeps the old name for a name that is empty, taken or no identifier.
void RenamePage(TDesignDocument& document, TPage& page, const QString& name);
/// Moves the page to the place of `before` in the report's order, as one step.
void MovePage(TDesignDocument& document, TPage& page, const TPage& before);

} // namespace harbane::reports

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

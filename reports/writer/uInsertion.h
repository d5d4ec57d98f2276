#pragma once

#include "reports/writer/uFormatting.h"

namespace harbane::reports {

/// Places a new object of `kind` on the page shown, at `bounds` on the paper, on the band on which its top lies; as
/// one step. A text takes the sample's look; a sub-report gets a page of its own. The new object is selected and
/// returned; null when the page cannot hold that kind. `prepare` finishes the object within the same step.
TComponent* InsertObject(TDesignDocument& document, const TKind& kind, const QRectF& bounds,
                         const TSampleFormat& sample, const TDesignLayout& layout,
                         const std::function<void(TComponent&)>& prepare = {});

/// The size of a new object whose kind gives none.
inline constexpr QSizeF DefaultObjectSize{2.5 * 10 * UnitsPerMillimetre, 0.5 * 10 * UnitsPerMillimetre};

/// Whether the page may have another band of the type: a page has one title, summary, page header, page footer,
/// column header and column footer at most.
bool MayInsertBand(const TReportPage& page, TBandType type);
/// Where a new band goes, and how high (or, for a vertical one, how wide) it is.
struct TBandPlacement
{
    bool Vertical = false;
    /// A child band goes right below this band, and takes over its child.
    TBand* ChildOf = nullptr;
    qreal Size = 6 * UnitsPerMillimetre;
};

/// Adds a band of the type below the others, as one step, and selects it.
TBand* InsertBand(TDesignDocument& document, TBandType type, const TDesignLayout& layout,
                  const TBandPlacement& placement = {});

} // namespace harbane::reports

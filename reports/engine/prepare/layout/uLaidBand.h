#pragma once

#include "reports/engine/prepare/host/uAggregates.h"
#include "reports/engine/prepare/layout/uPiece.h"

#include <limits>

namespace harbane::reports {

/// An object with its contents for the current row, still at its designed bounds.
struct TCell
{
    TLooseItem Loose;
    qreal Growth = 0;
    bool ReachesFoot = false;
    std::optional<TPiece> Subreport;

    const QRectF& Bounds() const { return Loose.Item.Bounds; }
};

/// A band whose expressions are evaluated and whose handlers have run. How far it grows is decided when the room for it
/// is known.
class TLaidBand
{
public:
    /// A sub-report among the cells makes it grow and split in any case, or rows would be lost.
    TLaidBand(std::vector<TCell> cells, qreal designHeight, bool grows, bool splits);

    TPrintedRow Row;

    qreal DesignHeight() const { return FDesignHeight; }
    /// With all the growth that it is allowed.
    qreal Height() const { return FHeight; }
    /// What must fit on a page for it to start there when it is split.
    qreal LeadHeight() const;
    bool Splits() const { return FSplits; }
    bool IsEmpty() const { return FHeight == 0 && FCells.empty(); }

    /// Where the room is too small, the texts grow less and end in "…".
    TPiece Arrange(qreal room = std::numeric_limits<qreal>::infinity()) &&;

private:
    std::vector<QRectF> GrownBounds(qreal mostGrowth) const;
    std::vector<QRectF> BoundsWithin(qreal height) const;

    std::vector<TCell> FCells;
    qreal FDesignHeight;
    qreal FDesignBottom = 0; ///< of the lowest object
    qreal FHeight;
    qreal FMostGrowth = 0;
    bool FSplits;
};

qreal HeightOf(const std::vector<TLaidBand>& bands);

} // namespace harbane::reports

#pragma once

#include "reports/engine/pages/uTextMeasurer.h"
#include "reports/engine/prepare/layout/uPiece.h"

#include <deque>

namespace harbane::reports {

/// Deals a tall piece out to one page after another, between its rows and between the lines of its texts.
class TPieceSplitter
{
public:
    TPieceSplitter(TPiece piece, TTextMeasurer& measurer);

    bool AtEnd() const { return FAtEnd; }
    /// The next part; it may be empty unless `mustAdvance` says that no page will have more room.
    TPiece Take(qreal room, bool mustAdvance);

private:
    struct TEntry
    {
        TLooseItem Loose;
        size_t PaintOrder = 0;

        QRectF& Bounds() { return Loose.Item.Bounds; }
        const QRectF& Bounds() const { return Loose.Item.Bounds; }
    };

    /// Of an item that the cut runs through.
    struct TDivision
    {
        bool HasHead = true;
        std::optional<TItemContent> Rest;
        qreal RestHeight = 0; ///< at least
    };

    qreal CleanCut(qreal lowest) const;
    TPiece CutAt(qreal cut, bool mustAdvance);
    TDivision Divide(TPageItem& item, qreal cut, bool mustAdvance) const;
    TPiece PieceOf(std::vector<TEntry> entries, qreal height) const;

    TTextMeasurer& FMeasurer;
    std::deque<TEntry> FEntries; ///< from the top
    qreal FTop = 0;              ///< of what is left
    qreal FBottom;
    bool FAtEnd = false;
};

} // namespace harbane::reports

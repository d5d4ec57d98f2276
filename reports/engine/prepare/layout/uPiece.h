#pragma once

#include "reports/engine/pages/uPageItems.h"
#include "reports/engine/script/uDisplayFormat.h"
#include "reports/engine/script/uExpression.h"

#include <vector>

namespace harbane::reports {

/// Lengths that differ by less are the same: a band drawn as high as its label must still fit on it.
inline constexpr qreal Tolerance = 0.5;

/// Where a text shows the page number. That is worked out again when the text has found its page.
struct TPageNumberMark
{
    qsizetype Position = 0;
    qsizetype Length = 0;
    TExpression Expression;
    TDisplayFormat Format;
};

/// An item that is not on a page yet.
struct TLooseItem
{
    enum class TRole {
        Whole,
        Divisible,    ///< a page may end within it
        KeepTogether, ///< unseen; a page should not end within it
        Bookmark      ///< unseen; its text is an entry of the outline
    };
    static constexpr int NoSheet = -1;

    TPageItem Item;
    TRole Role = TRole::Whole;
    /// How many pages to the right a vertical band has put it.
    int Sheet = NoSheet;
    int OutlineLevel = 0;
    std::vector<TPageNumberMark> PageNumbers;
};

/// Items that are placed relative to each other: a band, a sub-report, or the part of either that fits on a page.
struct TPiece
{
    qreal Height = 0;
    std::vector<TLooseItem> Items;
    /// What must fit on a page for the piece to start there.
    qreal LeadHeight = 0;

    void Add(TPiece&& other, QPointF offset)
    {
        for (TLooseItem& loose : other.Items) {
            loose.Item.Bounds.translate(offset);
            Items.push_back(std::move(loose));
        }
    }
};

} // namespace harbane::reports

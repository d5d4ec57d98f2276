#pragma once

#include "reports/engine/pages/uPageSelection.h"

namespace harbane::reports {

struct TGridCell
{
    const TPageItem* Item = nullptr;
    QString Text; ///< empty for a cell that is there only for its frame or fill
    std::optional<double> Number;
    QColor Background; ///< its own fill, or that of what lies beneath it
    int Column = 0;
    int Span = 1;
};

struct TGridRow
{
    std::vector<TGridCell> Cells; ///< from left to right
    qreal Top = 0;
    qreal Bottom = 0; ///< of its lowest cell, or where the next row starts if that is sooner
    int PageIndex = 0;
};

/// The texts of pages in rows and columns. It has as few columns as their positions allow, so that a title or a page
/// number does not put an empty column into a list. It refers to the pages' items.
struct TPageGrid
{
    explicit TPageGrid(const TPageSelection& pages);

    int ColumnCount() const { return int(Edges.size()) - 1; }

    std::vector<TGridRow> Rows;
    std::vector<qreal> Edges; ///< where each column starts, and where the last one ends
};

} // namespace harbane::reports

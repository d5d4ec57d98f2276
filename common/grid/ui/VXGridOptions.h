#pragma once

#include "common/grid/VXGridColumn.h"

#include <QColor>
#include <QFont>

namespace harbane {

/// What the user may do with a grid. The host can always do all of it through the model.
struct TGridOptions
{
    bool CellSelect = false; ///< else whole rows
    bool MultiSelect = false;
    bool Sorting = true;
    bool FocusTopAfterSort = false;
    bool ColumnMoving = true;
    bool ColumnSizing = true;
    bool Grouping = false; ///< through the header's menu
    bool GroupBox = false; ///< and by dragging headers into a box above them
    bool ColumnFilters = false;
    bool IncrementalSearch = false;
    bool Tagging = true;
    bool AutoRowHeight = false; ///< rows grow to hold wrapped text and pictures
    bool TouchScrolling = true;
};

/// What is left unset shows through from the style below it, and in the end from the grid's font and palette.
struct TCellStyle
{
    std::optional<QFont> Font;
    QColor Color;
    QColor TextColor;
};

struct TGridLook
{
    TCellStyle Content; ///< its colour also fills the room that the rows leave
    TCellStyle EvenRow;
    TCellStyle OddRow;
    /// A record's own style, which lies over those three.
    std::function<TCellStyle(int record)> RecordStyle;
    /// With or without the focus. Unless it has a text colour, a record keeps its own wherever that can be read.
    TCellStyle Selected;
    int FontSize = 0; ///< in points, for every style; 0 leaves them their own
    TGridLines Lines = TGridLines::Both;
    QString NoDataText = QObject::tr("<No data to display>");
};

} // namespace harbane

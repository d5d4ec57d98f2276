/*
 * Arranges the texts of pages as a table by their positions alone. For each page, CellsOf picks
 * the items that have text and RowsOf groups them from the top down. Once the rows of all pages
 * are there, ColumnEdges derives one set of columns from them, and PlaceInColumns gives each cell
 * its column and span. Blank cells join rows that texts have formed, but create neither rows nor
 * columns.
 */
#include "reports/engine/export/tables/uPageGrid.h"

#include "reports/engine/export/uExportText.h"
#include "reports/engine/pages/uRichText.h"

#include <map>

namespace harbane::reports {
namespace {

/// Edges that a hand has placed this close together were meant to line up.
constexpr qreal Tolerance = 5;

qreal LeftOf(const TGridCell& cell)
{
    return cell.Item->Bounds.left();
}

// Shapes, pictures and charts give no cell. Only a plain text item can bring a number along.
std::optional<TGridCell> CellOf(const TPageItem& item)
{
    if (const auto* text = item.As<TTextItem>())
        return TGridCell{&item, ExportableText(text->Text), text->Number};
    if (const auto* richText = item.As<TRichTextItem>())
        return TGridCell{&item, ExportableText(PlainTextOf(richText->Rtf))};
    if (const auto* barcode = item.As<TBarcodeItem>())
        return TGridCell{&item, ExportableText(barcode->Text)};
    return std::nullopt;
}

/// From the top of the page down.
std::vector<TGridCell> CellsOf(const TPreparedPage& page)
{
    std::vector<TGridCell> cells;
    std::vector<const TPageItem*> filled;
    for (const TPageItem& item : page.Items) {
        // Entered before the search below, so that an item's own fill is found first. Searching
        // backwards then finds the fill painted last beneath its centre.
        if (item.Style->Fill.Kind != TFillKind::None)
            filled.push_back(&item);
        std::optional<TGridCell> cell = CellOf(item);
        if (!cell)
            continue;
        // White letters on a dark band must not end up on white.
        const auto beneath = std::find_if(filled.rbegin(), filled.rend(), [&](const TPageItem* other) {
            return other->Bounds.contains(item.Bounds.center());
        });
        cell->Background = beneath != filled.rend() ? (*beneath)->Style->Fill.Color : page.Color;
        // Text made of blanks counts as none from here on; the cell remains for its frame or fill.
        if (cell->Text.trimmed().isEmpty())
            cell->Text.clear();
        cells.push_back(std::move(*cell));
    }
    std::ranges::stable_sort(cells, {}, [](const TGridCell& cell) { return cell.Item->Bounds.top(); });
    return cells;
}

/// A text joins a row while it starts in the upper half of all that are in it.
std::vector<TGridRow> RowsOf(const TPreparedPage& page, int pageIndex)
{
    std::vector<TGridRow> rows;
    std::vector<TGridCell> blanks;
    // The highest centre of all texts in the current row. With one text from 0 to 20 it is 10; a
    // second from 8 to 10 joins and lowers it to 9. A third that starts at 9.5 opens a new row,
    // and the Bottom of the old one is cut from 20 to 9.5.
    qreal middle = 0;
    for (TGridCell& cell : CellsOf(page)) {
        if (cell.Text.isEmpty()) {
            blanks.push_back(std::move(cell));
            continue;
        }
        const QRectF& bounds = cell.Item->Bounds;
        if (rows.empty() || bounds.top() > middle) {
            if (!rows.empty())
                rows.back().Bottom = std::min(rows.back().Bottom, bounds.top());
            rows.push_back({.Top = bounds.top(), .PageIndex = pageIndex});
            middle = bounds.center().y();
        }
        middle = std::min(middle, bounds.center().y());
        rows.back().Bottom = std::max(rows.back().Bottom, bounds.bottom());
        rows.back().Cells.push_back(std::move(cell));
    }

    for (TGridCell& blank : blanks) {
        const QRectF& bounds = blank.Item->Bounds;
        // Rows are in order of Top, as the search requires. With a Tolerance of 5, a blank from 98
        // to 122 fits a row from 100 to 118, since 122 is within 123. A blank that fits no row is
        // dropped.
        const auto row = std::ranges::lower_bound(rows, bounds.top() - Tolerance, {}, &TGridRow::Top);
        if (row != rows.end() && row->Top <= bounds.top() + Tolerance && bounds.bottom() <= row->Bottom + Tolerance)
            row->Cells.push_back(std::move(blank));
    }
    for (TGridRow& row : rows)
        std::ranges::stable_sort(row.Cells, {}, LeftOf);
    return rows;
}

/// Going right, a new column starts where a text has a neighbour in the current one, or lies beyond one of its texts.
std::vector<qreal> ColumnEdges(const std::vector<TGridRow>& rows)
{
    struct TStart
    {
        // Of all texts that start here, the rightmost start of a text directly before one of them
        // in its row.
        qreal NearestNeighbour = -std::numeric_limits<qreal>::infinity();
        qreal NearestEnd = std::numeric_limits<qreal>::infinity();
    };
    std::map<qreal, TStart> starts;
    qreal farthest = 0;
    for (const TGridRow& row : rows) {
        qreal neighbour = TStart().NearestNeighbour;
        for (const TGridCell& cell : row.Cells) {
            if (cell.Text.isEmpty())
                continue;
            TStart& start = starts[LeftOf(cell)];
            start.NearestEnd = std::min(start.NearestEnd, cell.Item->Bounds.right());
            // The exchange hands over the text before and leaves this one for the next. The first
            // text of a row has no neighbour and passes minus infinity.
            start.NearestNeighbour = std::max(start.NearestNeighbour, std::exchange(neighbour, LeftOf(cell)));
            farthest = std::max(farthest, cell.Item->Bounds.right());
        }
    }

    std::vector<qreal> edges;
    qreal end = 0;
    for (const auto& [left, start] : starts) {
        // Say the current column starts at 0. A text at 50 opens another if some row also has one
        // at 0 before it. If it stands alone, like a page number, it does so only when the
        // shortest text of the column ends before 55.
        const bool isApart = !edges.empty() && left > edges.back() + Tolerance;
        if (edges.empty() || (isApart && (start.NearestNeighbour >= edges.back() || left > end - Tolerance))) {
            edges.push_back(left);
            end = start.NearestEnd;
        }
        end = std::min(end, start.NearestEnd);
    }
    // Closes the last column, which is at least Tolerance wide. Without any text, the single edge
    // 0 makes ColumnCount 0.
    edges.push_back(edges.empty() ? 0 : std::max(farthest, edges.back() + Tolerance));
    return edges;
}

void PlaceInColumns(TGridRow& row, const std::vector<qreal>& edges)
{
    const auto columnAt = [&](qreal x) {
        // The closing edge is left out of the search, so that what lies beyond it still falls into
        // the last column; what lies left of the first edge falls into column 0.
        return std::max(0, int(std::upper_bound(edges.begin(), edges.end() - 1, x) - edges.begin()) - 1);
    };
    std::vector<TGridCell> placed;
    for (TGridCell& cell : row.Cells) {
        cell.Column = columnAt(LeftOf(cell));
        // The right side is drawn in by 10 so that a slight overlap does not count. With edges at
        // 0, 100 and 200, a cell from 0 to 108 has a Span of 1, and one to 112 has 2.
        cell.Span = std::max(1, columnAt(cell.Item->Bounds.right() - 2 * Tolerance) - cell.Column + 1);
        TGridCell* before = placed.empty() ? nullptr : &placed.back();
        if (!before || before->Column != cell.Column) {
            // A cell ends where the next one in its row begins.
            if (before)
                before->Span = std::min(before->Span, cell.Column - before->Column);
            placed.push_back(std::move(cell));
        } else if (before->Text.isEmpty()) {
            *before = std::move(cell);
        } else if (!cell.Text.isEmpty()) { // one lies on the other, and neither may be lost
            before->Text += u'\n' + cell.Text;
            // Two texts in one cell are no longer a number.
            before->Number.reset();
        }
    }
    row.Cells = std::move(placed);
}

} // namespace

TPageGrid::TPageGrid(const TPageSelection& pages)
{
    int pageIndex = 0;
    pages.ForEach(
        [&](const TPreparedPage& page) { std::ranges::move(RowsOf(page, pageIndex++), std::back_inserter(Rows)); });
    // Needs the rows of all pages, so that a column has the same place throughout.
    Edges = ColumnEdges(Rows);
    for (TGridRow& row : Rows)
        PlaceInColumns(row, Edges);
}

} // namespace harbane::reports

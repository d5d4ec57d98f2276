/*
 * Writes the grid of texts as CSV or as plain text with columns lined up by blanks. CSV takes each
 * cell's text as it is, one field per column. Plain text first breaks each cell into lines, then
 * pads right-aligned cells, then computes where the columns start, and only then joins the lines
 * of each row. That order matters, because the padding changes the widths from which the starts
 * are computed.
 */
#include "reports/engine/export/tables/uPageGrid.h"
#include "reports/engine/export/tables/uTableExport.h"
#include "reports/engine/pages/uTextMeasurer.h"

#include <QRegularExpression>

#include <map>

namespace harbane::reports {
namespace {

QString CsvField(const TGridCell& cell)
{
    // A spreadsheet would run a visitor's "=…" as a formula. With an apostrophe before it, it is a text.
    static const QRegularExpression formula(R"(\A\s*[=+@-])");
    // Negative amounts are let through as they are: "-12.50%" stays a number, while "-2+3" gets
    // the apostrophe.
    static const QRegularExpression amount(R"(\A-\p{Sc}?[\d.,]*%?\z)");
    // Semicolons count as well as commas, as some spreadsheets split at them. Blanks at either end
    // are quoted so that they are not trimmed.
    static const QRegularExpression needsQuotes(R"([",;\n\t]|\A\s|\s\z)");
    QString text = cell.Text;
    if (text.contains(formula) && !text.contains(amount))
        text.prepend(u'\'');
    return text.contains(needsQuotes) ? u'"' + text.replace(u'"', QLatin1String("\"\"")) + u'"' : text;
}

/// A cell of the plain text, broken into lines where the page breaks it.
struct TTextCell
{
    int Column = 0;
    // The first column after the cell, which for one that reaches the right edge equals the column
    // count.
    int NextColumn = 0;
    QStringList Lines;
    // In characters, of the longest line.
    qsizetype Width = 0;
    bool IsOnRight = false;
};
using TTextRow = std::vector<TTextCell>;

TTextCell TextCellOf(const TGridCell& cell, TTextMeasurer& measurer)
{
    const TTextStyle& style = cell.Item->Style->Text;
    // Widths are counted in characters, so a tab becomes one blank, and a letter with a separate
    // accent is composed into one character where Unicode has it.
    const QString text = QString(cell.Text).replace(u'\t', u' ').normalized(QString::NormalizationForm_C);
    TTextCell result{cell.Column, cell.Column + cell.Span, text.split(u'\n'), 0,
                     style.HAlign == THAlign::Right && cell.Span == 1};
    // Only text that the page itself would wrap is broken again; numbers and barcodes stay in one
    // piece. MaxLength as height gives the lines room that the page may not have had. If the fit
    // is cut short even so, the unbroken lines stay.
    if (style.WordWrap && !style.ShrinkToFit && style.Rotation == 0 && !cell.Item->As<TBarcodeItem>() && !cell.Number) {
        const TFittedText fitted = measurer.Fit(text, style, {cell.Item->Bounds.width(), MaxLength});
        if (!fitted.Elided) {
            result.Lines.clear();
            std::ranges::transform(fitted.Lines, std::back_inserter(result.Lines), &TTextLine::Text);
        }
    }
    for (const QString& line : result.Lines)
        result.Width = std::max(result.Width, line.size());
    return result;
}

/// The texts that stand on the right of a column are padded to the widest of them.
void AlignRight(std::vector<TTextRow>& rows, int columnCount)
{
    // The widest text of each column has to be known before any is padded, hence two passes.
    std::vector<qsizetype> widths(columnCount);
    for (const TTextCell& cell : rows | std::views::join) {
        if (cell.IsOnRight)
            widths[cell.Column] = std::max(widths[cell.Column], cell.Width);
    }
    for (TTextCell& cell : rows | std::views::join) {
        if (!cell.IsOnRight)
            continue;
        // The padded width counts from here on, also for ColumnStarts.
        cell.Width = widths[cell.Column];
        for (QString& line : cell.Lines)
            line = line.rightJustified(cell.Width);
    }
}

/// Each column starts as far left as the texts before it allow, in any row.
std::vector<qsizetype> ColumnStarts(const std::vector<TTextRow>& rows, int columnCount)
{
    constexpr qsizetype gap = 2;
    std::map<std::pair<int, int>, qsizetype> distances; // to a column, from an earlier one
    // Even a column that no text begins or ends in stays two characters from the one before.
    for (int column = 1; column < columnCount; ++column)
        distances[{column, column - 1}] = gap;
    for (const TTextCell& cell : rows | std::views::join) {
        qsizetype& distance = distances[{cell.NextColumn, cell.Column}];
        distance = std::max(distance, cell.Width + gap);
    }
    std::vector<qsizetype> starts(columnCount + 1);
    // The map is ordered by target column, and each distance comes from an earlier one, so the
    // start it builds on is final. If column 0 is 10 wide, column 1 starts at 12 and an empty one
    // puts column 2 at 14; a title 30 wide across columns 0 and 1 pushes column 2 to 32 and leaves
    // column 1 at 12.
    for (const auto& [columns, distance] : distances)
        starts[columns.first] = std::max(starts[columns.first], starts[columns.second] + distance);
    return starts;
}

QString LinesOf(const TTextRow& row, const std::vector<qsizetype>& starts)
{
    QStringList lines;
    for (const TTextCell& cell : row) {
        // A row is as high as its tallest cell. Cells come from left to right, so each line is
        // filled up to the column's start before the text is added.
        lines.resize(std::max(lines.size(), cell.Lines.size()));
        for (qsizetype i = 0; i < cell.Lines.size(); ++i)
            lines[i] = lines[i].leftJustified(starts[cell.Column]) + cell.Lines[i];
    }
    return lines.join(u'\n') + u'\n';
}

} // namespace

QByteArray WriteCsv(const TPageSelection& pages, const TExportOptions& /*options*/)
{
    const TPageGrid grid(pages);
    QByteArray csv = "\xEF\xBB\xBF";
    for (const TGridRow& row : grid.Rows) {
        // Each record has a field for every column; those that a wide cell spans stay empty.
        QStringList fields(grid.ColumnCount());
        for (const TGridCell& cell : row.Cells)
            fields[cell.Column] = CsvField(cell);
        csv += fields.join(u',').toUtf8() + "\r\n";
    }
    return csv;
}

QByteArray WritePlainText(const TPageSelection& pages, const TExportOptions& /*options*/)
{
    const TPageGrid grid(pages);
    TTextMeasurer measurer;
    std::vector<TTextRow> rows;
    for (const TGridRow& row : grid.Rows) {
        // Added for each row of the grid, so that rows[i] and grid.Rows[i] stay the same row in
        // the loop below.
        rows.emplace_back();
        for (const TGridCell& cell : row.Cells) {
            if (!cell.Text.isEmpty())
                rows.back().push_back(TextCellOf(cell, measurer));
        }
    }
    AlignRight(rows, grid.ColumnCount());
    const std::vector<qsizetype> starts = ColumnStarts(rows, grid.ColumnCount());

    constexpr qreal emptyLine = 12;
    QByteArray text;
    for (size_t i = 0; i < rows.size(); ++i) {
        // A new page gets a form feed in place of an empty line. Within a page, a distance of 12
        // units or more gives one empty line, however large it is.
        if (i > 0 && grid.Rows[i].PageIndex != grid.Rows[i - 1].PageIndex)
            text += "\f\n";
        else if (i > 0 && grid.Rows[i].Top - grid.Rows[i - 1].Bottom >= emptyLine)
            text += '\n';
        text += LinesOf(rows[i], starts).toUtf8();
    }
    return text;
}

} // namespace harbane::reports

/*
 * Turns the selected pages into the bytes of a workbook with one worksheet. WriteXlsx builds a
 * TPageGrid from the pages, lets TWorkbook write it to a file in a temporary folder and reads that
 * file back. The grid's edges become column widths, its rows become sheet rows, and cells that
 * look alike share one format. SetUp, WriteRows and Close run in that order, and the file can be
 * read only after Close. Error codes from the library go through Check, which turns them into
 * EError.
 */
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "reports/engine/export/tables/uPageGrid.h"
#include "reports/engine/export/tables/uTableExport.h"
#include "reports/engine/export/uExportText.h"
#include "reports/engine/pages/uTextMeasurer.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>
#include <xlsxwriter.h>

namespace harbane::reports {
namespace {

// Excel's limit for the height of a row. ApplyFont caps font sizes with it too.
constexpr qreal TallestRow = 409; // points
// Excel's limit for one sheet. WriteRows stops collecting breaks here, and the 0 that ends its
// list comes on top of this count.
constexpr size_t MostPageBreaks = 1023;

void Check(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        throw EError(QObject::tr("The workbook could not be made: %1").arg(lxw_strerror(error)));
}

/// The library takes 0 for "not set", and has a value of its own for black.
lxw_color_t ColorOf(const QColor& color)
{
    // The mask drops the alpha byte that rgb() sets, so black arrives as 0 and has to be swapped.
    const lxw_color_t rgb = color.rgb() & RGB_MASK;
    return rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : rgb;
}

/// A spreadsheet keeps 15 digits, and a record id has 16.
bool IsNumber(const TGridCell& cell)
{
    // 999999999999999 passes and is written as a number; 1234567890123456 does not, and Write puts
    // it down as text with all its digits.
    return cell.Number && std::abs(*cell.Number) < 1e15;
}

/// The format in which a spreadsheet shows the number as the page does; empty where that cannot be told.
QString NumberFormatOf(const TGridCell& cell)
{
    // The parts are sign, prefix, whole digits with commas, decimals with their point, and suffix.
    // "$1,234.50 kg" gives "", "$", "1,234", ".50" and " kg". A text such as "12/05" does not
    // match, which leaves all parts empty and so yields no format.
    static const QRegularExpression shown(R"(\A(-?)([^\d.]*)([\d,]*)(\.\d+)?(\D*)\z)");
    static const QRegularExpression anyCharacter("(.)");
    const QRegularExpressionMatch match = shown.match(cell.Text);
    const QString whole = match.captured(3);
    // The point is counted in the capture, so ".50" gives 2 and a missing part gives -1.
    const qsizetype decimals = match.capturedLength(4) - 1;
    if (!IsNumber(cell) || (whole.isEmpty() && decimals < 0))
        return {};

    // Puts a backslash before each character, so that letters such as "d" or "m" are shown and not
    // read as format codes.
    const auto literal = [&](int part) { return match.captured(part).replace(anyCharacter, R"(\\1)"); };
    const QString digits = whole.contains(u',') ? "#,##0" : QString(whole.startsWith(u'0') ? whole.size() : 1, u'0');
    const QString format =
        literal(2) + digits + (decimals > 0 ? u'.' + QString(decimals, u'0') : QString()) + literal(5);
    // With a single section the spreadsheet adds the minus sign itself. Where the page shows a
    // negative number without one, as in "(5.00)", the format goes into the second section, which
    // is for negative numbers and gets no sign added.
    return *cell.Number < 0 && match.capturedLength(1) == 0 ? "General;" + format : format;
}

uint8_t BorderOf(const TFrame& frame)
{
    // Indexed by the line style, so the order must follow TLineStyle.
    constexpr std::array borders{LXW_BORDER_THIN,     LXW_BORDER_DASHED,       LXW_BORDER_DOTTED,
                                 LXW_BORDER_DASH_DOT, LXW_BORDER_DASH_DOT_DOT, LXW_BORDER_DOUBLE};
    if (frame.Width <= 0)
        return LXW_BORDER_NONE;
    // Width makes a difference for solid lines alone; the other styles have one weight here.
    return frame.Style == TLineStyle::Solid && frame.Width >= 2 ? LXW_BORDER_MEDIUM : borders.at(size_t(frame.Style));
}

void ApplyFont(lxw_format* format, const TFont& font)
{
    // Name and size are brought into range first: at most 31 characters, and from 1 to 409 points.
    format_set_font_name(format, ExportableText(font.Name).left(31).toUtf8());
    format_set_font_size(format, std::clamp(font.Size, 1.0, TallestRow));
    format_set_font_color(format, ColorOf(font.Color));
    if (font.Bold)
        format_set_bold(format);
    if (font.Italic)
        format_set_italic(format);
    if (font.Underline)
        format_set_underline(format, LXW_UNDERLINE_SINGLE);
    if (font.StrikeOut)
        format_set_font_strikeout(format);
}

void ApplyStyle(lxw_format* format, const TItemStyle& style)
{
    // Both tables are indexed by the alignment enums, so their order must follow them.
    constexpr std::array across{LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT, LXW_ALIGN_JUSTIFY};
    constexpr std::array down{LXW_ALIGN_VERTICAL_TOP, LXW_ALIGN_VERTICAL_CENTER, LXW_ALIGN_VERTICAL_BOTTOM};
    const TTextStyle& text = style.Text;
    ApplyFont(format, text.Font);
    format_set_align(format, across.at(size_t(text.HAlign)));
    format_set_align(format, down.at(size_t(text.VAlign)));
    format_set_text_wrap(format);
    // The library turns text by -90 to 90 degrees and gives 270 another meaning, stacked letters,
    // hence -90. A cell cannot stand on its head, so text at 180 stays upright.
    if (text.Rotation != 180)
        format_set_rotation(format, int16_t(text.Rotation == 270 ? -90 : text.Rotation));
    if (text.RightToLeft)
        format_set_reading_order(format, 2);

    const TFrame& frame = style.Frame;
    // The sides are switched one by one but share the frame's width, style and color.
    const auto border = [&](bool isDrawn) { return isDrawn ? BorderOf(frame) : uint8_t(LXW_BORDER_NONE); };
    format_set_left(format, border(frame.Left));
    format_set_top(format, border(frame.Top));
    format_set_right(format, border(frame.Right));
    format_set_bottom(format, border(frame.Bottom));
    format_set_border_color(format, ColorOf(frame.Color));
}

/// One sheet with all the pages below each other.
class TWorkbook
{
public:
    TWorkbook(const TPageGrid& grid, const QString& fileName, const QString& workFolder) : FGrid(grid)
    {
        // The library's own temporary files go into the same folder as the workbook and disappear
        // with it.
        QByteArray folder = QFile::encodeName(workFolder);
        lxw_workbook_options options{.tmpdir = folder.data()};
        FBook.reset(workbook_new_opt(QFile::encodeName(fileName), &options));
        // A failed workbook leaves the sheet null as well, so one check covers both.
        FSheet = FBook ? workbook_add_worksheet(FBook.get(), nullptr) : nullptr;
        Check(FSheet ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED);
    }

    void SetUp(const TPreparedPage& page, const TDocumentInfo& info)
    {
        // Owns the bytes that the properties point to, so it must live until they have been handed
        // over. The indexes below follow the order of this list.
        std::array<QByteArray, 4> texts;
        std::ranges::transform(std::array{info.Title, info.Subject, info.Author, info.Keywords}, texts.begin(),
                               [](const QString& text) { return ExportableText(text).toUtf8(); });
        lxw_doc_properties properties{.title = texts[0].data(),
                                      .subject = texts[1].data(),
                                      .author = texts[2].data(),
                                      .keywords = texts[3].data()};
        Check(workbook_set_properties(FBook.get(), &properties));

        if (page.Paper.Code != CustomPaperCode)
            worksheet_set_paper(FSheet, uint8_t(page.Paper.Code));
        if (page.Paper.Orientation == TOrientation::Landscape)
            worksheet_set_landscape(FSheet);
        const QMarginsF inches = page.Margins / UnitsPerInch;
        worksheet_set_margins(FSheet, inches.left(), inches.right(), inches.top(), inches.bottom());
        // One page wide; the 0 leaves the number of pages downwards open.
        worksheet_fit_to_pages(FSheet, 1, 0);
        // Checked before any column is set, so a grid that is too wide fails as a whole.
        Check(FGrid.ColumnCount() <= LXW_COL_MAX ? LXW_NO_ERROR : LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
        for (int column = 0; column < FGrid.ColumnCount(); ++column)
            Check(worksheet_set_column_pixels(FSheet, column, column, qRound(Width(column, 1)), nullptr));
    }

    void WriteRows()
    {
        std::vector<lxw_row_t> pageBreaks;
        for (lxw_row_t index = 0; index < FGrid.Rows.size(); ++index) {
            const TGridRow& row = FGrid.Rows[index];
            // The library hides a row of height 0, so a row gets at least 1 point.
            Check(worksheet_set_row(FSheet, index, std::clamp(Height(row) / UnitsPerPoint, 1.0, TallestRow), nullptr));
            for (const TGridCell& cell : row.Cells)
                Write(index, cell);
            // A break is named by the first row after it: if the second page starts at index 20,
            // the entry is 20. Index 0 must stay out, since a 0 ends the list.
            if (index > 0 && row.PageIndex != FGrid.Rows[index - 1].PageIndex && pageBreaks.size() < MostPageBreaks)
                pageBreaks.push_back(index);
        }
        pageBreaks.push_back(0); // ends the list
        if (pageBreaks.size() > 1)
            Check(worksheet_set_h_pagebreaks(FSheet, pageBreaks.data()));
    }

    // workbook_close frees the workbook even when it fails, so ownership is given up first. The
    // sheet and the formats are gone afterwards.
    void Close() { Check(workbook_close(FBook.release())); }

private:
    // With edges 0, 50 and 120, Width(0, 2) is 120. The entry at column + span must exist, so
    // there is one edge more than there are columns.
    qreal Width(int column, int span) const { return FGrid.Edges[column + span] - FGrid.Edges[column]; }

    /// High enough for every text to be seen whole.
    qreal Height(const TGridRow& row)
    {
        qreal height = row.Bottom - row.Top;
        for (const TGridCell& cell : row.Cells) {
            const TTextStyle& style = cell.Item->Style->Text;
            // Takes over the font alone; the item's other text settings do not count in the
            // measurement.
            const TTextStyle inCell{.Font = style.Font, .GapX = 4};
            // Text that stands sideways or aslant does not wrap at the cell's width, so its item's
            // height on the page is used.
            height = std::max(height, style.Rotation % 180 != 0
                                          ? cell.Item->Bounds.height()
                                          : FMeasurer.NeededHeight(cell.Text, inCell, Width(cell.Column, cell.Span)));
        }
        return height;
    }

    void Write(lxw_row_t row, const TGridCell& cell)
    {
        // The file format reads "_x0041_" as "A" unless its underscore is written in the same way.
        static const QRegularExpression escape("_(?=x[0-9A-Fa-f]{4}_)");
        lxw_format* format = FormatOf(cell);
        // Merging writes an empty text into the first cell, so it must come before the value. The
        // last column is inclusive: a span of 3 from column 2 covers 2 to 4.
        if (cell.Span > 1)
            Check(worksheet_merge_range(FSheet, row, cell.Column, row, cell.Column + cell.Span - 1, "", format));
        // For text, the look-ahead replaces just the underscore, so "_x0041_" is stored as
        // "_x005F_x0041_".
        if (IsNumber(cell))
            Check(worksheet_write_number(FSheet, row, cell.Column, *cell.Number, format));
        else
            Check(worksheet_write_string(FSheet, row, cell.Column,
                                         QString(cell.Text).replace(escape, "_x005F_").toUtf8(), format));
    }

    lxw_format* FormatOf(const TGridCell& cell)
    {
        const QString numberFormat = cell.Number ? NumberFormatOf(cell) : QString();
        // A valid color has its alpha byte set here, so even black differs from the 0 for "none".
        const QRgb background = cell.Background.isValid() ? cell.Background.rgb() : 0;
        // Styles are compared by address, so they must stay alive as long as the map. The
        // reference lets a new format be stored in place.
        lxw_format*& format = FFormats[{cell.Item->Style.get(), background, numberFormat}];
        if (format)
            return format;
        format = workbook_add_format(FBook.get());
        Check(format ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED);
        ApplyStyle(format, *cell.Item->Style);
        // A white fill would hide the sheet's grid lines.
        if (cell.Background.isValid() && cell.Background != Qt::white)
            format_set_bg_color(format, ColorOf(cell.Background));
        // A format that does not fit the library's field is dropped whole; the cell still holds
        // its number.
        if (const QByteArray bytes = numberFormat.toUtf8(); !bytes.isEmpty() && bytes.size() < LXW_FORMAT_FIELD_LEN)
            format_set_num_format(format, bytes);
        return format;
    }

    const TPageGrid& FGrid;
    // Frees the book when something throws before Close.
    std::unique_ptr<lxw_workbook, decltype(&lxw_workbook_free)> FBook{nullptr, lxw_workbook_free};
    lxw_worksheet* FSheet = nullptr;
    std::map<std::tuple<const TItemStyle*, QRgb, QString>, lxw_format*> FFormats;
    TTextMeasurer FMeasurer;
};

} // namespace

QByteArray WriteXlsx(const TPageSelection& pages, const TExportOptions& options)
{
    // The library writes only to files, so it gets a folder that nobody else can look into.
    const QTemporaryDir folder(TempFolder() + "workbook-XXXXXX");
    if (!folder.isValid())
        throw EFileError(QObject::tr("The workbook could not be made: %1").arg(folder.errorString()));
    const QString fileName = folder.filePath("report.xlsx");

    const TPageGrid grid(pages);
    TWorkbook workbook(grid, fileName, folder.path());
    // The first page decides paper, orientation and margins for the whole sheet.
    workbook.SetUp(pages.Page(0), options.Info);
    workbook.WriteRows();
    workbook.Close();
    // The bytes must be read here, as the folder is deleted when the function returns.
    return ReadFileBytes(fileName);
}

} // namespace harbane::reports

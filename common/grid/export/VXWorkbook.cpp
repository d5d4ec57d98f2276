/*
 * Builds an .xls file in memory as a chain of records, each made of an id, a length and its
 * content. WriteWorkbook cuts the rows into sheets and has each built on its own, while the texts
 * of all cells gather in one TSharedStrings that the sheets share; a cell holds only an index into
 * it. The shared texts stand before the sheets in the stream but can be written only once every
 * sheet is built. The joined stream then goes to CompoundFile.
 */
#include "common/grid/export/VXWorkbook.h"

#include "common/grid/export/VXCompoundFile.h"
#include "common/system/VXErrors.h"

#include <QHash>
#include <QObject>
#include <QtEndian>

#include <span>

namespace harbane {

namespace {

constexpr qsizetype RowsPerSheet = 65'536;
constexpr qsizetype MostColumns = 256;
constexpr qsizetype LongestText = 32'767;
// In bytes of content, without the four of the record's id and length.
constexpr qsizetype LongestRecord = 8224;

enum class TRecordId : quint16 {
    Eof = 0x000A,
    Font = 0x0031,
    Continue = 0x003C,
    Window1 = 0x003D,
    CodePage = 0x0042,
    ColumnInfo = 0x007D,
    BoundSheet = 0x0085,
    CellFormat = 0x00E0,
    SharedStrings = 0x00FC,
    SharedLabel = 0x00FD,
    Dimensions = 0x0200,
    Window2 = 0x023E,
    Style = 0x0293,
    Bof = 0x0809
};

// Fifteen styles and the default cell format must come first.
constexpr int StyleCount = 15;
// Places in the list that Formats writes: 0 to 14 are the styles, 15 is the default, and these two
// follow. A format put in before them there moves both numbers.
constexpr int TextFormat = 16;
constexpr int CaptionFormat = 17;
constexpr char WideCharacters = 1;

// Low byte first, and only the low 16 bits of each value: 0x0809 becomes 09 08, and 65,536 would
// become 0. Callers must keep their values within that range.
QByteArray Words(std::initializer_list<qsizetype> values)
{
    QByteArray bytes;
    for (const qsizetype value : values)
        bytes.append(char(value)).append(char(value >> 8));
    return bytes;
}

// The low word comes first: 70,000 is 0x11170, so it is written as 0x1170 and then 1.
QByteArray Long(qsizetype value)
{
    return Words({value, value >> 16});
}

QByteArray Characters(QStringView text)
{
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    qToLittleEndian<quint16>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

// The length takes a single byte, so this is only for texts of up to 255 UTF-16 units, such as
// font and sheet names.
QByteArray ShortText(const QString& text)
{
    return QByteArray(1, char(text.size())) + WideCharacters + Characters(text);
}

// The length has 16 bits and nothing is split here. Content that can outgrow LongestRecord has to
// be divided by the caller, as TSharedStrings does.
QByteArray Record(TRecordId id, const QByteArray& content = {})
{
    return Words({qsizetype(id), content.size()}) + content;
}

QByteArray Bof(int kind)
{
    return Record(TRecordId::Bof, Words({0x0600, kind, 0x0DBB, 1996}) + Long(0) + Long(6));
}

/// The texts of all cells, each once.
class TSharedStrings
{
public:
    // Gives the text's index, the same one for equal texts. Adding "a", "b", "a" returns 0, 1, 0
    // and leaves two texts with three uses; the file states both counts.
    qsizetype Add(const QString& text)
    {
        if (text.size() > LongestText)
            throw EError(QObject::tr("A cell of a spreadsheet holds at most %1 characters.").arg(LongestText));
        ++FUses;
        const auto known = FIndexes.constFind(text);
        if (known != FIndexes.cend())
            return *known;
        FTexts.append(text);
        return FIndexes[text] = FTexts.size() - 1;
    }

    // Writes the texts in the order of their indexes, over as many records as they need. The first
    // record opens with the two counts, so there is one even when no cell has a text.
    QByteArray Records() const
    {
        constexpr qsizetype LeastStart = 7; // the length, the flags and one whole character
        QByteArray records;
        QByteArray content = Long(FUses) + Long(FTexts.size());
        const auto flush = [&] {
            records += Record(records.isEmpty() ? TRecordId::SharedStrings : TRecordId::Continue, content);
            content.clear();
        };
        for (QStringView rest : FTexts) {
            // The length, the flags and the first character of a text must stay together, so a
            // text that has no room for them begins in a new record.
            if (content.size() + LeastStart > LongestRecord)
                flush();
            content += Words({rest.size()});
            // Each part of a divided text starts with the flag byte again. For one text of 5,000
            // characters, the first record has 11 bytes taken and room for (8224 - 11) / 2 = 4,106
            // characters; the other 894 follow in a Continue record.
            while (true) {
                content += WideCharacters;
                qsizetype count = std::min(rest.size(), (LongestRecord - content.size()) / 2);
                // The cut would fall inside a surrogate pair, so the whole pair moves to the next
                // record.
                if (count < rest.size() && rest[count].isLowSurrogate())
                    --count;
                content += Characters(rest.first(count));
                rest = rest.sliced(count);
                if (rest.isEmpty())
                    break;
                flush();
            }
        }
        flush();
        return records;
    }

private:
    QHash<QString, qsizetype> FIndexes;
    QStringList FTexts;
    qsizetype FUses = 0;
};

QByteArray Formats()
{
    constexpr int Automatic = 0x7FFF;
    constexpr int BoldFont = 1;
    constexpr int AsText = 49;
    QByteArray records;
    // The order counts: BoldFont is the index of the second font, the one with weight 700.
    for (const int weight : {400, 700, 400, 400})
        records += Record(TRecordId::Font, Words({200, 0, Automatic, weight, 0, 0, 0}) + ShortText("Arial"));

    const auto format = [](int font, int numberFormat, bool isStyle) {
        return Record(TRecordId::CellFormat, Words({font, numberFormat, isStyle ? 0xFFF5 : 0x0001, 0x0020,
                                                    isStyle ? 0 : 0x0C00, 0, 0, 0, 0, 0x20C0}));
    };
    return records + format(0, 0, true).repeated(StyleCount) + format(0, 0, false) + format(0, AsText, false)
           + format(BoldFont, AsText, false) + Record(TRecordId::Style, Words({0x8000, 0xFF00}));
}

QByteArray Sheet(const TTextTable& table, std::span<const QStringList> rows, bool selected, TSharedStrings& strings)
{
    constexpr int PixelsPerCharacter = 7;
    QByteArray sheet = Bof(0x0010);
    for (qsizetype column = 0; column < table.Widths.size(); ++column) {
        // In 256ths of a character: 200 pixels give 200 / 7 + 1 = 29 characters, written as 7,424.
        // The limit of 255 keeps the product within 16 bits, since 256 * 256 would be written as
        // 0.
        const int width = std::min(table.Widths[column] / PixelsPerCharacter + 1, 255) * 256;
        sheet += Record(TRecordId::ColumnInfo, Words({column, column, width, TextFormat, 0, 0}));
    }
    sheet += Record(TRecordId::Dimensions, Long(0) + Long(std::ssize(rows) + 1) + Words({0, table.Captions.size(), 0}));

    qsizetype row = 0;
    const auto writeRow = [&](const QStringList& cells, int format) {
        for (qsizetype column = 0; column < cells.size(); ++column) {
            // An empty cell gets no record and adds nothing to the shared texts.
            if (cells[column].isEmpty())
                continue;
            sheet += Record(TRecordId::SharedLabel, Words({row, column, format}) + Long(strings.Add(cells[column])));
        }
        ++row;
    };
    writeRow(table.Captions, CaptionFormat);
    for (const QStringList& cells : rows)
        writeRow(cells, TextFormat);
    return sheet + Record(TRecordId::Window2, Words({selected ? 0x06B6 : 0x00B6, 0, 0, 64, 0, 0, 0, 0, 0}))
           + Record(TRecordId::Eof);
}

} // namespace

QByteArray WriteWorkbook(const TTextTable& table)
{
    if (table.Captions.size() > MostColumns)
        throw EError(QObject::tr("A spreadsheet holds at most %1 columns.").arg(MostColumns));

    TSharedStrings strings;
    QByteArrayList sheets;
    std::span<const QStringList> rest = table.Rows;
    // The body runs at least once, so a table without rows still gives a sheet with its captions.
    do {
        // One row of each sheet goes to the captions. 70,000 rows become a sheet of 65,535 and one
        // of 4,465.
        const auto rows = rest.first(std::min(rest.size(), size_t(RowsPerSheet - 1)));
        sheets.append(Sheet(table, rows, sheets.isEmpty(), strings));
        rest = rest.subspan(rows.size());
    } while (!rest.empty());

    constexpr int Utf16 = 1200;
    const QByteArray head = Bof(0x0005) + Record(TRecordId::CodePage, Words({Utf16}))
                            + Record(TRecordId::Window1, Words({0, 0, 16000, 9000, 0x0038, 0, 0, 1, 600})) + Formats();
    // Must come after the loop above, which is what fills the strings.
    const QByteArray tail = strings.Records() + Record(TRecordId::Eof);
    // The list of sheets says where each begins, which depends on its own length.
    const auto sheetList = [&](qsizetype start) {
        QByteArray records;
        for (int number = 1; const QByteArray& sheet : std::as_const(sheets)) {
            records +=
                Record(TRecordId::BoundSheet, Long(start) + Words({0}) + ShortText(QString("Sheet%1").arg(number++)));
            start += sheet.size();
        }
        return records;
    };
    // An offset takes four bytes whatever its value, so a list made with a start of 0 already has
    // the final length. The second call then uses the real start of the first sheet, behind the
    // head, the list and the tail.
    const QByteArray list = sheetList(head.size() + sheetList(0).size() + tail.size());
    return CompoundFile("Workbook", head + list + tail + sheets.join());
}

} // namespace harbane

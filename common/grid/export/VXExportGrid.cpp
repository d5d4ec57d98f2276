/*
 * Writes the listed records of a grid to a file as a spreadsheet, CSV, HTML or XML. TextTableOf
 * first reduces the grid to captions, widths and plain texts, so the writers know nothing of the
 * model. Write picks the writer for the format, and ExportGridToFile settles the file name and
 * stores the finished bytes in one go.
 */
#include "common/grid/export/VXExportGrid.h"

#include "common/grid/export/VXWorkbook.h"
#include "common/system/VXFiles.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamWriter>

namespace harbane {

namespace {

TTextTable TextTableOf(const TGridModel& grid)
{
    std::vector<int> columns;
    // Grouped columns go first, outermost at the left, because ShownColumns leaves them out and
    // the group headings are not exported. The lookup needs no check, as the model keeps only
    // groups whose column exists.
    for (const TSortKey& group : grid.Arrangement().Groups)
        columns.push_back(*grid.FindColumn(group.Column));
    std::ranges::copy(grid.ShownColumns(), std::back_inserter(columns));

    TTextTable table;
    for (const int column : columns) {
        table.Captions.append(grid.Columns()[column].Caption);
        table.Widths.append(grid.Columns()[column].Width);
    }
    for (const int record : grid.Records()) {
        QStringList& row = table.Rows.emplace_back();
        // A picture leaves an empty cell instead of none, so that the cells after it stay under
        // their captions.
        for (const int column : columns)
            row.append(grid.Columns()[column].Kind == TColumnKind::Picture ? QString() : grid.Text(record, column));
    }
    return table;
}

QByteArray WriteCsv(const TTextTable& table)
{
    QByteArray file;
    const auto writeLine = [&](QStringList cells) {
        // Every cell is quoted and its own quotes are doubled, so commas and line breaks stay
        // inside it: 5" pipe is written as "5"" pipe".
        for (QString& cell : cells)
            cell = '"' + cell.replace('"', "\"\"") + '"';
        file += cells.join(',').toUtf8() + "\r\n";
    };
    writeLine(table.Captions);
    std::ranges::for_each(table.Rows, writeLine);
    return file;
}

/// Markup has no way of writing these characters.
QString WithoutControls(QString text)
{
    // Works on UTF-16 units and lets surrogates through, so characters beyond 0xFFFF survive. Tab,
    // line feed and carriage return stay as well.
    return text.removeIf([](QChar character) {
        const char16_t code = character.unicode();
        return (code < ' ' && code != '\t' && code != '\n' && code != '\r') || code >= 0xFFFE;
    });
}

QByteArray WriteHtml(const TTextTable& table, const QString& title)
{
    QByteArray file =
        "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + title.toHtmlEscaped().toUtf8()
        + "</title>\n<style>\n"
          "table { border-collapse: collapse; font: 10pt sans-serif; }\n"
          "th, td { border: 1px solid #bbb; padding: 3px 6px; text-align: left; white-space: pre-wrap; }\n"
          "th { background: #eee; }\n"
          "</style>\n</head>\n<body>\n<table>\n";
    const auto writeRow = [&](const QStringList& cells, const QByteArray& tag) {
        file += "<tr>";
        // Escaping makes markup characters in a cell show up as text: a<b is written as a&lt;b.
        // Line breaks stay visible through the pre-wrap style above.
        for (const QString& cell : cells)
            file += '<' + tag + '>' + WithoutControls(cell).toHtmlEscaped().toUtf8() + "</" + tag + '>';
        file += "</tr>\n";
    };
    writeRow(table.Captions, "th");
    for (const QStringList& row : table.Rows)
        writeRow(row, "td");
    return file + "</table>\n</body>\n</html>\n";
}

QByteArray WriteXml(const TTextTable& table)
{
    QByteArray file;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    const auto writeList = [&](const QString& list, const QString& item, const QStringList& texts) {
        xml.writeStartElement(list);
        for (const QString& text : texts)
            xml.writeTextElement(item, WithoutControls(text));
        xml.writeEndElement();
    };
    xml.writeStartDocument();
    xml.writeStartElement("List");
    writeList("Columns", "Column", table.Captions);
    for (const QStringList& row : table.Rows)
        writeList("Row", "Cell", row);
    // Also closes the List element, which is still open.
    xml.writeEndDocument();
    // A parser would drop a bare one.
    return file.replace('\r', "&#13;");
}

QByteArray Write(const TTextTable& table, TGridFormat format, const QString& title)
{
    switch (format) {
    case TGridFormat::Spreadsheet:
        return WriteWorkbook(table);
    case TGridFormat::Csv:
        return WriteCsv(table);
    case TGridFormat::Html:
        return WriteHtml(table, title);
    case TGridFormat::Xml:
        break;
    }
    return WriteXml(table);
}

} // namespace

QStringList GridFormatFilters()
{
    return {QObject::tr("Microsoft Excel Document (*.xls)"), QObject::tr("Comma Delimited Text (*.csv)"),
            QObject::tr("HTML File (*.htm)"), QObject::tr("XML File (*.xml)")};
}

QString WithExtension(const QString& fileName, const QString& extension)
{
    // Takes off a final dot with up to four letters or digits, the first being a letter.
    // "list.csv" becomes "list" and "list." loses its dot, while "Plan 12.5" stays whole because a
    // digit follows the dot.
    static const QRegularExpression own(R"(\.([A-Za-z][A-Za-z0-9]{0,3})?$)");
    return QString(fileName).remove(own) + extension;
}

QString GridFileName(const QString& fileName, TGridFormat format)
{
    constexpr std::array Extensions{".xls", ".csv", ".html", ".xml"};
    // The extensions stand in the order of the format values, counted from 1, so a new format
    // needs its entry at the matching place. A value outside the list makes at() throw.
    return WithExtension(fileName, Extensions.at(int(format) - 1));
}

void ExportGridToFile(const TGridModel& grid, TGridFormat format, const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    const QString finalName = GridFileName(fileName, format);
    // The title is the final name without folder and last extension, so "Rooms.2.html" gives
    // "Rooms.2". Only the HTML writer uses it.
    WriteFileAtomically(finalName, Write(TextTableOf(grid), format, QFileInfo(finalName).completeBaseName()),
                        TFileAccess::Ordinary);
}

} // namespace harbane

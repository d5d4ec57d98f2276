/*
 * Exports a grid and has other programs read the files, so a mistake shared by writing and reading
 * cannot hide. Rows go into a grid model, from there to a file in one of four formats, and come
 * back through a Python script or an office conversion as lists to compare. The dialog test
 * scripts the user's answers beforehand, because the call returns only when the dialogs are done.
 */
#include "common/grid/ui/VXExportDialog.h"
#include "common/system/VXFiles.h"
#include "tests/support/TestOffice.h"
#include "tests/support/TestProcess.h"
#include "tests/support/ui/TestWindows.h"

#include <QJsonDocument>

namespace harbane::test {
namespace {

/// Prints the sheets of a file, each as its rows.
constexpr auto Reader = R"py(
import csv, json, sys, xlrd, xml.etree.ElementTree as xml
name = sys.argv[1]
if name.endswith('.xls'):
    sheets = [[s.row_values(r) for r in range(s.nrows)] for s in xlrd.open_workbook(name).sheets()]
elif name.endswith('.csv'):
    sheets = [list(csv.reader(open(name, encoding='utf-8', newline='')))]
else:
    sheets = [[[cell.text or '' for cell in row] for row in xml.parse(name).getroot()]]
print(json.dumps(sheets))
)py";

using TRows = QList<QStringList>;

QList<TRows> ReadBack(const QString& fileName)
{
    QList<TRows> sheets;
    // If the script prints no valid JSON, the list stays empty and the comparison in the test
    // fails.
    const auto read = QJsonDocument::fromJson(ToolOutput("/usr/bin/python3", {"-c", Reader, fileName})).toVariant();
    for (const QVariant& sheet : read.toList()) {
        TRows& rows = sheets.emplace_back();
        for (const QVariant& row : sheet.toList())
            rows.append(row.toStringList());
    }
    return sheets;
}

void Load(TGridModel& grid, const TRows& rows)
{
    // The table ends with this function, so the grid must not depend on it after loading. Each row
    // needs at least two texts.
    THBVirtualTable table({{"a"}, {"b"}});
    for (const QStringList& row : rows)
        table.Append({row[0], row[1]});
    grid.Load({{.Name = "a", .Caption = "Name"}, {.Name = "b", .Caption = "Note"}}, table);
}

TEST(GridExport, AwkwardTextsAreReadBackUnchanged)
{
    // The cells hold what a format could take for its own syntax: quotes, commas, tags and a
    // formula. The x puts each emoji at an odd position, so cutting the long text at an even one
    // would split a surrogate pair.
    const TRows rows{
        {"Zoë \"Z\" O'Neil, Jr.", "<b> & </b>"}, {"=1+1", QString("x") + QString("😀").repeated(5000)}, {"", "é"}};
    TGridModel grid;
    Load(grid, rows + TRows{{"filtered out", ""}});
    // The filter names the three wanted rows, the empty name included; the fourth must not reach
    // the file.
    grid.SetColumnFilter("a", {rows[0][0], rows[1][0], ""});
    const TRows expected = TRows{{"Name", "Note"}} + rows;

    for (const auto format : {TGridFormat::Spreadsheet, TGridFormat::Csv, TGridFormat::Html, TGridFormat::Xml})
        ExportGridToFile(grid, format, TestFolder() + "list.htm");
    for (const QString name : {"list.xls", "list.csv", "list.xml"})
        EXPECT_TRUE(ReadBack(TestFolder() + name) == QList<TRows>{expected}) << name.toStdString();
    const QString page = ReadFileBytes(ConvertWithOffice(TestFolder() + "list.html", "txt:Text (encoded):UTF8"));
    EXPECT_TRUE(page.contains(rows[0][0]) && page.contains(rows[0][1]));
    const QString converted = ConvertWithOffice(TestFolder() + "list.xls", "csv:Text - txt - csv (StarCalc):44,34,76");
    EXPECT_TRUE(ReadBack(converted) == QList<TRows>{expected});
}

TEST(GridExport, ALongListGoesOnToAFurtherSheet)
{
    TRows rows;
    // An .xls sheet ends at 65,536 rows. With the caption row there is one too many.
    while (rows.size() < 65'536)
        rows.append({QString::number(rows.size()), "x"});
    TGridModel grid;
    Load(grid, rows);
    ExportGridToFile(grid, TGridFormat::Spreadsheet, TestFolder() + "long");

    const auto sheets = ReadBack(TestFolder() + "long.xls");
    ASSERT_EQ(sheets.size(), 2);
    // Both sheets start with the captions, which are dropped before the rows are put together.
    EXPECT_TRUE(sheets[0].mid(1) + sheets[1].mid(1) == rows);
}

TEST(GridExport, AsksBeforeReplacingTheFinalNameAndShowsAFailure)
{
    TGridModel grid;
    Load(grid, {{"a", "b"}});
    const QString existing = WriteTestFile("St. Mary.xls", "earlier");
    TUser user;
    // "Mary" after the dot must not pass for an ending, so the question has to name the file that
    // would really be replaced.
    user.ChoosesFile(TestFolder() + "St. Mary");
    user.Answers("St. Mary.xls", "No");
    EXPECT_FALSE(ExportGridWithDialog(grid, nullptr));
    EXPECT_EQ(ReadFileBytes(existing), "earlier");

    // No file can be created in /proc, even by an administrator.
    user.ChoosesFile("/proc/list.xls");
    user.Answers("The file could not be saved.", "OK");
    EXPECT_FALSE(ExportGridWithDialog(grid, nullptr));
}

} // namespace
} // namespace harbane::test

/*
 * Exports sample pages and judges the files mostly by what other programs read out of them.
 * Word-processing and HTML files are turned into PDF again, whose words, page sizes, barcodes and
 * ink are checked, with the engine's own PDF as the measure for places. Spreadsheet and CSV files
 * go through an office converter, unzip or Python, and plain text is compared whole. The tools
 * called here must be installed.
 */
#include "common/system/VXFiles.h"
#include "reports/engine/export/uExport.h"
#include "tests/reports/engine/output/SamplePages.h"
#include "tests/support/Test.h"
#include "tests/support/TestOffice.h"
#include "tests/support/TestPdf.h"
#include "tests/support/TestProcess.h"

#include <QRegularExpression>

namespace harbane::reports {
namespace {

using namespace test;
using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

QString Exported(const TPreparedPages& pages, TExportFormat format)
{
    return Export(pages, format, {.FileName = TestFolder() + "report" + ExportFilter(format).Extension}).front();
}

/// What a word processor or a browser makes of the export.
QString PrintedAsPdf(const TPreparedPages& pages, TExportFormat format)
{
    const QString file = Exported(pages, format);
    if (format != TExportFormat::Html)
        return ConvertWithOffice(file, "pdf");
    // No host name resolves, so the page cannot lean on anything fetched from the network, and the
    // profile lies in the test's folder, apart from a user's own.
    ToolOutput("chromium", {"--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                            "--host-resolver-rules=MAP * ~NOTFOUND", "--user-data-dir=" + TestFolder() + "browser",
                            "--no-pdf-header-footer", "--print-to-pdf=" + file + ".pdf", file});
    return file + ".pdf";
}

/// The middle of the word on its page, in points.
QPointF PlaceOf(const QString& word, const QString& pdf)
{
    // The tool writes each word on a line of its own with its box. The word goes into the pattern
    // unescaped, so it must hold no special characters, and the first match in the whole document
    // counts.
    const QRegularExpression box(R"re(xMin="(.*)" yMin="(.*)" xMax="(.*)" yMax="(.*)">)re" + word + '<');
    const QRegularExpressionMatch match = box.match(QString(ToolOutput("pdftotext", {"-bbox", pdf, "-"})));
    EXPECT_TRUE(match.hasMatch()) << word.toStdString();
    // Captures 1 and 3 are the left and right edges, 2 and 4 the top and bottom: edges at 40 and
    // 80 give 60.
    const auto middle = [&](int first) {
        return (match.captured(first).toDouble() + match.captured(first + 2).toDouble()) / 2;
    };
    return {middle(1), middle(2)};
}

bool IsInkNear(const QString& pdf, int page, QPoint place)
{
    // Two pixels to a page unit: the place (400, 90) is pixel (800, 180), and rows 177 to 183 are
    // searched. The slack is only up and down, which suits fills and level lines.
    const QImage printed = PdfPageAsPrinted(pdf, page, 2 * UnitsPerInch);
    return std::ranges::any_of(std::views::iota(-3, 4),
                               [&](int down) { return qGray(printed.pixel(place * 2 + QPoint(0, down))) < 128; });
}

class DocumentExport : public testing::TestWithParam<TExportFormat>
{
};

TEST_P(DocumentExport, KeepsEachPageWithItsTextsInTheirPlacesAndItsPictures)
{
    TPreparedPages pages = SampleRoster();
    pages.Pages.push_back(Sampler().Pages[0]);
    pages.Pages.push_back(SampleBadge().Pages[0]);
    // Eggs does not fit into a height of 40, so the text is expected to end in "Oats…".
    pages.Pages[0].Items.push_back(MakeItem({40, 400, 200, 40}, TRichTextItem{R"({\rtf1 Rice\par Oats\par Eggs})"}));
    // The style's string holds characters that end an attribute, a style element and an RTF group;
    // "Odd" must still land in its place.
    pages.Pages[0].Items.push_back(
        MakeItem({40, 500, 200, 20}, TTextItem{"Odd"}, {.Text = {{R"(x'}"/></style>;{\b)"}}}));
    pages.Pages[0].Items.push_back(
        MakeItem({300, 400, 200, 90}, TTextItem{"Low"}, {.Text = {.VAlign = TVAlign::Bottom}}));
    const QString pdf = PrintedAsPdf(pages, GetParam());

    EXPECT_THAT(PdfPages(pdf), ElementsAre(AllOf(HasText("Zoë Müller"), HasText("Дмитрий Орлов"), HasText("Oats…")),
                                           AllOf(HasText(R"(<b>{\b &amp;}</b>)"), HasText("…"), HasText("Page 2")),
                                           HasText("Keep the ticket"), HasText("Latex")));
    // Without -l the tool prints one page size only. The sizes show that one document can change
    // both orientation and paper.
    EXPECT_THAT(QString(ToolOutput("pdfinfo", {"-l", "4", pdf})).simplified().toStdString(),
                testing::ContainsRegex("2 size: 792 x 612.*3 size: 612 x 792.*4 size: 288 x 144"));
    EXPECT_THAT(PdfBarcodes(pdf, 4), ElementsAre(SampleScanCode, SampleSecurityCode));

    const QString ours = Exported(pages, TExportFormat::Pdf);
    // Four points are about 1.4 mm, room for the small differences between layout engines.
    for (const char* word : {"Roster", "Дмитрий", "Milk", "007", "Odd", "Notification", "Attention:", "Low"})
        EXPECT_LT(QLineF(PlaceOf(word, pdf), PlaceOf(word, ours)).length(), 4) << word;
    // The fill behind the headings, the frame of a name, the lone line under the allergies, and a frame on colour.
    EXPECT_TRUE(IsInkNear(pdf, 1, {400, 90}) && IsInkNear(pdf, 1, {200, 110}) && IsInkNear(pdf, 1, {400, 146}));
    // A blank spot on the same row as the frame, so that a page dark all over does not pass.
    EXPECT_FALSE(IsInkNear(pdf, 1, {420, 110}));
    EXPECT_TRUE(IsInkNear(pdf, 3, {500, 590}));
}

INSTANTIATE_TEST_SUITE_P(Formats, DocumentExport,
                         testing::Values(TExportFormat::Docx, TExportFormat::Rtf, TExportFormat::Html),
                         [](const auto& test) { return ExportFilter(test.param).Extension.sliced(1).toStdString(); });

TEST(TableExport, XlsxShowsWhatThePagesShowWithNumbersAsNumbersAndNoFormula)
{
    const QString file = Exported(SampleRoster(), TExportFormat::Xlsx);
    // Comma, double quotes, UTF-8, every text quoted, numbers as they are shown.
    const QString csv =
        ReadFileBytes(ConvertWithOffice(file, "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true,true,true"));
    // Quotes tell text from numbers: 007 and -3 are numbers, while the 16 digits stay text because
    // a spreadsheet number keeps only 15. The amount is quoted for its comma, though it is stored
    // as 1234.5. _x0041_ would be read as an escaped A if it were written as it stands.
    EXPECT_EQ(csv, R"("Roster",,
"Name","Allergies","Paid"
"Zoë Müller","Peanuts, ""all"" nuts
Milk","$1,234.50"
"Дмитрий Орлов",,-3
,,"Page 1"
"Roster",,
"Name","Allergies","Paid"
"=1+2","<b>{\b &amp;}</b> _x0041_","2024031012345678"
"José","Bee stings, penicillin, latex, shellfish, sesame, soy, wheat and strawberries",007
,,"Page 2"
)");
    EXPECT_THAT(QString(ToolOutput("unzip", {"-p", file, "xl/worksheets/sheet1.xml"})),
                AllOf(HasText("<v>1234.5</v>"), Not(HasText("<f>"))));
    // The white headings keep the dark band that lies beneath them.
    EXPECT_THAT(QString(ToolOutput("unzip", {"-p", file, "xl/styles.xml"})), HasText(R"(<fgColor rgb="FF000080"/>)"));
}

TEST(TableExport, CsvHasEvenRowsAndDisarmsFormulas)
{
    const QString file = Exported(SampleRoster(), TExportFormat::Csv);
    // Fields are joined by | and rows end in #, so one string shows both the field count and the
    // line breaks inside a field. An empty newline argument leaves those breaks to the csv reader.
    const char* script = "import csv, sys\n"
                         "for row in csv.reader(open(sys.argv[1], encoding='utf-8-sig', newline='')):\n"
                         "    sys.stdout.buffer.write(('|'.join(row) + '#').encode())";
    // The apostrophe makes =1+2 plain text, whereas -3 is a number and stays bare.
    EXPECT_THAT(QString(ToolOutput("/usr/bin/python3", {"-c", script, file})),
                AllOf(HasText("Roster||#Name|Allergies|Paid#Zoë Müller|Peanuts, \"all\" nuts\nMilk|$1,234.50#"),
                      HasText("#Дмитрий Орлов||-3#||Page 1#"), HasText("#'=1+2|"), HasText("strawberries|007#")));
}

TEST(TableExport, PlainTextLinesItsColumnsUpAndLosesNothing)
{
    TPreparedPages pages = SampleRoster();
    // Two texts share one box; both must be kept, the second on a line below.
    pages.Pages[1].Items = {MakeItem({40, 40, 200, 20}, TTextItem{"Under"}),
                            MakeItem({40, 40, 200, 20}, TTextItem{"Over"}),
                            MakeItem({250, 40, 200, 20}, TBarcodeItem{.Text = SampleSecurityCode})};
    // A column is as wide as its longest text plus two spaces: 13 letters in the second name put
    // Allergies at 15, and 19 more put Paid at 36. The widths hold for the next page too, where
    // the code also starts at 15. Numbers are set to the right, and a form feed parts the pages.
    EXPECT_EQ(QString(ReadFileBytes(Exported(pages, TExportFormat::Text))),
              "Roster\n"
              "\n"
              "Name           Allergies            Paid\n"
              "Zoë Müller     Peanuts, \"all\" nuts  $1,234.50\n"
              "               Milk\n"
              "Дмитрий Орлов                              -3\n"
              "\n"
              "                                    Page 1\n"
              "\f\n"
              "Under          K7M2QX\n"
              "Over\n");
}

TEST(Export, APageWithNothingOnItGivesAFileInEveryFormat)
{
    // The list of filters is walked, so a format added to it is tested without a change here.
    for (const TExportFilter& filter : ExportFilters())
        EXPECT_TRUE(QFile::exists(Exported({.Pages = {{}}}, filter.Format))) << filter.Extension.toStdString();
}

} // namespace
} // namespace harbane::reports

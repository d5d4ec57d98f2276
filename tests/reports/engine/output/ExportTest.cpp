/*
 * Checks Export by writing prepared pages to disk as PDF, pictures or TIFF and reading the files
 * back with outside tools and Qt's image reader. The export tests take their pages from the shared
 * samples and write into a folder of their own, so that its listing shows exactly what an export
 * left there. Failed exports are held to the same listing: files from before must keep their bytes
 * and nothing new may appear.
 */
#include "common/system/VXFiles.h"
#include "reports/engine/export/uExport.h"
#include "tests/reports/engine/output/SamplePages.h"
#include "tests/support/Test.h"
#include "tests/support/TestPdf.h"
#include "tests/support/TestProcess.h"

#include <QDir>
#include <QImageReader>

namespace harbane::reports {
namespace {

using namespace test;
using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;

QString OutFolder()
{
    // The result of mkdir is ignored because it is false when the folder is there already, and
    // tests call this several times.
    QDir(TestFolder()).mkdir("out");
    return TestFolder() + "out/";
}

QStringList FilesLeft()
{
    // Hidden entries count too, so a temporary file with a leading dot would be noticed. The
    // default order is by name, on which the ElementsAre checks rely.
    return QDir(OutFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(PdfExport, HasRealTextItsInformationAndEachPagesOwnPaper)
{
    TPreparedPages pages = Sampler();
    pages.Pages.push_back({.Paper = *TPaper::FromCode(A4PaperCode, TOrientation::Landscape)});
    pages.Pages.push_back(SampleBadge().Pages[0]);
    // The extension says nothing about the format, which has to come from the argument.
    const QString file = OutFolder() + "report.dat";
    Export(pages, TExportFormat::Pdf, {.FileName = file, .Info = {"Список", "Zoë", "Rooms", "a, b", "Harbane", ""}});

    EXPECT_THAT(PdfText(file), AllOf(HasText("Attention: José & Дмитрий <office>"), HasText("Notification"),
                                     HasText("Keep the ticket"), HasText("Juniors: 37")));
    EXPECT_THAT(PdfBarcodes(file, 3), ElementsAre(SampleScanCode, SampleSecurityCode));
    // With -l pdfinfo prints a size for every page up to the third. Joining its rows with
    // simplified lets one string cover several fields, in the tool's order and not in that of
    // Info.
    const QString info = QString(ToolOutput("pdfinfo", {"-l", "3", file})).simplified();
    EXPECT_THAT(info,
                HasText("Title: Список Subject: Rooms Keywords: a, b Author: Zoë Creator: Harbane Producer: Creat"));
    // Sizes are in points: the badge is 384 x 192 units at 96 to the inch, so 384 * 72 / 96 = 288
    // by 144.
    EXPECT_THAT(info.toStdString(), ContainsRegex("1 size: 612 x 792.*2 size: 842 x 595.*3 size: 288 x 144"));
}

TEST(PdfExport, RichTextThatDoesNotFitEndsInAnEllipsis)
{
    // A box 40 units high has room for two of the three paragraphs, so the mark goes after the
    // second.
    TPreparedPages pages = NumberedPages(1);
    pages.Pages[0].Items = {MakeItem({96, 96, 200, 40}, TRichTextItem{R"({\rtf1 Peanuts\par Milk\par Eggs})"})};
    Export(pages, TExportFormat::Pdf, {.FileName = OutFolder() + "a.pdf"});
    EXPECT_EQ(PdfText(OutFolder() + "a.pdf"), "Peanuts Milk…");
}

TEST(PdfExport, OpensOnlyWithItsPassword)
{
    const QString file = OutFolder() + "secret.pdf";
    Export(NumberedPages(1), TExportFormat::Pdf, {.FileName = file, .Password = "pässword"});

    // Listed before the decrypted copy is made, which goes to the parent folder and would not
    // disturb this check anyway.
    EXPECT_THAT(FilesLeft(), ElementsAre("secret.pdf"));
    EXPECT_NE(RunTool("qpdf", {"--check", file}).ExitCode, 0);
    EXPECT_THAT(QString(ToolOutput("qpdf", {"--password=pässword", "--show-encryption", file})), HasText("AESv3"));
    ToolOutput("qpdf", {"--password=pässword", "--decrypt", file, TestFolder() + "open.pdf"});
    EXPECT_EQ(PdfText(TestFolder() + "open.pdf"), "Page 1");
}

TEST(PictureExport, GivesAFilePerPageNumberedOnlyWhenThereAreSeveral)
{
    const std::pair<TExportFormat, QByteArray> formats[] = {
        {TExportFormat::Bmp, "bmp"}, {TExportFormat::Jpeg, "jpeg"}, {TExportFormat::Png, "png"}};
    for (const auto& [format, type] : formats) {
        const QString name = OutFolder() + "list." + type;
        // A single page keeps the given name unchanged, even though it is page 2 of 4.
        EXPECT_THAT(Export(NumberedPages(4), format, {name, TPageRange::Single(2)}), ElementsAre(name));
        EXPECT_EQ(QImageReader::imageFormat(name), type);
        // Letter paper at 96 dots per inch: 8.5 * 96 = 816 and 11 * 96 = 1056.
        EXPECT_EQ(QImage(name).size(), QSize(816, 1056));

        // "4-" runs to the last page. The number put before the extension is that of the page, 2
        // and 4, not a running count.
        const QStringList several = Export(NumberedPages(4), format, {name, TPageRange::Parse("2, 4-")});
        ASSERT_THAT(several, ElementsAre(OutFolder() + "list.2." + type, OutFolder() + "list.4." + type));
        EXPECT_TRUE(ReadFileBytes(several[0]) == ReadFileBytes(name));
        // Guards the comparison above: it would also hold if the same page were written every
        // time.
        EXPECT_FALSE(ReadFileBytes(several[1]) == ReadFileBytes(name));
    }
}

TEST(PictureExport, TiffHoldsAllPages)
{
    const QString file = OutFolder() + "list.tif";
    Export(NumberedPages(3), TExportFormat::Tiff, {.FileName = file});
    // With -D tiffinfo reads the image data as well as the directories. It describes each
    // directory once, hence the counts of three.
    const QByteArray info = ToolOutput("tiffinfo", {"-D", file});
    EXPECT_EQ(info.count("Image Width: 816 Image Length: 1056"), 3);
    EXPECT_EQ(info.count("96, 96 pixels/inch"), 3);
}

TEST(Export, AFailureHalfWayLeavesEarlierFilesAndNothingElse)
{
    TPreparedPages pages = NumberedPages(3);
    // Pages 1 and 2 can be drawn and the third is too large, so the failure comes after work has
    // been done.
    pages.Pages[2].Paper = TPaper::Custom({MaxLength, MaxLength});
    const QString name = WriteTestFile(OutFolder() + "list.out", "earlier");
    // This is the name the first of several pictures would get, so a picture export that wrote
    // page by page into place would overwrite it.
    WriteTestFile(OutFolder() + "list.1.out", "earlier");

    EXPECT_THROW(Export(pages, TExportFormat::Png, {name}), ELimitError);
    EXPECT_THROW(Export(pages, TExportFormat::Tiff, {name}), ELimitError);
    // Progress returns false once two pages are done, which cancels the export.
    EXPECT_THROW(
        Export(pages, TExportFormat::Pdf, {.FileName = name, .Progress = [](int done, int) { return done < 2; }}),
        ECancelled);
    EXPECT_THROW(Export(pages, TExportFormat::Pdf, {name, TPageRange::Single(4)}), EError);
    for (const TExportFormat format : {TExportFormat::Pdf, TExportFormat::Png})
        EXPECT_THROW(Export(pages, format, {OutFolder() + "missing/list.out"}), EFileError);

    EXPECT_THAT(FilesLeft(), ElementsAre("list.1.out", "list.out"));
    for (const QString& file : FilesLeft())
        EXPECT_EQ(ReadFileBytes(OutFolder() + file), "earlier");
}

TEST(PageRange, RefusesWhatIsNoListOfPages)
{
    // Pages count from 1, ranges must rise and need a start, entries need a comma between them,
    // and the last number does not fit into 32 bits.
    for (const char* text : {"0", "3-2", "1,,2", "x", "-4", "1 2", "99999999999"})
        EXPECT_THROW(TPageRange::Parse(text), EConvertError) << text;
}

} // namespace
} // namespace harbane::reports

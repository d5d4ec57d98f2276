/*
 * Exercises the pictures made from prepared reports: cutting them to size, replacing personal
 * data, rendering a preview and fitting a thumbnail. Small builders make marked pictures and
 * two-page letter reports, and each test feeds these to the functions under test and then reads
 * back files or page items. Pictures are identified by content, since JPEG data may sit under a
 * .png name. The fixture fixes the default locale, and work on disk stays under the test folder.
 */
#include "reports/manager/uReportPreviewImage.h"

#include "checkin/checkin/labels/ciReportListLoader.h"
#include "common/system/VXFiles.h"
#include "reports/engine/pages/uRichText.h"
#include "tests/support/Test.h"

#include <QDir>
#include <QImageReader>
#include <QLocale>

namespace harbane::reports {
namespace test {
namespace {

using namespace harbane::test;

// Gives a null image when nothing can be read, so a later size check fails rather than crashes.
QImage ReadByContent(const QString& fileName)
{
    QImageReader reader(fileName);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

/// A picture whose top left corner is red and the rest white, so that the kept corner can be told.
QImage MarkedPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The limits keep the marker inside small pictures: one of 10 x 12 turns wholly red.
    for (int y = 0; y < std::min(16, size.height()); ++y)
        for (int x = 0; x < std::min(16, size.width()); ++x)
            image.setPixelColor(x, y, Qt::red);
    return image;
}

// Both pages carry the same items, so a test can tell one page from the whole report only by the
// count or by taking the front page.
TPreparedPages LetterPages(std::vector<TPageItem> items)
{
    TPreparedPage page{.Paper = *TPaper::FromCode(LetterPaperCode), .Margins = {}, .Color = {}, .Items = {}};
    page.Items = std::move(items);
    return {.Title = "Room Roster", .Pages = {page, page}, .Outline = {}};
}

// Every item gets the same bounds, as the tests look at content and never at layout.
TPageItem Item(TItemContent content)
{
    return {.Bounds = {40, 40, 300, 30}, .Style = DefaultStyle(), .Content = std::move(content)};
}

class PreviewImage : public testing::Test
{
protected:
    // The default locale is shared by the whole process, so it is set before each test and put
    // back to the system's afterwards.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(PreviewImage, LargePicturesKeepTheirTopLeftCornerAndOthersStayAsTheyAre)
{
    struct TCase
    {
        QSize Size;
        QSize Kept;
    };
    // Upright pictures are held to 816 x 1056 and wide ones to 1056 x 816. So 816 x 1344 loses
    // only height, 900 x 1100 loses both, and 300 x 200 is not enlarged.
    for (const TCase& c :
         {TCase{{816, 1056}, {816, 1056}}, TCase{{816, 1344}, {816, 1056}}, TCase{{1400, 900}, {1056, 816}},
          TCase{{900, 1100}, {816, 1056}}, TCase{{300, 200}, {300, 200}}}) {
        SCOPED_TRACE(testing::Message() << c.Size.width() << "x" << c.Size.height());
        const QString fileName = TestFolder() + "page.png";
        // The thumbnail command writes JPEG under a .png name, so the picture is read by its content.
        ASSERT_TRUE(MarkedPicture(c.Size).save(fileName, "JPEG", 100));
        // The bytes are kept because an untouched picture must not even be encoded again; an equal
        // size alone would not show that.
        const QByteArray before = ReadFileBytes(fileName);

        LimitPreviewImageSize(fileName);

        const QImage kept = ReadByContent(fileName);
        EXPECT_EQ(kept.size(), c.Kept);
        if (c.Kept == c.Size)
            EXPECT_EQ(ReadFileBytes(fileName), before);
        else
            EXPECT_EQ(QImageReader::imageFormat(fileName), "png");
        // JPEG is lossy, so the red is tested with some room. A cut that kept another part would
        // show white here, with green near 255.
        EXPECT_GT(kept.pixelColor(0, 0).red(), 200);
        EXPECT_LT(kept.pixelColor(0, 0).green(), 60);
    }
    EXPECT_NO_THROW(LimitPreviewImageSize(TestFolder() + "missing.png"));
}

TEST_F(PreviewImage, PlaceholderTextHasTheLengthOfTheTextAndNumbersAllReadTheSame)
{
    // A currency sign and outer blanks do not stop a text from counting as a number, and its
    // length is not kept.
    EXPECT_EQ(AnonymizeText("$12.50"), "9,999.99");
    EXPECT_EQ(AnonymizeText("  48213 "), "9,999.99");
    EXPECT_EQ(AnonymizeText(""), "");
    EXPECT_EQ(AnonymizeText(" \r\n "), "");

    // This long placeholder also serves below as the text in which the short ones must be found.
    const QString paragraph = AnonymizeText(QString(724, 'x'));
    ASSERT_EQ(paragraph.size(), 724);
    EXPECT_TRUE(paragraph.startsWith("Lorem ipsum dolor sit amet, consectetur adipiscing elit."));
    EXPECT_TRUE(paragraph.endsWith("Aliquam erat volutpat."));
    // The loop repeats the draw, as one lucky result would prove little. Searching from index 4
    // gives -1 when the surname is absent, so one comparison covers both conditions.
    for (int run = 0; run < 40; ++run) {
        const QString surname = AnonymizeText("Smith");
        EXPECT_EQ(surname.size(), 5);
        // Drawn from the 5th character on, counted from 1.
        EXPECT_GE(paragraph.indexOf(surname, 4), 4) << surname.toStdString();
    }
    // Outer blanks and the line break do not count: "Anna", one space and "Lee" make 4 + 1 + 3 =
    // 8.
    EXPECT_EQ(AnonymizeText("\r\nAnna\r\n Lee ").size(), 8);

    const QString longNotes = AnonymizeText(QString(2000, 'n'));
    EXPECT_EQ(longNotes.size(), 2000);
    EXPECT_TRUE(longNotes.startsWith(paragraph));
}

TEST_F(PreviewImage, AnonymizedPageKeepsNoPersonalDataInAnyKindOfItem)
{
    // The two pictures differ in size and content, so the last check can tell which one the page
    // holds.
    const TPicture photo = TPicture::FromImage(MarkedPicture({40, 40}));
    const TPicture placeholder = TPicture::FromImage(MarkedPicture({10, 12}));
    const TPreparedPages pages = LetterPages({
        Item(TTextItem{.Text = "Emma Johnson", .Number = {}, .CopyNumberAt = -1, .IsSystemText = false}),
        Item(TTextItem{.Text = "12.50", .Number = 12.5, .CopyNumberAt = -1, .IsSystemText = false}),
        Item(TTextItem{.Text = "Page 1 of 2", .Number = {}, .CopyNumberAt = -1, .IsSystemText = true}),
        Item(TRichTextItem{R"({\rtf1 Emma Johnson\par Peanut allergy})"}),
        Item(TBarcodeItem{.Kind = TBarcodeKind::Code128, .Text = "K7QX", .ShowText = true}),
        Item(TChartItem{.Kind = TChartKind::Pie, .ShowLegend = true, .Title = "Visits", .Points = {{"Emma", 3}}}),
        Item(TPictureItem{.Picture = photo, .KeepAspectRatio = true}),
    });

    const TPreparedPage page = AnonymizedPage(pages.Pages.front(), placeholder);

    // Seven items go in and six come out, because the chart is dropped instead of being
    // anonymized.
    ASSERT_EQ(page.Items.size(), 6u);
    EXPECT_TRUE(page.All<TChartItem>().empty());
    const auto texts = page.All<TTextItem>();
    EXPECT_EQ(texts[0]->Text.size(), 12);
    EXPECT_NE(texts[0]->Text, "Emma Johnson");
    EXPECT_EQ(texts[1]->Text, "9,999.99");
    EXPECT_EQ(texts[1]->Number, 9999.99);
    // System text such as the page number holds no personal data and stays as it is.
    EXPECT_EQ(texts[2]->Text, "Page 1 of 2");
    const QString richText = PlainTextOf(page.All<TRichTextItem>().front()->Rtf);
    EXPECT_FALSE(richText.contains("Emma")) << richText.toStdString();
    EXPECT_FALSE(richText.contains("Peanut")) << richText.toStdString();
    // The \par splits the source into two paragraphs, and the placeholder must keep that number of
    // lines.
    EXPECT_EQ(richText.split('\n').size(), 2);
    EXPECT_NE(page.All<TBarcodeItem>().front()->Text, "K7QX");
    EXPECT_EQ(page.All<TBarcodeItem>().front()->Text.size(), 4);
    EXPECT_EQ(page.All<TPictureItem>().front()->Picture, placeholder);
}

TEST_F(PreviewImage, PreviewIsTheFirstPageAloneAndAMissingPlaceholderPictureWritesNothing)
{
    const TPreparedPages pages = LetterPages({Item(TTextItem{.Text = "Emma Johnson"})});
    const QString folder = TestFolder() + "out/";
    ASSERT_TRUE(QDir().mkpath(folder));

    // The last argument is the folder searched for the placeholder picture, which is still empty.
    // The failure has to come before any output file is made.
    EXPECT_THROW(CreateReportPreviewImage(pages, folder + "share.png", true, TestFolder()), EFileError);
    EXPECT_TRUE(QDir(folder).isEmpty());

    ASSERT_TRUE(MarkedPicture({20, 20}).save(TestFolder() + PlaceholderPictureFile, "JPEG"));
    CreateReportPreviewImage(pages, folder + "share.png", true, TestFolder());
    CreateReportPreviewImage(pages, folder + "plain.png", false, TestFolder());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"plain.png", "share.png"}));
    // Letter paper of 8.5 x 11 inches at 96 dots an inch gives 816 x 1056.
    EXPECT_EQ(ReadByContent(folder + "share.png").size(), QSize(816, 1056));
    // The same page is drawn with and without anonymizing, so equal bytes would mean that the flag
    // had no effect.
    EXPECT_NE(ReadFileBytes(folder + "share.png"), ReadFileBytes(folder + "plain.png"));

    // An empty report has no first page to draw, which is an error and not a blank picture.
    EXPECT_THROW(CreateReportPreviewImage({}, folder + "none.png", false, TestFolder()), EError);
}

TEST_F(PreviewImage, ThumbnailIsFittedBesideTheTemplateThroughTheImageLibrary)
{
    const QString reportsFolder = TestFolder() + "Reports/";
    const QString tempFolder = TestFolder() + "Temp/";
    ASSERT_TRUE(QDir().mkpath(reportsFolder) && QDir().mkpath(tempFolder));
    const TPreparedPages pages = LetterPages({Item(TTextItem{.Text = "Room Roster"})});
    QStringList rendered;
    // Stands in for the real renderer and records each working file, so that the tests below can
    // also prove that it was not called.
    const auto render = [&](const QString& workingFile) {
        rendered << workingFile;
        CreateReportPreviewImage(pages, workingFile, false, reportsFolder);
    };

    checkin::TReportInfo report;
    report.ReportFile = "RoomRoster.fr3";
    EXPECT_EQ(CreateReportThumbnail(report, reportsFolder, tempFolder, render), 1);
    ASSERT_EQ(rendered.size(), 1);
    EXPECT_TRUE(rendered.front().startsWith(tempFolder));
    EXPECT_TRUE(rendered.front().endsWith("/temp/RoomRoster.png"));
    EXPECT_EQ(QImageReader::imageFormat(reportsFolder + "RoomRoster.png"), "jpeg");
    // The page keeps its shape: 682 x 816 / 1056 = 527.
    EXPECT_EQ(ReadByContent(reportsFolder + "RoomRoster.png").size(), QSize(527, 682));
    EXPECT_TRUE(QDir(tempFolder).isEmpty());

    // Nothing is written for a report kept in the database, nor when no picture was rendered.
    checkin::TReportInfo withoutFile;
    EXPECT_EQ(CreateReportThumbnail(withoutFile, reportsFolder, tempFolder, render), -1);
    // The copy still names its file, so its kind alone must stop the thumbnail.
    checkin::TReportInfo copy = report;
    copy.System = checkin::TReportKind::User;
    EXPECT_EQ(CreateReportThumbnail(copy, reportsFolder, tempFolder, render), -1);
    EXPECT_EQ(rendered.size(), 1);
    report.ReportFile = "RoomList.fr3";
    EXPECT_EQ(CreateReportThumbnail(report, reportsFolder, tempFolder, [](const QString&) {}), -1);
    EXPECT_FALSE(QFile::exists(reportsFolder + "RoomList.png"));
    // The renderer's own error reaches the caller, yet the working folder has to be cleared on
    // that path too.
    EXPECT_THROW(CreateReportThumbnail(report, reportsFolder, tempFolder,
                                       [](const QString&) { throw EError("The report could not be prepared."); }),
                 EError);
    EXPECT_TRUE(QDir(tempFolder).isEmpty());
    EXPECT_EQ(QDir(reportsFolder).entryList(QDir::Files), QStringList({"RoomRoster.png"}));
}

} // namespace
} // namespace test
} // namespace harbane::reports

/*
 * Checks that prepared pages come back unchanged from their XML form and draw the same, and that
 * unusable files, pictures and barcodes are refused with a fitting error. Limits are passed in
 * small so that short inputs can exceed them. Barcodes are judged on the rendered dots, both by
 * scanning them and by measuring their bars.
 */
#include "reports/engine/export/uExport.h"
#include "reports/engine/pages/uBarcode.h"
#include "reports/engine/pages/uPagePainter.h"
#include "reports/engine/pages/uXml.h"
#include "tests/reports/engine/output/SamplePages.h"
#include "tests/support/Test.h"
#include "tests/support/TestPdf.h"

namespace harbane::reports {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(PreparedPages, SurviveTheirFileAndShowALaterChange)
{
    const TPreparedPages original = Sampler();
    original.SaveToFile(TestFolder() + "sampler.fp3");
    TPreparedPages loaded = TPreparedPages::LoadFromFile(TestFolder() + "sampler.fp3");
    EXPECT_TRUE(loaded == original);
    // Saving the loaded pages again must give the same bytes, so nothing drifts over repeated
    // saving.
    EXPECT_EQ(loaded.ToBytes(), original.ToBytes());

    const auto firstPageAsPng = [](const TPreparedPages& pages, const QString& name) {
        return QImage(Export(pages, TExportFormat::Png, {TestFolder() + name, TPageRange::Single(1)}).front());
    };
    const QImage before = firstPageAsPng(original, "original.png");
    EXPECT_TRUE(firstPageAsPng(loaded, "loaded.png") == before);
    // The same comparison must fail after an edit, which shows that it can tell pages apart and
    // that the loaded pages are drawn from their present content.
    loaded.Pages[0].All<TTextItem>().front()->Text = "Lorem ipsum";
    EXPECT_FALSE(firstPageAsPng(loaded, "changed.png") == before);
}

TEST(PreparedPages, ABadFileIsRefusedWithReasonAndLine)
{
    const QByteArray start = "<PreparedPages Version='1'>\n";
    const std::pair<QByteArray, const char*> cases[] = {
        {"", "Line 1: The file is cut short"},
        {"%PDF-1.4", "not valid XML"},
        {"<Report Version='1'/>", "does not begin with <PreparedPages>"},
        {"<PreparedPages Version='2'/>", "later version"},
        {"<!DOCTYPE a [<!ENTITY b 'bbbb'><!ENTITY c '&b;&b;'>]><PreparedPages Version='1' Title='&c;'/>",
         "document type"},
        {start + "<Page>", "Line 2: The file is cut short"},
        {start + "<Page>\n<Program/>", "Line 3: <Program> is unknown"},
        {start + "<Page PaperWidth='1e9'/>", "Line 2: \"1e9\" is not possible as PaperWidth"},
        {start + "<Page><Text Width='nan'/>", "not possible as Width"},
        {start + "<Page><Text Style='0'/>", "not possible as Style"},
        {start + "<Image>AAAA</Image>", "Line 2: The picture cannot be read"},
        {start + "<Page/><Page/><Page/>", "limit of 2"},
        {start + "<Page><Chart><Point/>", "deeper than the limit of 3"},
        {start + "</PreparedPages><More/>", "not valid XML"},
    };
    // PreparedPages, Page, Chart and Point are nested four deep, one more than MaxDepth, and three
    // pages are one more than MaxPages. Matching a part of the message leaves the rest of its
    // wording free.
    for (const auto& [bytes, reason] : cases)
        EXPECT_THAT([&] { TPreparedPages::FromBytes(bytes, {.MaxDepth = 3, .MaxPages = 2}); },
                    ThrowsMessage<EFormatError>(HasSubstr(reason)));
}

TEST(Picture, RefusesTooManyPixelsAndDocumentsThatCanReachFiles)
{
    // 40 * 20 = 800 pixels, so a limit of 800 just admits the picture and 799 does not.
    const QByteArray png = TPicture::FromImage(QImage(40, 20, QImage::Format_Mono)).Bytes();
    EXPECT_THROW(TPicture::FromBytes(png, {.MaxPixels = 799}), ELimitError);
    EXPECT_EQ(TPicture::FromBytes(png, {.MaxPixels = 800}).Size(), QSize(40, 20));
    // Has to follow the successful read: a picture kept from that call must not get round the
    // smaller limit.
    EXPECT_THROW(TPicture::FromBytes(png, {.MaxPixels = 799}), ELimitError) << "though it is decoded by now";
    EXPECT_THROW(TPicture::FromBytes("<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>"), EPictureError);
}

TEST(Barcode, ScansAndHasModulesOfWholeDots)
{
    // 203 dots per inch is a label printer's resolution, where rounding a module to parts of a dot
    // would show most.
    const QImage label = TPagePainter().RenderPage(SampleBadge().Pages[0], 203);
    EXPECT_THAT(BarcodesIn(label), ElementsAre(SampleScanCode, SampleSecurityCode));

    QSet<int> widths;
    // Row 280 lies about 132 units down and 600 dots reach to about 284 units, so the scan crosses
    // the Code 128 bars and stops short of the QR code at 290.
    for (int x = 0, run = 0; x < 600; ++x) {
        const int gray = qGray(label.pixel(x, 280));
        // Any gray would mean a bar edge that falls between two dots.
        ASSERT_TRUE(gray == 0 || gray == 255);
        if (gray == 0)
            ++run;
        else if (run > 0)
            widths.insert(std::exchange(run, 0));
    }
    // Bars in Code 128 are one to four modules wide; at three dots a module that gives 3, 6, 9 and
    // 12.
    EXPECT_EQ(widths, QSet<int>({3, 6, 9, 12}));
}

TEST(Barcode, RefusesWhatNoScannerWouldRead)
{
    EXPECT_NO_THROW(CheckBarcode({TBarcodeKind::QRCode, "Дмитрий"}, {60, 60}));
    EXPECT_THROW(CheckBarcode({TBarcodeKind::Code128, "Дмитрий"}, {300, 60}), EBarcodeError);
    // The text is valid, as the badge shows by fitting it into 270 units; here the width of 60 is
    // too small.
    EXPECT_THROW(CheckBarcode({TBarcodeKind::Code128, SampleScanCode}, {60, 60}), EBarcodeError);
}

} // namespace
} // namespace harbane::reports

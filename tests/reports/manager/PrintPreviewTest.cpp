/*
 * Drives the print preview window over a prepared report of five pages: mailing and saving it,
 * changing a page in the report writer, turning pages and zooming. Page n carries the text "Row
 * n", so finding "Row 5" in an output shows that the last page got there. Windows that open during
 * a command are answered by a TUser, which has to be told what to do before the command is
 * triggered. Mailing is judged by the file that EmailAs returns and by the request files left in
 * the temporary folder.
 */
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "reports/engine/data/uTableDataSet.h"
#include "reports/engine/prepare/uPrepare.h"
#include "reports/engine/template/uTextViews.h"
#include "reports/engine/ui/uPreviewControl.h"
#include "reports/manager/ui/frmPrintPreview.h"
#include "reports/writer/ui/frmReportWriter.h"
#include "reports/writer/ui/frmWriterCommands.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TestOffice.h"
#include "tests/support/TestPdf.h"
#include "tests/support/TestProcess.h"
#include "tests/support/ui/TestWindows.h"

#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace harbane::test {
namespace {

using namespace reports;
using namespace testing;

// The format numbers that EmailAs takes: here 0 yields a .pdf, 5 a .csv and 6 plain text.
constexpr int MailedPdf = 0;
constexpr int MailedCsv = 5;
constexpr int MailedText = 6;

/// Five pages, each with its number.
TPreparedPages FivePages()
{
    THBVirtualTable rows({{"Name"}});
    for (int n = 1; n <= 5; ++n)
        rows.Append({QString("Row %1").arg(n)});
    TDataSetList data;
    data.Add(DataSetOf("Rows", rows));
    // StartNewPage puts each of the five rows on a page of its own. The Memo has no name here; the
    // report writer test finds it as "Memo1".
    const TReportTemplate report = TReportTemplate::FromBytes(R"(<?xml version="1.0" encoding="UTF-8"?>
<Report Version="1"><Page Name="P" PaperSize="1"><MasterData Name="Row" Height="40" DataSet="Rows" StartNewPage="true">
<Memo Width="300" Height="20" DataSet="Rows" DataField="Name"/></MasterData></Page></Report>)");
    return PrepareReport(report, data).TakePages();
}

// The contents of all mail requests in the temporary folder, joined in no fixed order. Empty text
// means that no mail was asked for.
QString Requests()
{
    QString requests;
    for (QDirIterator file(TempFolder(), {"*.hbemail"}); file.hasNext();)
        requests += ReadFileBytes(file.next());
    return requests;
}

TEST(PrintPreview, MailedPdfNamesItsAttachmentAndOpensOnlyWithThePassword)
{
    // The program by this name becomes a link to one that does nothing and reports success, so
    // starting it sends no mail and does not fail.
    QFile::link("/bin/true", UsePrivateProgramFolder() + "Postwick");
    TFormPrintPreview preview(FivePages(), "../Room List", "Ann", TestFolder() + "forms.ini", nullptr);

    const auto pdf = preview.EmailAs(MailedPdf, " s3cret");
    ASSERT_TRUE(pdf);
    EXPECT_EQ(*pdf, TempFolder() + "Room List.pdf") << "the name leads to no other folder";
    EXPECT_THAT(Requests().toStdString(), HasSubstr(QFileInfo(*pdf).fileName().toStdString()));
    // Three tries show that the password is needed and that its leading space is part of it: none,
    // the trimmed one and the one typed. Only the last may end with code 0.
    EXPECT_NE(RunTool("qpdf", {"--check", *pdf}).ExitCode, 0);
    EXPECT_NE(RunTool("qpdf", {"--password=s3cret", "--check", *pdf}).ExitCode, 0) << "the password is as typed";
    EXPECT_EQ(RunTool("qpdf", {"--password= s3cret", "--check", *pdf}).ExitCode, 0);
    EXPECT_THAT(PdfText(*pdf, " s3cret").toStdString(), HasSubstr("Row 5"));

    const auto csv = preview.EmailAs(MailedCsv, {});
    ASSERT_TRUE(csv);
    EXPECT_EQ(QFileInfo(*csv).fileName(), "Room List.csv");
}

TEST(PrintPreview, SavesInEveryFormatThatOutsideToolsReadBack)
{
    struct TCase
    {
        const char* Caption;
        const char* Extension;
        /// The name of the file of the last page, where each page has one.
        const char* LastFile;
        /// What a program of others makes of the file; it must show the last page's text, or be a page picture.
        std::function<QString(const QString& fileName)> ReadBack;
    };
    const auto asText = [](const QString& fileName) { return QString::fromUtf8(ReadFileBytes(fileName)); };
    const auto byOffice = [](const QString& fileName) { return PdfText(ConvertWithOffice(fileName, "pdf")); };
    const auto picture = [](const QString& fileName) {
        // Prints format, width and height with spaces between them, so a picture is checked by a
        // decoder that shares no code with the export.
        const char* size =
            "import sys; from PIL import Image; page = Image.open(sys.argv[1]); print(page.format, *page.size)";
        return QString::fromUtf8(ToolOutput("/usr/bin/python3", {"-c", size, fileName}));
    };
    const TCase cases[] = {
        {"PDF", ".pdf", "", [](const QString& fileName) { return PdfText(fileName); }},
        {"Microsoft Word Document", ".docx", "", byOffice},
        {"Rich Text Format", ".rtf", "", byOffice},
        {"Windows Bitmap", ".bmp", "Room List.5.bmp", picture},
        {"JPEG Image File", ".jpg", "Room List.5.jpg", picture},
        {"Microsoft Excel Document", ".xlsx", "",
         [](const QString& fileName) {
             // An .xlsx file is a zip archive; -p writes its members to the output, where the cell
             // text can be found in the XML.
             return QString::fromUtf8(ToolOutput("unzip", {"-p", fileName}));
         }},
        {"Tiff Image", ".tif", "", picture},
        {"HTML File", ".html", "", asText},
        {"Comma Delimited Text", ".csv", "", asText},
        {"Text File", ".txt", "", asText},
    };
    TFormPrintPreview preview(FivePages(), "Room List", "Ann", TestFolder() + "forms.ini", nullptr);
    TUser user;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Caption);
        const QString fileName = TestFolder() + "Room List" + c.Extension;
        // Set up ahead of the trigger below, because the file dialog opens and must be answered
        // while that call is still running.
        user.AtNextWindow([&](QWidget& dialog) {
            Type(dialog, "fileName", fileName);
            Click(dialog, "ok");
        });
        const auto actions = preview.findChildren<QAction*>();
        // The command is found by its visible caption, so Caption in the table must match the
        // action's text exactly.
        const auto save = std::ranges::find_if(actions, [&](const QAction* a) { return a->text() == c.Caption; });
        ASSERT_NE(save, actions.end());
        (*save)->trigger();

        // An empty LastFile means one file under the typed name. For bitmaps "Room List.bmp" is
        // typed, but the fifth page is looked for in "Room List.5.bmp".
        const QString written = *c.LastFile ? TestFolder() + c.LastFile : fileName;
        ASSERT_TRUE(QFile::exists(written)) << written.toStdString();
        const bool isPicture = QStringList{".bmp", ".jpg", ".tif"}.contains(c.Extension);
        // Pictures hold no text to search, so their size is checked instead. The leading space
        // ties 816 to the start of a number, which keeps 1816 from passing.
        EXPECT_THAT(c.ReadBack(written).toStdString(), isPicture ? HasSubstr(" 816") : HasSubstr("Row 5"));
    }
}

TEST(PrintPreview, APageChangedInTheReportWriterIsWhatThePreviewShowsAndSends)
{
    QFile::link("/bin/true", UsePrivateProgramFolder() + "Postwick");
    TFormPrintPreview preview(FivePages(), "Room List", "Ann", TestFolder() + "forms.ini", nullptr);
    // Editing takes the page being shown, so page 2 must be current before actEdit is triggered.
    preview.Preview().SetPageNo(2);
    TUser user;
    user.AtNextWindow([](QWidget& window) {
        auto& writer = dynamic_cast<TReportWriterWindow&>(window);
        TDesignDocument& document = writer.Document();
        auto* row = dynamic_cast<TTextView*>(document.Report().Find(u"Memo1"));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Text, "Row 2");
        document.SetProperty({row}, "Text", "Row two");
        document.Undo();
        // The view is looked up again after the undo, so that the check does not rest on the
        // earlier pointer still being valid.
        EXPECT_EQ(dynamic_cast<TTextView*>(document.Report().Find(u"Memo1"))->Text, "Row 2");
        // Without the redo the page would be saved with its old text, and the mailed copy below
        // could not show "Row two".
        document.Redo();
        writer.Commands()["SaveCmd"]->trigger();
        EXPECT_FALSE(document.IsModified()) << "the page went back to the preview";
        window.close();
    });
    preview.findChild<QAction*>("actEdit")->trigger();

    EXPECT_EQ(preview.Preview().PageNo(), 2);
    EXPECT_EQ(preview.Preview().PageCount(), 5);
    const auto text = preview.EmailAs(MailedText, {});
    ASSERT_TRUE(text);
    const std::string sent = QString::fromUtf8(ReadFileBytes(*text)).toStdString();
    EXPECT_THAT(sent, HasSubstr("Row two"));
    EXPECT_THAT(sent, Not(HasSubstr("Row 2")));
    EXPECT_THAT(sent, HasSubstr("Row 3"));
}

TEST(PrintPreview, FailedExportMailsNothingAndSaysWhy)
{
    QFile::link("/bin/true", UsePrivateProgramFolder() + "Postwick");
    // What stands in the way is not mailed in place of the report.
    ASSERT_TRUE(QDir().mkpath(TempFolder() + "Roster.csv"));
    TFormPrintPreview preview(FivePages(), "Roster", "Ann", TestFolder() + "forms.ini", nullptr);
    TUser user;
    // The answer is registered first, since the message appears inside EmailAs and would otherwise
    // wait for someone to press OK.
    user.Answers("The report could not be mailed.", "OK");
    EXPECT_FALSE(preview.EmailAs(MailedCsv, {}));
    EXPECT_TRUE(Requests().isEmpty());
}

TEST(PrintPreview, ArrowsTurnPagesExceptInThePageBoxAndZoomStopsAtItsBounds)
{
    TFormPrintPreview preview(FivePages(), "Roster", "Ann", TestFolder() + "forms.ini", nullptr);
    preview.show();
    preview.resize(1600, 900); // so that no command hides behind the tool bar's arrow
    TPreviewControl& pages = preview.Preview();
    pages.SetPageNo(2);
    // Right goes to the last page and Left to the first, while Up and Down go by one: from 2 to 5,
    // then 4, then 1.
    QTest::keyClick(&pages, Qt::Key_Right);
    EXPECT_EQ(pages.PageNo(), 5);
    QTest::keyClick(&pages, Qt::Key_Up);
    EXPECT_EQ(pages.PageNo(), 4);
    QTest::keyClick(&pages, Qt::Key_Left);
    EXPECT_EQ(pages.PageNo(), 1);

    auto& pageBox = Find<QLineEdit>(preview, "editPageNumber");
    pageBox.setFocus();
    pageBox.selectAll();
    // The old number is selected, so typing replaces it, and the page turns without Enter being
    // pressed.
    QTest::keyClicks(&pageBox, "3");
    EXPECT_EQ(pages.PageNo(), 3);
    QTest::keyClick(&pageBox, Qt::Key_Right);
    EXPECT_EQ(pages.PageNo(), 3) << "the arrow moved the caret";

    // Two clicks from 1.9 end at 2.15, one step of 0.25 and not two. Going down, 0.3 stops at 0.25
    // rather than falling to 0.05.
    pages.SetZoom(1.9);
    Click(preview, "btnZoomIn");
    Click(preview, "btnZoomIn");
    EXPECT_DOUBLE_EQ(pages.Zoom(), 2.15);
    pages.SetZoom(0.3);
    Click(preview, "btnZoomOut");
    EXPECT_DOUBLE_EQ(pages.Zoom(), 0.25);
    EXPECT_EQ(Find<QLabel>(preview, "lblZoom").text(), "25%");

    // The track bar zooms however it is moved, not only by its handle.
    auto& zoomBar = Find<QSlider>(preview, "zoomTrackBar");
    zoomBar.setFocus();
    QTest::keyClick(&zoomBar, Qt::Key_PageUp);
    // The slider counts in percent, the control in fractions: 25 on the bar is a zoom of 0.25.
    EXPECT_DOUBLE_EQ(pages.Zoom(), zoomBar.value() / 100.0);
    EXPECT_GT(pages.Zoom(), 0.25);
    EXPECT_EQ(Find<QLabel>(preview, "lblZoom").text(), QString::number(zoomBar.value()) + "%");
}

TEST(PrintPreview, CommandsThatDoNotFitANarrowScreenAreBehindTheBarsArrow)
{
    TFormPrintPreview preview(FivePages(), "Roster", "Ann", TestFolder() + "forms.ini", nullptr);
    preview.show();
    preview.resize(1020, 730);
    // The tool bar decides what fits while handling its layout events, so visibility means nothing
    // until they have run.
    QApplication::processEvents();
    auto& wholePage = Find<QToolButton>(preview, "btnWholePage");
    auto& cancel = Find<QToolButton>(preview, "btnCancel");
    ASSERT_FALSE(wholePage.isVisible() && cancel.isVisible()) << "the bar is narrow enough to need its arrow";

    // Qt itself gives this object name to the button that unfolds a tool bar too narrow for its
    // contents.
    auto* arrow = Find<QToolBar>(preview, "previewToolBar").findChild<QToolButton*>("qt_toolbar_ext_button");
    ASSERT_NE(arrow, nullptr);
    Click(*arrow);
    QApplication::processEvents();
    EXPECT_TRUE(wholePage.isVisible());
    EXPECT_TRUE(cancel.isVisible());
    Click(wholePage);
    EXPECT_EQ(preview.Preview().ZoomMode(), TZoomMode::WholePage);
}

} // namespace
} // namespace harbane::test

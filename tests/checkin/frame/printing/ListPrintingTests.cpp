/*
 * Follows a list from the grid to its pages and on to printer, preview, e-mail and saved files.
 * The fixture fills a grid with 70 rows; InPreview opens the preview for it, runs the test's steps
 * in that window and closes it. Windows are handled by steps registered with TUser beforehand,
 * because the call that opens one returns only after it is closed. Results are read back from the
 * PDF or CSV that comes out, or from the grid, which the preview changes directly.
 */
#include "checkin/frame/printing/ciListPages.h"
#include "checkin/frame/printing/ui/ciComponentPrinter.h"
#include "common/grid/ui/VXGrid.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "reports/engine/ui/uPreviewControl.h"
#include "tests/support/TestPdf.h"
#include "tests/support/TestPrintServer.h"
#include "tests/support/ui/TestWindows.h"

#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

namespace harbane::checkin {
namespace {

using namespace test;

class ListPrinting : public ::testing::Test
{
protected:
    ListPrinting()
    {
        THBVirtualTable people({{"name"}, {"room"}, {"note"}});
        // Odd numbers go to Nursery and even ones to Toddlers, 35 each. The note carries quotes, a
        // comma, angle brackets and an accented letter, which an output format might have to
        // escape.
        for (int number = 1; number <= 70; ++number)
            people.Append({QString("Child %1.").arg(number), number % 2 ? "Nursery" : "Toddlers", "Zoë \"Z\", <nuts>"});
        // The tag column is number 0, followed by name 1, room 2 and note 3; the tests use these
        // numbers.
        Grid.Model().Load({TagColumn("tag"),
                           {.Name = "name", .Caption = "Name"},
                           {.Name = "room", .Caption = "Room"},
                           {.Name = "note", .Caption = "Allergies", .Width = 200}},
                          people);
    }

    // A tagColumn of -1 means that the list has no tags to show or hide. The 70 is the record
    // count printed in the footer.
    void InPreview(int tagColumn, const std::function<void(QWidget&)>& steps)
    {
        User.AtNextWindow([&](QWidget& window) {
            steps(window);
            Click(window, "close");
        });
        PrintGrid("Search Results", {}, 70, Grid, tagColumn);
    }

    TGrid Grid;
    TUser User;
};

TEST_F(ListPrinting, EveryPageReachesThePrinterWithHeadersAndFooter)
{
    const TPrintServer server;
    Grid.Model().GroupBy("room");
    // Collapsed groups hide their rows on the screen, but the print must still contain all 70
    // children.
    Grid.Model().CollapseAll();
    InPreview(-1, [&](QWidget& window) {
        EXPECT_THAT(TextOf(window), ::testing::Not(HasText("Tags")));
        // The print dialog opens inside the click on "print", so its answer is registered first.
        User.AtNextWindow([](QWidget& dialog) { Click(dialog, "ok"); });
        Click(window, "print");
    });

    ASSERT_EQ(server.Jobs().size(), 1);
    const QStringList pages = PdfPages(server.Jobs()[0].Pdf);
    ASSERT_EQ(pages.size(), 3);
    // Room is missing from the expected headers because the list is grouped by it; it appears in
    // the group lines instead.
    for (int number = 1; const QString& page : pages)
        EXPECT_THAT(page.simplified(), ::testing::AllOf(HasText("Search Results Tag Name Allergies"),
                                                        HasText(QString("70 Records Page %1 of 3").arg(number++))));
    const QString all = pages.join(' ').simplified();
    EXPECT_THAT(all, HasText("Room: Toddlers Child 2. Zoë \"Z\", <nuts>"));
    EXPECT_EQ(all.count("Child"), 70);
}

TEST_F(ListPrinting, NothingIsCutOffHoweverWideOrLong)
{
    // Column 1 becomes wider than the paper, and one note gets 900 words, so both width and height
    // have to be dealt with.
    Grid.Model().SetColumnWidth(1, 3000);
    Grid.Model().SetValue(3, "note", QString("peanuts ").repeated(900));
    reports::TTextMeasurer measurer;
    QString all;
    // Pages is a direct member of the returned temporary, which keeps that object alive for the
    // whole loop.
    for (const auto& page : PrepareListPages(Grid.Model(), {}).Pages) {
        for (const auto& item : page.Items) {
            EXPECT_TRUE(QRectF({}, page.Size()).contains(item.Bounds));
            if (const auto* text = item.As<reports::TTextItem>()) {
                // Staying inside the page is not enough: the text must also fit its own box
                // without being shortened.
                EXPECT_FALSE(measurer.Fit(text->Text, item.Style->Text, item.Bounds.size()).Elided);
                all += text->Text + ' ';
            }
        }
    }
    EXPECT_EQ(all.count("peanuts"), 900);
    EXPECT_EQ(all.count("Child"), 70);
    // No record count is passed here, so the footer must not mention one.
    EXPECT_FALSE(all.contains("Records"));
}

TEST_F(ListPrinting, ThePreviewPagesZoomsAndChangesTheGrid)
{
    InPreview(0, [](QWidget& window) {
        auto& preview = Find<reports::TPreviewControl>(window, "preview");
        EXPECT_FALSE(Find(window, "previous").isEnabled());
        // Ctrl+Right jumps to the last of three pages, and Up then goes back to page 2.
        QTest::keyClick(&window, Qt::Key_Right, Qt::ControlModifier);
        EXPECT_FALSE(Find(window, "next").isEnabled());
        QTest::keyClick(&window, Qt::Key_Up);
        EXPECT_EQ(preview.PageNo(), 2);
        for (int click = 0; click < 12; ++click)
            Click(window, "zoomOut");
        Click(window, "zoomIn");
        EXPECT_DOUBLE_EQ(preview.Zoom(), 0.2);

        Click(window, "Hide Tags");
        EXPECT_THAT(TextOf(window), HasText("Show Tags"));
        Find<QMenu>(window, "gridLines").actions()[2]->trigger();
    });
    // What was chosen in the preview stays on the grid after the window has closed.
    EXPECT_FALSE(Grid.Model().IsColumnShown(0));
    EXPECT_EQ(Grid.Look().Lines, TGridLines::Horizontal);
    EXPECT_TRUE(QFile::exists(MakerSettingsFolder() + "tolmCompPrinter.ini"));
}

TEST_F(ListPrinting, ASecondEmailDoesNotReplaceTheFirstAttachment)
{
    // A program that does nothing and ends at once takes the place of Postwick, so sending opens
    // no real mail window.
    QFile::link("/bin/true", UsePrivateProgramFolder() + "Postwick");
    InPreview(-1, [](QWidget& window) {
        // The same format twice gives two attachments with the same file name, which can both
        // exist only in separate folders.
        for (int count = 0; count < 2; ++count)
            Find<QMenu>(window, "emailFormats").actions()[0]->trigger();
    });

    QString requests;
    for (QDirIterator file(TempFolder(), {"*.hbemail"}); file.hasNext();)
        requests += ReadFileBytes(file.next());
    int count = 0;
    for (QDirIterator file(TempFolder(), {"Harbane Report.pdf"}, QDir::Files, QDirIterator::Subdirectories);
         file.hasNext(); ++count) {
        EXPECT_THAT(PdfText(file.next()), HasText("Child 70."));
        // Each attachment's folder must be named in a request; otherwise a message would point to
        // the wrong file.
        EXPECT_THAT(requests, HasText(file.fileInfo().dir().dirName()));
    }
    EXPECT_EQ(count, 2);
}

TEST_F(ListPrinting, AListViewIsSavedLikeAGrid)
{
    QTreeWidget codes;
    codes.setHeaderLabels({"Code", "Action"});
    codes.addTopLevelItem(new QTreeWidgetItem(QStringList{"A1", "Call \"home\""}));
    User.AtNextWindow([&](QWidget& window) {
        for (const int format : {0, 2}) {
            // The chooser opens inside the click on "saveAs", so its handler is registered first.
            // It copies format, which belongs to the loop.
            User.AtNextWindow([=](QWidget& chooser) {
                auto& dialog = dynamic_cast<QFileDialog&>(chooser);
                dialog.selectNameFilter(dialog.nameFilters()[format]);
                // The name has no extension; the chosen filter decides between codes.pdf and
                // codes.csv.
                Find<QLineEdit>(dialog, "fileNameEdit").setText(TestFolder() + "codes");
                // accept() is protected in QFileDialog but public in QDialog; being virtual, the
                // call still runs the file dialog's own version.
                static_cast<QDialog&>(dialog).accept();
            });
            Click(window, "saveAs");
        }
        Click(window, "close");
    });
    PrintListView("Action Codes List", "Action Codes List", 1, codes);

    EXPECT_THAT(PdfText(TestFolder() + "codes.pdf"), HasText("A1 Call \"home\""));
    // Each field is quoted, a quote inside it is doubled, and lines end with CR LF.
    EXPECT_EQ(ReadFileBytes(TestFolder() + "codes.csv"), "\"Code\",\"Action\"\r\n\"A1\",\"Call \"\"home\"\"\"\r\n");
}

} // namespace
} // namespace harbane::checkin

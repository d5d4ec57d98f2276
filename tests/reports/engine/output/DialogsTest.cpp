/*
 * Drives the print and export dialogs as a user would. Each test queues its window handler and its
 * answers to messages first, because the call that opens the dialog returns only once the dialog
 * is done; the outcome is then read from the print server's jobs or from the file written.
 */
#include "common/system/VXFiles.h"
#include "reports/engine/ui/frmExportDialog.h"
#include "reports/engine/ui/frmPrintDialog.h"
#include "tests/reports/engine/output/SamplePages.h"
#include "tests/support/TestPdf.h"
#include "tests/support/TestPrintServer.h"
#include "tests/support/ui/TestWindows.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>

namespace harbane::reports {
namespace {

using namespace test;

TEST(PrintDialog, StaysOpenAfterAFailureSoThatAnotherPrinterCanBeChosen)
{
    const TPrintServer server;
    server.StopPrinter("Office", "Paper jam");
    TUser user;
    user.AtNextWindow([](QWidget& dialog) {
        EXPECT_THAT(TextOf(dialog), HasText("\"Office\" is stopped"));
        Click(dialog, "ok");
        Find<QComboBox>(dialog, "printer").setCurrentText("Tickets");
        Find<QSpinBox>(dialog, "copies").setValue(3);
        Find<QRadioButton>(dialog, "currentPage").click();
        Click(dialog, "ok");
    });
    user.Answers("Paper jam", "OK");

    EXPECT_TRUE(PrintWithDialog(NumberedPages(5), nullptr, 4));

    const QList<TSpooledJob> jobs = server.Jobs();
    // The failed try leaves no job, and the 4 passed above as the current page counts from 1.
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs[0].Printer, "Tickets");
    EXPECT_EQ(jobs[0].Copies, 3);
    EXPECT_EQ(PdfText(jobs[0].Pdf), "Page 4");
}

TEST(ExportDialog, AsksBeforeReplacingAndWritesThePagesChosen)
{
    const QString file = WriteTestFile("list.pdf", "earlier");
    TUser user;
    user.AtNextWindow([&](QWidget& dialog) {
        Type(dialog, "fileName", file);
        // The three clicks on ok meet in turn the message about the page list, the refused
        // replacement and the accepted one.
        Type(dialog, "pageList", "two");
        Click(dialog, "ok");
        // Of twelve pages this picks 2, 11 and 12, as an open range runs to the last page.
        Type(dialog, "pageList", "2,11-");
        Click(dialog, "ok");
        EXPECT_EQ(ReadFileBytes(file), "earlier");
        Click(dialog, "ok");
    });
    user.Answers("not a list of pages", "OK");
    user.Answers("Replace", "No");
    user.Answers("Replace", "Yes");

    EXPECT_EQ(ExportWithDialog(NumberedPages(12), TExportFormat::Pdf, {}, nullptr), QStringList{file});
    EXPECT_EQ(PdfText(file), "Page 2 Page 11 Page 12");
}

} // namespace
} // namespace harbane::reports

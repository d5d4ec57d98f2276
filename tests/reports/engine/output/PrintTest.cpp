/*
 * Prints sample pages through a test print server and reads back the jobs it received, including
 * the commands made for a label printer. Failures must surface as errors with a reason and leave
 * no job behind. The printer object is kept through changes on the server, so it has to see their
 * present state.
 */
#include "common/system/printing/VXPrinters.h"
#include "reports/engine/print/uReportPrinter.h"
#include "tests/reports/engine/output/SamplePages.h"
#include "tests/support/Test.h"
#include "tests/support/TestPdf.h"
#include "tests/support/TestPrintServer.h"

namespace harbane::reports {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Printing : public testing::Test
{
protected:
    // Prints nothing yet: ThrowsMessage needs something to call. The options are captured by
    // value, since the argument may be gone by then.
    auto Job(const TPrintOptions& options)
    {
        return [this, options] { Printer.Print(SampleBadge(), options); };
    }

    // Declared before Printer, so it is built first and outlives it.
    TPrintServer Server;
    TSystemPrinter Printer;
};

TEST_F(Printing, ABadgeIsOneJobOnItsOwnPaperAndScans)
{
    Printer.Print(SampleBadge(), {"Badges", 2});

    const QList<TSpooledJob> jobs = Server.Jobs();
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs[0].Printer, "Badges");
    EXPECT_EQ(jobs[0].Title, "Badge");
    // Two copies are left to the printer as a count, while the job itself holds one badge.
    EXPECT_EQ(jobs[0].Copies, 2);
    EXPECT_THAT(PdfText(jobs[0].Pdf), HasText("Zoë Müller-Whitfield"));
    EXPECT_THAT(PdfBarcodes(jobs[0].Pdf), ElementsAre(SampleScanCode, SampleSecurityCode));

    // What the driver makes of it: 812 dots across, 406 down, twice.
    const QByteArray commands = Server.LastOutput("Badges");
    EXPECT_THAT(commands.toStdString(), HasSubstr("^PW812"));
    // A row of 812 dots takes 102 bytes, as 812 / 8 = 101.5 is rounded up; 406 rows make 41412
    // bytes.
    EXPECT_THAT(commands.toStdString(), HasSubstr("~DGR:CUPS.GRF," + std::to_string(102 * 406) + ",102,"));
}

TEST_F(Printing, NoNameMeansTheDefaultPrinterAndNumberedCopiesDiffer)
{
    EXPECT_THAT(PrinterNames(), ElementsAre("Badges", "Office", "Tickets"));
    EXPECT_EQ(DefaultPrinterName(), "Office");
    TPreparedPages pages = NumberedPages(3);
    // Index 5 in "Copy 1" is the digit, which gives way to the number of the copy.
    pages.Pages[1].Items.push_back(MakeItem({96, 200, 300, 20}, TTextItem{.Text = "Copy 1", .CopyNumberAt = 5}));

    Printer.Print(pages, {.Copies = 2, .Pages = TPageRange::Parse("2-3")});

    const QList<TSpooledJob> jobs = Server.Jobs();
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs[0].Printer, "Office");
    EXPECT_EQ(jobs[0].Media, "Letter");
    // Copies that differ cannot be left to the printer, so the job holds both sets in order and
    // asks for one copy.
    EXPECT_EQ(jobs[0].Copies, 1);
    EXPECT_EQ(PdfText(jobs[0].Pdf), "Page 2 Copy 1 Page 3 Page 2 Copy 2 Page 3");
}

TEST_F(Printing, EveryFailureIsToldAndNoOtherPrinterIsUsed)
{
    Server.StopPrinter("Badges", "Out of labels");
    Server.RejectJobs("Tickets");
    const std::pair<TPrintOptions, const char*> cases[] = {
        {{"Zebra 2"}, "no printer named \"Zebra 2\""}, {{"Office/../Tickets"}, "no printer named"},
        {{"Badges"}, "is stopped. Out of labels"},     {{"Tickets"}, "takes no jobs"},
        {{"Office", 1'000'000}, "refused the job"},
    };
    // A name must match a printer exactly; one written like a path to Tickets is unknown and does
    // not end up there.
    for (const auto& [options, reason] : cases)
        EXPECT_THAT(Job(options), ThrowsMessage<EPrintError>(HasSubstr(reason)));
    EXPECT_THROW(Printer.Print({}, {}), EError);
    EXPECT_TRUE(Server.Jobs().isEmpty());

    // The same Printer object works again once the queue is started, so an earlier refusal is not
    // remembered.
    Server.StartPrinter("Badges");
    Job({"Badges"})();
    EXPECT_EQ(Server.Jobs().size(), 1);

    Server.ShutDown();
    EXPECT_THAT(Job({"Badges"}), ThrowsMessage<EPrintError>(HasSubstr("not running")));
    // Listing printers without a server gives an empty list, whereas printing throws.
    EXPECT_TRUE(PrinterNames().isEmpty());
}

} // namespace
} // namespace harbane::reports

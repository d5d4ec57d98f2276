/*
 * Takes the example reports of the documentation from template file to finished output and checks
 * the result. One test only reads the templates, the badge test goes on through preparation and
 * the system printer to the jobs of a test print server, and the totals test reads the texts of
 * the prepared pages. The expected values come from the example files, so a change to those files
 * can call for new numbers here.
 */
#include "reports/engine/print/uReportPrinter.h"
#include "tests/reports/engine/prepare/Reports.h"
#include "tests/support/TestPdf.h"
#include "tests/support/TestPrintServer.h"

namespace harbane::reports::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;

TPreparedPages PreparedExample(const QString& name, const TDataSetList& data = ExampleData())
{
    return PrepareReport(TReportTemplate::LoadFromFile(ExampleFile(name)), data).TakePages();
}

TEST(Examples, BetweenThemTheyUseEveryKind)
{
    // Kinds are compared by address, so Kind() has to return the very objects that
    // ComponentKinds() lists.
    QSet<const TKind*> used;
    for (const char* name : {"badge.fr3", "roster.fr3", "attendance.fr3", "stocktaking.fr3"}) {
        const auto report = TReportTemplate::LoadFromFile(ExampleFile(name));
        for (const TComponent* component : report.Descendants())
            used.insert(&component->Kind());
    }
    for (const TKind* kind : ComponentKinds())
        EXPECT_TRUE(used.contains(kind)) << qPrintable(kind->Name);
}

TEST(Examples, ThreeBadgesGoToALabelPrinterAsOneJobAndScan)
{
    THBVirtualTable children = LoadTable(ExampleFile("children.xml"));
    // Deleting index 3 until three records are left keeps records 0 to 2, which the loop over the
    // labels reads again.
    while (children.RecordCount() > 3)
        children.Delete(3);
    TDataSetList data;
    data.Add(DataSetOf("Children", children));
    const TPreparedPages pages = PreparedExample("badge.fr3", data);

    const TPrintServer server;
    // The count of one job below also shows that this failed print left no job behind.
    EXPECT_THROW(TSystemPrinter().Print(pages, {.Printer = "Nowhere"}), EError);
    TSystemPrinter().Print(pages, {.Printer = "Badges", .Copies = 2});

    const QList<TSpooledJob> jobs = server.Jobs();
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs[0].Printer, "Badges");
    EXPECT_EQ(jobs[0].Copies, 2);
    EXPECT_EQ(jobs[0].Media, "Custom.288x144");
    ASSERT_EQ(PdfPages(jobs[0].Pdf).size(), 3);
    for (int label = 0; label < 3; ++label) {
        const TRecord& child = children[label];
        const QString text = PdfPages(jobs[0].Pdf)[label].simplified();
        EXPECT_THAT(text, AllOf(HasText(child.FieldAsString("First")), HasText(child.FieldAsString("Last"))));
        for (const QString& word : child.FieldAsString("Allergies").split(u' '))
            EXPECT_THAT(text, HasText(word));
        // PdfBarcodes gets the page number counted from 1, while the list from PdfPages is indexed
        // from 0.
        EXPECT_THAT(PdfBarcodes(jobs[0].Pdf, label + 1),
                    ElementsAre("*S" + child.FieldAsString("Session"), child.FieldAsString("Code")));
    }
}

TEST(Examples, TheirTotalsAreRight)
{
    const QStringList roster = TextsOf(PreparedExample("roster.fr3"));
    ASSERT_EQ(roster.size(), 2);
    EXPECT_THAT(roster.join(u'|'),
                AllOf(HasText("4 children in Nursery|$25.00"), HasText("5 children in Preschool|$36.50"),
                      HasText("5 children in Juniors|$1,328.25"), HasText("40 places"), HasText("Page 1 of 2"),
                      HasText("Page 2 of 2")));

    const QString attendance = TextsOf(PreparedExample("attendance.fr3")).at(1);
    for (const TRecord& child : LoadTable(ExampleFile("children.xml"))) {
        const QString weeks = child.FieldAsString("Attended");
        // Attended holds one character a week, and "1" is counted. With "1101101" the last four
        // are "1101", so the page must hold "|3|5|".
        EXPECT_THAT(attendance, HasText(QString("|%1|%2|").arg(weeks.right(4).count(u'1')).arg(weeks.count(u'1'))));
    }

    EXPECT_THAT(TextsOf(PreparedExample("stocktaking.fr3")).at(0), HasText("12 boxes in 3 rooms"));
}

} // namespace
} // namespace harbane::reports::test

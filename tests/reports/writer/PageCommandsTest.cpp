/*
 * Runs the page commands on a document whose page Inner is printed by the object Sub, then makes
 * and opens whole reports. The commands act on the document, and their outcome is read from the
 * page names and the report tree. Deleting or renaming a page has to keep page and sub-report in
 * agreement, and one Undo has to take the command back. After an undo the objects are looked up by
 * name again.
 */
#include "reports/engine/template/uTextViews.h"
#include "reports/engine/template/uViews.h"
#include "reports/writer/uDesignCommands.h"
#include "reports/writer/uDesignerSettings.h"
#include "reports/writer/uReportDesigner.h"
#include "tests/reports/writer/DesignFixture.h"

namespace harbane::reports::test {
namespace {

QStringList PageNames(const TDesignDocument& document)
{
    QStringList names;
    for (const TPage* page : document.Pages())
        names.append(page->Name);
    return names;
}

TDesignDocument WithSubreport()
{
    return TDesignDocument(FixtureWithSubreport());
}

TEST(DesignPages, TheLastPageOfItsOwnStaysAndASubreportsPageGoesWithItsObject)
{
    TDesignDocument document = WithSubreport();
    auto& page1 = Named<TPage>(document, "Page1");
    EXPECT_FALSE(MayDeletePage(document, page1)) << "Inner is printed by Sub, so Page1 is the last of its own";
    EXPECT_FALSE(DeletePage(document, page1));

    ASSERT_TRUE(DeletePage(document, Named<TPage>(document, "Inner")));
    EXPECT_EQ(document.Report().Find(u"Sub"), nullptr);
    EXPECT_EQ(PageNames(document), QStringList{"Page1"});
    document.Undo();
    EXPECT_EQ(PageNames(document), (QStringList{"Page1", "Inner"}));

    // With Page1 in use the new page is called Page2. It is also what makes Page1 deletable,
    // because a page that no sub-report prints now remains.
    NewPage(document);
    EXPECT_EQ(PageNames(document), (QStringList{"Page1", "Inner", "Page2"}));
    ASSERT_TRUE(DeletePage(document, Named<TPage>(document, "Page1")));
    EXPECT_EQ(PageNames(document), QStringList{"Page2"}) << "Inner went with the sub-report on Page1";
    EXPECT_EQ(document.Page()->Name, "Page2");
}

TEST(DesignPages, RenamingKeepsTheSubreportLinkAndRefusesBadNames)
{
    TDesignDocument document = WithSubreport();
    auto& inner = Named<TPage>(document, "Inner");
    EXPECT_EQ(PageNameOf("Room list 2"), "Room_list_2");
    // Page1 is taken by the other page, Room list holds a space and 1st starts with a digit. The
    // name is read back after each throw, because a refused rename must leave the page as it was.
    for (const QString bad : {"", "Data", "Page1", "Room list", "1st"}) {
        EXPECT_THROW(RenamePage(document, inner, bad), EError) << bad.toStdString();
        EXPECT_EQ(inner.Name, "Inner");
    }
    RenamePage(document, inner, "Pets");
    EXPECT_EQ(Named<TSubreportView>(document, "Sub").Page, "Pets");
    document.Undo();
    EXPECT_EQ(Named<TSubreportView>(document, "Sub").Page, "Inner");
}

TEST(DesignPages, APageMovesBeforeAnother)
{
    TDesignDocument document = WithSubreport();
    MovePage(document, Named<TPage>(document, "Inner"), Named<TPage>(document, "Page1"));
    EXPECT_EQ(PageNames(document), (QStringList{"Inner", "Page1"}));
    // The saved bytes must follow the new order too, or the move would be lost when the report is
    // loaded again.
    EXPECT_TRUE(document.Report().ToBytes().indexOf("Inner") < document.Report().ToBytes().indexOf("Page1"));
}

} // namespace
} // namespace harbane::reports::test

namespace harbane::reports::test {
namespace {

TEST(DesignFiles, ANewReportHasItsThreeBandsAndThePageNumberOnTheRight)
{
    const TReportTemplate report = NewDesign(18);
    const auto& page = *dynamic_cast<const TReportPage*>(report.Find(u"Page1"));
    const auto& number = *dynamic_cast<const TTextView*>(report.Find(u"Memo1"));
    EXPECT_EQ(page.Paper.Code, A4PaperCode);
    EXPECT_EQ(number.Text, "[Page#]");
    EXPECT_EQ(number.HAlign, THAlign::Right);
    // The right edge of the text meets the right edge of the printable area, so right-aligned
    // digits end at the margin.
    EXPECT_DOUBLE_EQ(number.Left + number.Width, page.PrintArea().width());
    EXPECT_EQ(number.Parent()->Name, "PageFooter1");
    // An empty list of data sets has to be enough to prepare a fresh report.
    EXPECT_TRUE(PrepareReport(report, {}).Succeeded());

    // In inches the bands are 0.3 inch high, stacked below their captions as the page shows them.
    const qreal height = DefaultBandHeightOf(TDesignerUnits::Inches);
    const TReportTemplate inches = NewDesign(18, height);
    EXPECT_DOUBLE_EQ(inches.Find(u"MasterData1")->Property("Height").toDouble(), height);
    // Three captions of 18 and four times the band height: with 0.3 inch, which is 28.8 units of
    // 1/96 inch, the footer starts at 54 + 115.2 = 169.2.
    EXPECT_DOUBLE_EQ(inches.Find(u"PageFooter1")->Property("Top").toDouble(), 3 * 18 + 4 * height);
}

TEST(DesignFiles, AFileThatIsNoTemplateSaysWhyAndLeavesAnEmptyReport)
{
    TDesignDocument document(DesignFixture());
    // The name has the ending of a template while the content is a web page, so the refusal must
    // come from reading the content.
    const QString file = WriteTestFile("notes.fr3", "<html><body>Sunday notes</body></html>");
    try {
        OpenDesign(document, file);
        FAIL() << "opened";
    } catch (const EError& error) {
        EXPECT_FALSE(QString(error.what()).isEmpty());
    }
    QStringList pages;
    for (const auto& page : document.Report().Children())
        pages.append(page->Name);
    // The fixture that was open is gone after the failure. An empty report with its data page and
    // one paper page takes its place, and no undo step leads back.
    EXPECT_EQ(pages, (QStringList{"Data", "Page1"}));
    EXPECT_FALSE(document.CanUndo());
}

} // namespace
} // namespace harbane::reports::test

#include "reports/engine/template/uViews.h"
#include "reports/writer/uDesignCommands.h"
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
    EXPECT_TRUE(document.Report().ToBytes().indexOf("Inner") < document.Report().ToBytes().indexOf("Page1"));
}

} // namespace
} // namespace harbane::reports::test

/*
 * Runs the commands behind the report dialogs, for styles, data sets and tab order, on a fixture
 * document and reads the report back. A refused or unchanged input must leave the report and its
 * undo steps as they were, and an accepted one can be undone as a whole.
 */
#include "reports/writer/dialogs/uDialogCommands.h"
#include "tests/reports/writer/DesignFixture.h"

#include "common/system/VXErrors.h"

namespace harbane::reports::test {
namespace {

TEST(ReportStyles, ANameThatIsEmptyOrTakenTwiceChangesNothing)
{
    TDesignDocument document(DesignFixture());
    std::vector<TStyle> styles(2);
    // The two names differ only in case and count as the same, and a name of blanks counts as
    // empty. Both calls throw before the report receives any style, not even the valid first one.
    styles[0].Name = "Heading";
    styles[1].Name = "heading";
    EXPECT_THROW(SetReportStyles(document, styles), EError);
    styles[1].Name = " ";
    EXPECT_THROW(SetReportStyles(document, styles), EError);
    EXPECT_TRUE(document.Report().Styles.empty());

    styles[1].Name = "Allergy";
    styles[1].Font.Bold = true;
    EXPECT_TRUE(SetReportStyles(document, styles));
    ASSERT_EQ(document.Report().Styles.size(), 2U);
    EXPECT_TRUE(document.Report().Styles[1].Font.Bold);
    document.Undo();
    EXPECT_TRUE(document.Report().Styles.empty());
}

TEST(ReportDataSets, TheChosenOnesReplaceTheOthersAsOneStep)
{
    TDesignDocument document(DesignFixture());
    EXPECT_TRUE(SetReportDataSets(document, {"BadgeData", "OrganizationData"}));
    // Setting the same list again returns false and adds no step, so the count stays at 2.
    EXPECT_FALSE(SetReportDataSets(document, {"BadgeData", "OrganizationData"}));
    ASSERT_EQ(document.Report().DataSets.size(), 2U);
    EXPECT_EQ(document.Report().DataSets[1].Name, "OrganizationData");
    EXPECT_EQ(document.StepCount(), 2U);
}

TEST(TabOrder, ControlsAreNumberedInTheOrderGivenAndTheRestFollow)
{
    TDesignDocument document(DesignFixture());
    TDialogPage& page = NewDialogPage(document);
    EXPECT_EQ(document.Page(), &page);
    EXPECT_EQ(page.Name, "DialogPage1");
    std::vector<TDialogControl*> controls;
    {
        TDesignEdit edit(document);
        for (const char* name : {"First", "Second", "Third"}) {
            auto control = CreateComponent(*FindKind(u"TextBox"));
            control->Name = name;
            controls.push_back(static_cast<TDialogControl*>(&page.Insert(std::move(control))));
            // The size is read after the push, so the controls are numbered 1, 2 and 3.
            controls.back()->TabOrder = int(controls.size());
        }
        edit.Commit();
    }
    // Only two of the three controls are passed. They come first in the order given, and "Second",
    // which is left out, moves behind them.
    SetTabOrder(document, {controls[2], controls[0]});
    const auto order = TabOrderOf(page);
    ASSERT_EQ(order.size(), 3U);
    EXPECT_EQ(order[0]->Name, "Third");
    EXPECT_EQ(order[1]->Name, "First");
    EXPECT_EQ(order[2]->Name, "Second");
    document.Undo();
    // The page is fetched from the document again after the undo, and its controls are back in the
    // order of their first numbers.
    EXPECT_EQ(TabOrderOf(*static_cast<TDialogPage*>(document.Page()))[0]->Name, "First");
}

} // namespace
} // namespace harbane::reports::test

/*
 * Tests the contents of the writer's trees without opening a window. Functions build nodes for
 * data sets, variables, functions and classes, and FieldNameOf turns a chosen node into the text
 * that goes into the report, or into nothing for a node that only groups others. The remaining
 * tests cover what the trees pass on or remember: the bytes of a drag, the list of collapsed data
 * sets, and the outline of a report.
 */
#include "reports/engine/data/uTableDataSet.h"
#include "reports/engine/template/uTextViews.h"
#include "reports/writer/snippets/uReportWriterCodeSnippetsData.h"
#include "reports/writer/trees/uDataTree.h"
#include "reports/writer/trees/uReportTree.h"
#include "reports/writer/uReportDesigner.h"
#include "tests/reports/writer/DesignFixture.h"

namespace harbane::reports::test {
namespace {

/// A report that uses "Kids" and "Missing", of which only "Kids" is attached.
struct TKidsReport
{
    TKidsReport()
    {
        for (const QString name : {"Kids", "Missing"})
            report.DataSets.emplace_back().Name = name;
        // The second and third fields test the two rules for pictures: one holds the word Picture
        // but is a number, the other is a blob whose name matches a known one only when case is
        // ignored.
        THBVirtualTable kids({{"last_name", TFieldKind::Text, 30},
                              {"Member_Picture2", TFieldKind::Integer},
                              {"family_pic", TFieldKind::Blob}});
        dataSets.Add(DataSetOf("Kids", kids));
    }

    TReportTemplate report = DesignFixture();
    TDataSetList dataSets;
};

TEST(DataTree, ShowsTheAttachedDataSetsOfTheReportWithTheirFields)
{
    TKidsReport kids;
    // The last argument asks for sorting. With false the fields keep the order of the table, so
    // the positions checked below are those of TKidsReport.
    const auto root = DataTreeNodes(kids.report, kids.dataSets, nullptr, false);
    ASSERT_TRUE(root);
    ASSERT_EQ(root->Children.size(), 1U) << "a data set that is not attached is left out";
    const TTreeNodeEx& set = root->Children.front();
    EXPECT_EQ(set.Text, "Kids");
    ASSERT_EQ(set.Children.size(), 3U);
    EXPECT_EQ(set.Children[0].FieldName, "last_name");
    EXPECT_EQ(set.Children[0].DisplayWidth, 30);
    EXPECT_EQ(set.Children[1].FieldID, 1) << "PICTURE in any case";
    EXPECT_EQ(set.Children[1].FieldType, TReportFieldType::Number);
    EXPECT_EQ(set.Children[2].FieldID, 0) << "the four names of pictures compare with case";

    EXPECT_EQ(FieldNameOf(TDataTreePage::Fields, set.Children[0], nullptr), "<Kids.\"last_name\">");
    EXPECT_EQ(FieldNameOf(TDataTreePage::Fields, set, nullptr), "") << "a data set inserts nothing";

    const auto sorted = DataTreeNodes(kids.report, kids.dataSets, nullptr, true);
    // By character code the capital M of Member_Picture2 would come before the small f, so
    // family_pic in front shows that sorting ignores case.
    EXPECT_EQ(sorted->Children.front().Children[0].FieldName, "family_pic");

    kids.report.DataSets.clear();
    // The result is empty, not a root without children, which lets the window tell this case apart
    // and show its words instead.
    EXPECT_FALSE(DataTreeNodes(kids.report, kids.dataSets, nullptr, false)) << "no data sets: the no-data words";
}

TEST(DataTree, PictureFieldsAreKnownByName)
{
    // The number 1 marks a picture, by either of two rules. Member_Picture2 qualifies because it
    // holds the word picture in whatever case; the other four must match exactly, so FAMILY_pic is
    // one and family_pic is not.
    for (const auto& [name, id] : std::initializer_list<std::pair<QString, int>>{{"FAMILY_pic", 1},
                                                                                 {"INDIVIDUAL_pic", 1},
                                                                                 {"OrganizationLogo", 1},
                                                                                 {"AUTHORIZED_pic", 1},
                                                                                 {"Member_Picture2", 1},
                                                                                 {"family_pic", 0},
                                                                                 {"first_name", 0}})
        EXPECT_EQ(PictureFieldID(name), id) << name.toStdString();
}

TEST(DataTree, VariablesStandInTheirCategoriesAndAnEmptyCategoryInsertsNothing)
{
    TReportTemplate report;
    // One category without a name, one with a variable and one without any. Along with the system
    // variables, which are added last, they make the four children expected below.
    for (const auto& [category, variable] :
         {std::pair<QString, QString>{"", "Loose"}, {"Totals", "Grand Total"}, {"Empty", ""}}) {
        TVariableCategory& added = report.Variables.emplace_back();
        added.Name = category;
        if (!variable.isEmpty())
            added.Variables.emplace_back().Name = variable;
    }
    const TTreeNodeEx root = VariableNodes(report);
    ASSERT_EQ(root.Children.size(), 4U);
    EXPECT_EQ(root.Children[0].Text, "Loose") << "a variable of no category stands under the root";
    EXPECT_EQ(FieldNameOf(TDataTreePage::Variables, root.Children[0], nullptr), "<Loose>");
    // The blank inside the name is kept, and the angle brackets mark where the name ends.
    EXPECT_EQ(FieldNameOf(TDataTreePage::Variables, root.Children[1].Children[0], nullptr), "<Grand Total>");
    EXPECT_EQ(FieldNameOf(TDataTreePage::Variables, root.Children[2], nullptr), "");
    const TTreeNodeEx& system = root.Children[3];
    ASSERT_EQ(system.Children.size(), 9U);
    EXPECT_EQ(FieldNameOf(TDataTreePage::Variables, system.Children[3], nullptr), "<Page#>");
}

TEST(DataTree, FunctionsInsertTheirNameWithACommaForEachParameterButOne)
{
    const TTreeNodeEx root = FunctionNodes();
    // Returns a reference into root, so root has to live as long as the result is used. A name
    // that is not found throws, which ends the test with its name in the message.
    const auto find = [&](const QString& start) -> const TTreeNodeEx& {
        for (const TTreeNodeEx& category : root.Children)
            for (const TTreeNodeEx& function : category.Children)
                if (function.Text.startsWith(start))
                    return function;
        throw std::runtime_error("no function " + start.toStdString());
    };
    // Three parameters give two commas, ready for the values to be typed between them. Now takes
    // none and is inserted without brackets.
    EXPECT_EQ(FieldNameOf(TDataTreePage::Functions, find("Copy("), nullptr), "Copy(,,)");
    EXPECT_EQ(FieldNameOf(TDataTreePage::Functions, find("Now:"), nullptr), "Now");
    EXPECT_FALSE(find("Copy(").Description.isEmpty());
    EXPECT_EQ(FieldNameOf(TDataTreePage::Functions, root.Children.front(), nullptr), "") << "a category";
}

TEST(DataTree, ClassesListTheirMembersOnlyWhenOpened)
{
    const TTreeNodeEx root = ClassNodes();
    const auto memo = std::ranges::find(root.Children, QString("TMemo"), &TTreeNodeEx::Text);
    ASSERT_NE(memo, root.Children.end());
    ASSERT_EQ(memo->Children.size(), 1U);
    EXPECT_EQ(memo->Children.front().Kind, TDataNodeKind::MorePlaceholder);
    const auto members = ClassMemberNodes("TMemo");
    EXPECT_TRUE(
        std::ranges::any_of(members, [](const TTreeNodeEx& member) { return member.Text == "property Text: String"; }));
    EXPECT_EQ(FieldNameOf(TDataTreePage::Classes, members.front(), nullptr), "");
}

TEST(DataTree, ASnippetIsFoundByItsIdSoAReloadNeverLeavesAStaleOne)
{
    // This store was never loaded, so the id 7 leads nowhere. The node carries only the id and not
    // the code, and a snippet that is gone, or a missing store, inserts nothing.
    TRWCodeSnippets store(QString{});
    TTreeNodeEx node{.Kind = TDataNodeKind::Snippet, .SnippetID = 7};
    EXPECT_EQ(FieldNameOf(TDataTreePage::Snippets, node, &store), "");
    EXPECT_EQ(FieldNameOf(TDataTreePage::Snippets, node, nullptr), "");
}

TEST(DataTree, TheCollapseMemoryComparesWholeNames)
{
    // "ProfileData" is the end of one remembered name, and "OrganizationData" ends in the other. A
    // plain search for part of the text would mix such names up.
    const QString memory = CollapseMemory({"AuthorizedProfileData", "Data"});
    EXPECT_TRUE(WasCollapsed(memory, "AuthorizedProfileData"));
    EXPECT_TRUE(WasCollapsed(memory, "Data"));
    EXPECT_FALSE(WasCollapsed(memory, "ProfileData"));
    EXPECT_FALSE(WasCollapsed(memory, "OrganizationData"));
    EXPECT_FALSE(WasCollapsed({}, ""));
}

TEST(DataTree, ADragCarriesTheDropWhole)
{
    // The two insert flags are given opposite values, so a mix-up between them would be noticed on
    // the way back.
    const QByteArray bytes = EncodeFieldDrop(
        {.FieldName = "<Kids.\"x\">", .FieldType = 1, .InsertField = false, .InsertCaption = true, .FieldsPage = true},
        42);
    const auto decoded = DecodeFieldDrop(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->first.FieldName, "<Kids.\"x\">");
    EXPECT_EQ(decoded->first.FieldType, 1);
    EXPECT_FALSE(decoded->first.InsertField);
    EXPECT_TRUE(decoded->first.InsertCaption);
    EXPECT_EQ(decoded->second, 42);
    // Bytes that do not hold a drop give an empty result and not an exception, so a foreign drag
    // can simply be ignored.
    EXPECT_FALSE(DecodeFieldDrop("junk"));
}

TEST(ReportTree, OutlinesPagesBandsAndObjectsButNothingNamedData)
{
    TReportTemplate report = DesignFixture();
    auto& rows = *report.Find(u"Rows");
    // A memo that carries the reserved name is put on the band, beside objects that do belong in
    // the outline.
    auto memo = CreateComponent(*FindKind(u"Memo"));
    memo->Name = "Data";
    rows.Insert(std::move(memo));

    const TOutlineNode root = ReportOutline(report);
    EXPECT_EQ(root.Text, "Report");
    QStringList names;
    // A std::function is needed because the lambda calls itself by name. It notes a node before
    // its children, so the list runs from the top of the outline down.
    const std::function<void(const TOutlineNode&)> walk = [&](const TOutlineNode& node) {
        names += node.Text;
        for (const TOutlineNode& child : node.Children)
            walk(child);
    };
    walk(root);
    EXPECT_FALSE(names.contains("Data")) << names.join(", ").toStdString();
    EXPECT_TRUE(names.contains("Rows"));
    EXPECT_TRUE(names.contains("Logo"));
    // A band stands before the objects on it, as its children.
    EXPECT_LT(names.indexOf("Rows"), names.indexOf("Field"));
}

} // namespace
} // namespace harbane::reports::test

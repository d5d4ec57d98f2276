/*
 * Checks a report's variable list, which groups variables into categories. The tests add, rename
 * and delete entries by place, rewrite the whole list as lines of text, and save and load it. A
 * place pairs a category index with a variable index: -1 as the second names the category itself,
 * and a default place stands for the root.
 */
#include "reports/writer/editors/uVariableList.h"
#include "tests/support/Test.h"

#include "common/system/VXErrors.h"

namespace harbane::reports::test {
namespace {

using namespace harbane::test;
using TPlace = TVariableList::TPlace;

// Places used below follow from this order: {0, 1} is Sum, {1, 0} is Motto, {1, -1} is the
// category Church.
TVariables Sample()
{
    TVariables variables(2);
    variables[0].Name = "Totals";
    variables[0].Variables.resize(2);
    variables[0].Variables[0].Name = "Count";
    variables[0].Variables[0].Expression = "Count()";
    variables[0].Variables[1].Name = "Sum";
    variables[1].Name = "Church";
    variables[1].Variables.resize(1);
    variables[1].Variables[0].Name = "Motto";
    variables[1].Variables[0].Expression = "'Welcome'";
    return variables;
}

TEST(VariableList, NewNamesTakeTheLowestFreeNumberAndGoWhereTheSelectionIs)
{
    TVariableList list(Sample());
    EXPECT_EQ(list.Name(list.NewCategory()), "New Category1");
    EXPECT_EQ(list.Name(list.NewCategory()), "New Category2");

    const auto underMotto = list.NewVariable({1, 0});
    ASSERT_TRUE(underMotto);
    EXPECT_EQ(underMotto->Category, 1);
    EXPECT_EQ(list.Name(*underMotto), "New Variable1");
    // Two sample categories and two new ones make four, so the last has index 3. Variable numbers
    // run across categories: "New Variable1" is already taken under Church.
    const auto atTheEnd = list.NewVariable({});
    EXPECT_EQ(atTheEnd->Category, 3) << "the root puts it in the last category";
    EXPECT_EQ(list.Name(*atTheEnd), "New Variable2");

    TVariableList empty;
    EXPECT_EQ(empty.NewVariable({}), std::nullopt);
}

TEST(VariableList, ARenameToATakenNameKeepsTheOldOne)
{
    TVariableList list(Sample());
    // Motto sits in the other category and differs in case, yet it blocks the name: variable names
    // are unique over the whole list.
    EXPECT_FALSE(list.Rename({0, 1}, "motto"));
    EXPECT_EQ(list.Name({0, 1}), "Sum");
    EXPECT_FALSE(list.Rename({0, 1}, " "));
    EXPECT_FALSE(list.Rename({1, -1}, "Totals"));
    EXPECT_TRUE(list.Rename({1, -1}, "Motto")) << "a category may share a variable's name";
    EXPECT_TRUE(list.Rename({0, 1}, "SUM")) << "its own name in other letters";
    EXPECT_EQ(list.Name({0, 1}), "SUM");
}

TEST(VariableList, DeletingACategoryTakesItsVariables)
{
    TVariableList list(Sample());
    // Church moves down to index 0, so Motto is reached at {0, 0} afterwards.
    list.Delete({0, -1});
    ASSERT_EQ(list.Variables().size(), 1U);
    EXPECT_EQ(list.Name({0, 0}), "Motto");
    list.Delete({0, 0});
    EXPECT_TRUE(list.Variables()[0].Variables.empty());
}

TEST(VariableList, EditingTheLinesKeepsTheValuesByName)
{
    TVariableList list(Sample());
    EXPECT_EQ(list.Lines(), (QStringList{"Totals", " Count", " Sum", "Church", " Motto"}));

    // A leading space marks a variable, and the empty line adds nothing. Count moves from Totals
    // to Church and still keeps its expression, because old values are looked up by name and not
    // by place.
    list.SetLines({" Loose", "", "Church", " Motto", " Count", " Motto", "New", " Fresh"});

    const TVariables& variables = list.Variables();
    ASSERT_EQ(variables.size(), 3U);
    EXPECT_EQ(variables[0].Name, "") << "variables ahead of any category belong to none";
    EXPECT_EQ(variables[0].Variables[0].Name, "Loose");
    EXPECT_EQ(variables[1].Name, "Church");
    ASSERT_EQ(variables[1].Variables.size(), 2U) << "a repeated name is taken once";
    EXPECT_EQ(variables[1].Variables[0].Expression, "'Welcome'");
    EXPECT_EQ(variables[1].Variables[1].Expression, "Count()");
    EXPECT_EQ(variables[2].Variables[0].Expression, "");
}

TEST(VariableList, ABadFileLeavesTheVariablesAsTheyWere)
{
    TVariableList list(Sample());
    const QString good = TestFolder() + "/good.fd3";
    list.Save(good);
    const QString bad = WriteTestFile("bad.fd3", "<not a variables file");

    EXPECT_THROW(list.Load(bad), EError);
    EXPECT_EQ(list.Lines().size(), 5);

    TVariableList other;
    other.Load(good);
    EXPECT_EQ(other.Lines(), list.Lines());
    EXPECT_EQ(other.Value({1, 0}), "'Welcome'");
}

} // namespace
} // namespace harbane::reports::test

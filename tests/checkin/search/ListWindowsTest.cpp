/*
 * Tests the grid field chooser, the question about people with the same name, the verify columns
 * and the saved positions of splitters. The chooser is used in two ways: through its buttons,
 * where Choose returns what the caller would get, and through drops made directly on the form. The
 * verify and splitter tests save a state, change the control and load it again, so a value that
 * was merely left over can't pass for a restored one.
 */
#include "checkin/frame/grids/ui/ciVerifyFields.h"
#include "checkin/frame/grids/ui/frmSelectFields.h"
#include "checkin/people/search/ui/frmIndFound.h"
#include "common/ui/controls/VXListItems.h"
#include "common/ui/forms/VXSplitterState.h"
#include "tests/checkin/search/SampleChurch.h"
#include "tests/support/ui/TestWindows.h"

#include <QListWidget>
#include <QSplitter>
#include <QTreeWidget>

namespace harbane::test {
namespace {

using namespace checkin;
using enum TSelectFieldsType;

// Replaces the selection with the given captions and returns the list, so the call can be passed
// straight on as the source of a drop. An empty list of captions just clears the selection.
QTreeWidget& Mark(const QWidget& window, const QString& listName, const QStringList& captions)
{
    auto& list = Find<QTreeWidget>(window, listName);
    list.clearSelection();
    for (const QString& caption : captions)
        list.setCurrentItem(list.findItems(caption, Qt::MatchExactly).at(0), 0, QItemSelectionModel::Select);
    return list;
}

class ListWindows : public TSampleChurch
{
protected:
    // Gives nullopt if the list was saved without a change. The step may capture by reference
    // because the window opens and closes before this function returns.
    std::optional<TFieldList> Choose(const TFieldList& fields, const std::function<void(QWidget&)>& edit)
    {
        TUser user;
        user.AtNextWindow([&](QWidget& window) {
            edit(window);
            Click(window, "btnSave");
        });
        return SelectGridFields(Dictionary, ftIndividuals, fields, nullptr);
    }
};
INSTANTIATE_TEST_SUITE_P(, ListWindows, testing::Values(TBackEnd::SQLite), BackEndName);

TEST_P(ListWindows, CommandThatMovesNothingKeepsEarlierChanges)
{
    const auto chosen = Choose({FirstName, 130, LastName}, [](QWidget& window) {
        Mark(window, "lboxFields", {"Allergies", "Grade"});
        Click(window, "btnAdd");
        Click(window, "btnUp");

        // Add with nothing marked and Remove with the entire list marked must not cost the user
        // the two fields added before.
        Mark(window, "lboxFields", {});
        Click(window, "btnAdd");
        Find<QTreeWidget>(window, "lboxSelected").selectAll();
        Click(window, "btnRemove");
    });
    EXPECT_EQ(chosen, (TFieldList{FirstName, LastName, Allergies, Grade}));
}

TEST_P(ListWindows, SavingAnUnchangedListGivesNothing)
{
    const auto chosen = Choose({FirstName}, [](QWidget& window) {
        Mark(window, "lboxSelected", {"First Name"});
        // With a single field there is nowhere to move it, and Remove may not leave the list
        // empty, so none of the three buttons changes anything.
        for (const QString button : {"btnUp", "btnDown", "btnRemove"})
            Click(window, button);
    });
    EXPECT_EQ(chosen, std::nullopt);
}

TEST_P(ListWindows, DroppedFieldsKeepTheirOrderAndRequiredOnesStay)
{
    // The last argument names the fields that have to stay selected, here the last name.
    TFormSelectFields form(Dictionary, ftIndividuals, {}, nullptr, {LastName});
    form.show();
    auto& selected = Find<QTreeWidget>(form, "lboxSelected");
    auto& available = Find<QTreeWidget>(form, "lboxFields");
    // Gives the middle of a row as it lies at the time of the call, so each drop aims at the order
    // left by the one before.
    const auto at = [&](int row) { return selected.visualItemRect(selected.topLevelItem(row)).center(); };

    // Marked as Grade, then Allergies, but inserted in the order of the list they came from.
    // Dropped on row 1, they land between First Name and Last Name.
    form.Drop(selected, Mark(form, "lboxFields", {"Grade", "Allergies"}), at(1));
    EXPECT_EQ(form.SelectedFields(), (TFieldList{FirstName, Allergies, Grade, LastName, Address}));

    // One of the dragged rows is itself the target. Allergies stays at row 1, and Address moves up
    // behind it.
    form.Drop(selected, Mark(form, "lboxSelected", {"Address", "Allergies"}), at(1));
    EXPECT_EQ(form.SelectedFields(), (TFieldList{FirstName, Allergies, Address, Grade, LastName}));

    // Address goes back to the available fields, while Last Name is required and stays although it
    // was dragged along.
    form.Drop(available, Mark(form, "lboxSelected", {"Address", "Last Name"}), {});
    EXPECT_EQ(form.SelectedFields(), (TFieldList{FirstName, Allergies, Grade, LastName}));
    EXPECT_EQ(available.topLevelItem(0)->text(0), "Address");
}

TEST_P(ListWindows, NamesakeIsShownBeforeAPersonIsAdded)
{
    TUser user;
    // No step is queued, so a name without a match has to be accepted without opening a window.
    EXPECT_TRUE(ConfirmDuplicateIndividual(Data, "Nobody", "Sloane", false, nullptr));

    user.AtNextWindow([](QWidget& window) {
        EXPECT_EQ(Find<QTreeWidget>(window, "lview").topLevelItem(0)->text(0), "Victor Sloane");
        Click(window, "No");
    });
    EXPECT_FALSE(ConfirmDuplicateIndividual(Data, "Victor", "Sloane", false, nullptr));

    // The same name again: this time the answer Yes lets the person be added in spite of the
    // match.
    user.Answers("Duplicate Individual Name Found!", "Yes");
    EXPECT_TRUE(ConfirmDuplicateIndividual(Data, "Victor", "Sloane", false, nullptr));
}

TEST_P(ListWindows, VerifyColumnsFollowTheCheckList)
{
    QListWidget checkList;
    QTreeWidget adults;
    ShowVerifyFields(checkList, LoadVerifyFields(Config, Dictionary));
    CheckAllItems(checkList);
    EXPECT_EQ(CountCheckedItems(checkList), 8);
    BuildVerifyColumns(adults, VerifyFieldsOf(checkList), Config);
    adults.setColumnWidth(2, 222);
    SaveVerifyColumnWidths(adults, Config);
    // Changed after saving, so the 222 found at the end can only come from the stored widths.
    adults.setColumnWidth(2, 50);

    UncheckAllItems(checkList);
    checkList.item(4)->setCheckState(Qt::Checked);
    BuildVerifyColumns(adults, VerifyFieldsOf(checkList), Config);
    // One checked field gives three columns, so two others stand before it and the field is at
    // index 2.
    ASSERT_EQ(adults.columnCount(), 3);
    EXPECT_EQ(VerifyColumnField(adults, 2), BirthDate);
    EXPECT_EQ(adults.columnWidth(2), 222);
}

TEST(Splitters, ClosedPaneReopensOnlyWhenItHasADefault)
{
    const QString file = TestFolder() + "panes.ini";
    QSplitter splitter;
    splitter.setObjectName("splitter");
    // The splitter becomes the parent of its panes and deletes them.
    splitter.addWidget(new QWidget);
    splitter.addWidget(new QWidget);
    // The panes get 600 of the 606 pixels, which leaves 6 for the handle.
    splitter.resize(606, 100);
    splitter.show();

    splitter.setSizes({450, 150});
    SplitterState(splitter, file, TSettingsAction::Save, TSizedPane::Last);
    // Moved away from the saved position first, so that loading has something to restore.
    splitter.setSizes({300, 300});
    EXPECT_TRUE(SplitterState(splitter, file, TSettingsAction::Load, TSizedPane::Last));
    EXPECT_NEAR(splitter.sizes()[1], 150, 2);

    // The first pane is saved closed, with size 0. Loaded with a default, it reopens at 200 + 5 =
    // 205. Loaded without one, it is closed again and the call reports false.
    splitter.setSizes({0, 600});
    SplitterState(splitter, file, TSettingsAction::Save);
    EXPECT_TRUE(SplitterStateEx(splitter, file, TSettingsAction::Load, {.DefaultPosition = 200, .Offset = 5}));
    EXPECT_EQ(splitter.sizes()[0], 205);
    EXPECT_FALSE(SplitterState(splitter, file, TSettingsAction::Load));
    EXPECT_EQ(splitter.sizes()[0], 0);
}

} // namespace
} // namespace harbane::test

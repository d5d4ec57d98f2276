/*
 * Drives the search window and its grid as a user would: by typing, clicking, choosing from lists
 * and dragging a column border. Some tests open the form directly through Open; others call a
 * function that shows the window itself, and for these TUser must be given its steps beforehand.
 * The last tests leave out the window and load a TGrid through TGridData. What the user would see
 * is read back with Listed, which follows the present order of the records.
 */
#include "checkin/frame/grids/ui/ciGridRoutines.h"
#include "checkin/frame/ui/ciStyle.h"
#include "checkin/people/search/ciPersonSearch.h"
#include "checkin/people/search/ui/frmSearchDlg.h"
#include "common/settings/VXIniFile.h"
#include "common/ui/dialogs/VXWait.h"
#include "tests/checkin/search/SampleChurch.h"
#include "tests/support/ui/TestWindows.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

namespace harbane::test {
namespace {

using namespace checkin;
using enum TSelectFieldsType;

TGrid& GridOf(const QWidget& window)
{
    return Find<TGrid>(window, "gridMain");
}

int ColumnOf(const TGrid& grid, int fieldID)
{
    // Columns are keyed by the field number padded to five digits, so 36 becomes "00036", the form
    // that the sort keys below use too. A field that is not among the columns makes value() throw.
    return grid.Model().FindColumn(QString::asprintf("%05d", fieldID)).value();
}

QString Listed(const TGrid& grid, int fieldID = FirstName)
{
    QStringList texts;
    for (const int record : grid.Model().Records())
        texts += grid.Model().Text(record, ColumnOf(grid, fieldID));
    return texts.join(' ');
}

void Choose(const QWidget& window, const QString& list, const QString& caption)
{
    auto& combo = Find<QComboBox>(window, list);
    ASSERT_TRUE(combo.isVisible());
    // Checked first because a combo box that cannot be edited ignores an unknown text without a
    // word. A failed ASSERT leaves this function but not the test that called it.
    ASSERT_GE(combo.findText(caption), 0);
    combo.setCurrentText(caption);
}

void SearchFor(QWidget& window, const QString& text)
{
    Type(window, "editSearchValue", text);
    TypeKeys(window, "\n");
}

class SearchWindow : public TSampleChurch
{
protected:
    std::unique_ptr<TFormSearchDlg> Open()
    {
        auto form = std::make_unique<TFormSearchDlg>(Sources, ftIndividuals, TSearchResultType::srOpenRecord, nullptr);
        form->show();
        return form;
    }

    TRecordQuery Named(const QString& text) { return PrepareNameSearchQuery(Data, text, {.IncludeInactive = true}); }

    // Declared before Sources, whose initializer uses it.
    TWaitSystem Wait;
    const TGridSources Sources{Data, Dictionary, Config, Wait};
};
ON_BOTH_BACK_ENDS(SearchWindow);

TEST_P(SearchWindow, EachKindOfFieldIsSearchedWithItsOwnEditor)
{
    Set("Emil", "birth_dt", "19010203");
    Set("Anna", "h_phone", "(314) 777-0199");
    const auto form = Open();
    const TGrid& grid = GridOf(*form);

    // A blank text starts no search, so the grid stays hidden.
    SearchFor(*form, " ");
    EXPECT_FALSE(grid.isVisible());
    SearchFor(*form, "O'Brien, L");
    EXPECT_EQ(Listed(grid), "Liam");
    EXPECT_THAT(TextOf(*form), HasText("Records: 1"));

    Choose(*form, "cbxSearchField", "Home Phone");
    SearchFor(*form, "314-777");
    EXPECT_EQ(Listed(grid), "Anna");

    Choose(*form, "cbxSearchField", "Birth Date");
    // The editor takes month, day and year, while the column holds 19010203; both mean the 3rd of
    // February.
    Find<QLineEdit>(*form, "editDatePicker").setText("02/03/1901");
    Click(*form, "Find");
    EXPECT_EQ(Listed(grid), "Emil");

    Choose(*form, "cbxSearchField", "Current Age");
    Find<QSpinBox>(*form, "editNumber").setValue(7);
    Click(*form, "Find");
    EXPECT_EQ(Listed(grid), "Zoë");

    // The field has to be chosen before the value, since the list of values depends on it.
    Choose(*form, "cbxSearchField", "Member Status");
    Choose(*form, "cbxSearchValue", "Deceased");
    Click(*form, "Find");
    EXPECT_EQ(Listed(grid), "Harold");

    // Nobody is a visitor. The count must drop to 0 and not leave Harold's row from the search
    // before.
    Choose(*form, "cbxSearchValue", "Visitor");
    Click(*form, "Find");
    EXPECT_THAT(TextOf(*form), HasText("Records: 0"));
}

TEST_P(SearchWindow, OnlyAFocusedRowIsPicked)
{
    TUser user;
    // The steps are handed over before SearchFamilyID is called, because that call returns only
    // when its window has closed.
    user.AtNextWindow([](QWidget& window) {
        SearchFor(window, "Nobody");
        GridOf(window).setFocus();
        // With no row to pick, Enter must leave the window open.
        TypeKeys(window, "\n");
        ASSERT_TRUE(window.isVisible());

        SearchFor(window, "Maeve");
        EXPECT_EQ(GridOf(window).Model().RecordCount(), 1);
        // The first Enter, inside SearchFor, runs the search; this second one picks the row found.
        TypeKeys(window, "\n");
    });
    EXPECT_EQ(SearchFamilyID(Sources, nullptr), OBriens.FamilyID);

    user.AtNextWindow([](QWidget& window) {
        SearchFor(window, "Maeve");
        // Closing the window gives no ID, although a row was listed.
        Click(window, "Close");
    });
    EXPECT_EQ(SearchIndividualID(Sources, nullptr), std::nullopt);
}

TEST_P(SearchWindow, ProfileBrowsesThePeopleAsTheyWereListed)
{
    QString shown;
    THBProfileLoader profiles{.ShowProfile = [&](const QString& indID) { shown = indID; }};
    TUser user;
    user.AtNextWindow([](QWidget& window) {
        SearchFor(window, "O'Brien");
        // By descending first name the list reads Zoë, Seán, Renée, Maeve, Liam. One step down
        // from the top is Seán, which is ids[0] at index 1.
        GridOf(window).Model().SetSort(TSortKey{"00036", Qt::DescendingOrder});
        GridOf(window).FocusFirst();
        GridOf(window).FocusNext();
        TypeKeys(window, "\n");
    });
    SearchAndShowProfile(Sources, profiles, nullptr);

    const QStringList& ids = OBriens.MemberIDs;
    EXPECT_EQ(shown, ids[0]);
    // The loader gets the IDs in the order of the sorted grid, not in that of MemberIDs, so
    // browsing from the profile follows what the user saw.
    EXPECT_EQ(profiles.IndividualIDList, (QStringList{ids[2], ids[0], ids[1], ids[4], ids[3]}));
    EXPECT_EQ(profiles.IndividualListIndex, 1);
}

TEST_P(SearchWindow, ChosenColumnsAndTheSizeComeBack)
{
    // A form closed before any search must not store a size.
    Open()->reject();
    EXPECT_FALSE(TIniFile(Config.CIFormsINI).ValueExists("TFormSearchDlg", "width"));

    auto form = Open();
    SearchFor(*form, "Zo");
    EXPECT_EQ(form->size(), QSize(600, 450));

    TUser user;
    // Select Fields opens the chooser, so these steps must be in place before the click further
    // down.
    user.AtNextWindow([](QWidget& chooser) {
        auto& available = Find<QTreeWidget>(chooser, "lboxFields");
        for (const QString caption : {"Picture", "Grade", "Allergies"}) {
            available.setCurrentItem(available.findItems(caption, Qt::MatchExactly).at(0));
            Click(chooser, "btnAdd");
        }
        Click(chooser, "btnSave");
    });
    Click(*form, "Select Fields");
    TGrid& grid = GridOf(*form);
    EXPECT_EQ(Listed(grid, Grade), "2nd");
    EXPECT_THAT(Listed(grid, Allergies), HasText("; "));
    EXPECT_FALSE(grid.Model().Value(0, ColumnOf(grid, Picture)).toByteArray().isEmpty());

    QHeaderView& header = *grid.View().horizontalHeader();
    // Once Grade is moved to the front, its left edge lies at 0 and its width gives the place of
    // its right border. Pressing one pixel inside that border and dragging by 40 widens the column
    // from 100 to 140.
    header.moveSection(header.visualIndex(ColumnOf(grid, Grade)), 0);
    const QPoint edge(header.sectionSize(ColumnOf(grid, Grade)) - 1, 5);
    QTest::mousePress(header.viewport(), Qt::LeftButton, {}, edge);
    QTest::mouseMove(header.viewport(), edge + QPoint(40, 0));
    QTest::mouseRelease(header.viewport(), Qt::LeftButton, {}, edge + QPoint(40, 0));
    form->resize(700, 400);
    form->reject();

    // The new form is shown before the assignment destroys the old one. The variable grid still
    // refers to the old form, so the model is fetched again from the new one.
    form = Open();
    SearchFor(*form, "Zo");
    QList<std::pair<int, int>> columns;
    const TGridModel& model = GridOf(*form).Model();
    for (const int column : model.ShownColumns())
        columns.append({model.Columns()[column].Number, model.Columns()[column].Width});
    EXPECT_THAT(columns,
                testing::ElementsAre(std::pair(Grade, 140), std::pair(FirstName, 100), std::pair(LastName, 100),
                                     std::pair(Address, 100), std::pair(Picture, 100), std::pair(Allergies, 100)));
    EXPECT_EQ(form->size(), QSize(700, 400));
}

TEST_P(SearchWindow, SavedListHidesWhatIsUnlisted)
{
    SaveGridColumnList(Config, "SEARCH_INDIVIDUAL", ftIndividuals, {FirstName, HomePhone});
    const auto form = Open();
    SearchFor(*form, "Emil");

    TUser user;
    user.AtNextWindow([](QWidget& window) {
        auto& dialog = dynamic_cast<QFileDialog&>(window);
        // Taken from the dialog's own filters, so the test does not depend on their exact wording.
        dialog.selectNameFilter(dialog.nameFilters().filter("csv").at(0));
        Type(window, "fileNameEdit", TestFolder() + "found.csv");
        // QFileDialog makes accept() protected while QDialog has it public. The call is virtual,
        // so the file dialog's own version still runs.
        static_cast<QDialog&>(dialog).accept();
    });
    Click(*form, "Save As");
    QFile file(TestFolder() + "found.csv");
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    // The file has to contain the text of the cell, "Unlisted", and not the phone number behind
    // it.
    EXPECT_THAT(QString(file.readAll()).remove('"').trimmed(), HasText("First Name,Home Phone\r\nEmil,Unlisted"));
}

TEST_P(SearchWindow, DatesSortByTheDayInADayFirstLocale)
{
    QLocale::setDefault(QLocale::German);
    // The default locale belongs to the whole process and would otherwise carry over into later
    // tests.
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    Set("Jürgen", "birth_dt", "20000201");
    Set("Anna", "birth_dt", "20000102");
    Set("Emil", "birth_dt", "19991231");

    TGrid grid;
    TGridData people(grid, Sources, {"G"});
    people.UpdateGridFields({BirthDate});
    people.LoadGrid(Named("Müller"));
    grid.Model().SetSort(TSortKey{"00021"});
    // As text, 01/02/2000 would come first. Read with the day first, the last two would change
    // places. The right order is 31 December, 2 January, 1 February.
    EXPECT_EQ(Listed(grid, BirthDate), "12/31/1999 01/02/2000 02/01/2000");
}

TEST_P(SearchWindow, InactiveAndDeceasedStandOut)
{
    // Harold is now both inactive and deceased, and the colour for the deceased has to win.
    Set("Harold", "active_ind", "1");
    TGrid grid;
    TGridData people(grid, Sources, {"G"});
    const auto colorOf = [&](const QString& name) {
        people.LoadGrid(Named(name));
        return grid.Look().RecordStyle(0).TextColor;
    };
    EXPECT_EQ(colorOf("Harold"), AppStyle().GridStyles().Deceased.TextColor);
    EXPECT_EQ(colorOf("Victor"), AppStyle().GridStyles().Inactive.TextColor);
    // An invalid colour means that the style sets none, so the row keeps the ordinary text colour.
    EXPECT_FALSE(colorOf("Dorothy").isValid());
}

TEST_P(SearchWindow, TagsAreCountedAndAFailedLoadLeavesNobodyToTag)
{
    TGrid grid;
    TGridData people(grid, Sources, {.GridName = "G", .ShowCheckboxes = true});
    // No count can be -1, so a signal that is not sent would show.
    int announced = -1;
    QObject::connect(&people, &TGridData::OnCountsChange, [&] { announced = people.TaggedCount(); });

    people.LoadGrid(Named("Maeve"));
    // Maeve is among the O'Briens as well but must not be listed twice: one row and five more make
    // five, all tagged.
    people.AppendGridData(Named("O'Brien").Open(Data));
    people.UpdateGridFields({FirstName, Grade});
    EXPECT_EQ(Listed(grid), "Maeve Liam Renée Seán Zoë");
    EXPECT_EQ(grid.Model().Text(4, ColumnOf(grid, Grade)), "2nd");
    EXPECT_EQ(announced, 5);

    grid.Model().SetTagged(1, false);
    grid.FocusFirst();
    // Liam, record 1, is the one person without a tag. Reversing leaves him as the one person with
    // a tag and the other four without.
    TagGridRows(grid, TTagMode::Reverse);
    EXPECT_EQ(people.TaggedIDs(), QStringList{OBriens.MemberIDs[3]});
    EXPECT_EQ(people.UnTaggedCount(), 4);

    // While this object lives, the name search, which uses "like", fails. The grid must then be
    // empty and announce 0, not keep the earlier people open to tagging.
    const TStatementFault fault(Data, "like");
    EXPECT_THROW(people.LoadGrid(Named("Anna")), EDatabaseError);
    EXPECT_EQ(people.TotalCount(), 0);
    EXPECT_EQ(announced, 0);
}

} // namespace
} // namespace harbane::test

/*
 * Drives the grid as a user would, with clicks, drags and keys, and then asks the model what
 * became of the records. The fixture loads four people and shows the list, since mouse positions
 * are only right in a window that is laid out. Rows are what is on the screen and change with
 * sorting, grouping and filters; record numbers follow the loaded data. The tests mostly compare
 * names through the key column, so they do not depend on where a person stands.
 */
#include "common/grid/VXGridLayout.h"
#include "common/grid/VXNaturalOrder.h"
#include "common/grid/ui/VXGrid.h"
#include "common/ui/theme/VXThemeStyle.h"
#include "tests/support/ui/TestWindows.h"

#include <QHeaderView>
#include <QListView>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace harbane::test {
namespace {

// These are positions in Columns and have to follow its order.
enum { Tag, Name, Room, Born };

class Grid : public ::testing::Test
{
protected:
    Grid()
    {
        // Record numbers follow this order, so Zoe is 0 and Mary Ann is 3. The tests rely on that,
        // on the two people in each room and on adam having no date.
        People.Append({"Zoe", "Room 10", QDate(2020, 1, 2)});
        People.Append({"Émile", "Room 9", QDate(2019, 12, 31)});
        People.Append({"adam", "Room 10", QVariant()});
        People.Append({"Mary Ann", "Room 9", QDate(2020, 2, 1)});
        Model.Load(Columns, People);
        // Names and FocusedKey return people's names because of this key.
        Model.SetKeyColumn("name");
        List.SetOptions({.MultiSelect = true, .GroupBox = true, .ColumnFilters = true, .IncrementalSearch = true});
        List.resize(700, 400);
        List.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&List));
    }

    QString Names(const std::vector<int>& records) const
    {
        QStringList names;
        for (const int record : records)
            names.append(Model.Key(record));
        return names.join(',');
    }
    QPoint Cell(int row, int column) const { return View.visualRect(Model.index(row, column)).center(); }
    // Other values of x reach other parts of a column 100 wide: 85 hits the filter button, 99 the
    // edge that resizes it.
    QPoint Caption(int column, int x = 20) const { return {Header.sectionViewportPosition(column) + x, 8}; }
    void ClickCell(int row, int column, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseClick(View.viewport(), Qt::LeftButton, keys, Cell(row, column));
    }
    void DragHeader(QPoint from, QPoint to)
    {
        QTest::mousePress(Header.viewport(), Qt::LeftButton, {}, from);
        // The halfway move gets the drag going before the pointer arrives at its goal.
        QTest::mouseMove(Header.viewport(), (from + to) / 2);
        QTest::mouseMove(Header.viewport(), to);
        QTest::mouseRelease(Header.viewport(), Qt::LeftButton, {}, to);
    }

    THBVirtualTable People{{{"name"}, {"room"}, {"born"}}};
    TGridColumns Columns{TagColumn("tag"),
                         {.Name = "name", .Caption = "Name"},
                         {.Name = "room", .Caption = "Room"},
                         {.Name = "born", .Caption = "Born", .Kind = TColumnKind::DateTime, .Stretch = true}};
    // The references below point into this list, so it has to be declared before them.
    TGrid List;
    TGridModel& Model = List.Model();
    QTableView& View = List.View();
    QHeaderView& Header = *View.horizontalHeader();
};

TEST(NaturalOrder, CountsNumbersAndIgnoresCaseAndAccents)
{
    // The entries are in their final order: 010 counts as ten and follows 2, the row of nines is
    // too large for a 64-bit integer, and Élan stands before Eve because only the l and the v
    // decide.
    const QStringList ordered{"",       "-",       "2",      "010", "99999999999999999999999", "Élan", "Eve", "item 2",
                              "Item 9", "Item 10", "Ørsted", "Zoe"};
    for (qsizetype a = 0; a < ordered.size(); ++a)
        for (qsizetype b = 0; b < ordered.size(); ++b)
            EXPECT_EQ(NaturalLess(ordered[a], ordered[b]), a < b) << a << ' ' << b;
}

TEST_F(Grid, HeaderClicksSortStablyAndDatesAsDates)
{
    QLocale::setDefault(QLocale("de_DE"));
    // The clicks build on each other, and a second one on the same column reverses it. People in
    // the same room keep the order of the data in both directions, and adam, who has no date,
    // stays last even when the dates are reversed.
    for (const auto& [column, names] : {std::pair(Name, "adam,Émile,Mary Ann,Zoe"),
                                        {Room, "Émile,Mary Ann,Zoe,adam"},
                                        {Room, "Zoe,adam,Émile,Mary Ann"},
                                        {Born, "Émile,Zoe,Mary Ann,adam"},
                                        {Born, "Mary Ann,Zoe,Émile,adam"}}) {
        QTest::mouseClick(Header.viewport(), Qt::LeftButton, {}, Caption(column));
        EXPECT_EQ(Names(Model.Records()), names);
    }
    EXPECT_EQ(List.FocusedRecord(), std::nullopt);
}

TEST(GridHeader, SortArrowTakesNoRoomFromTheCaption)
{
    TThemeStyle style({}, TThemeScope::OwnWindows);
    style.SetAppSkin(style.Options().DefaultIndex);
    THBVirtualTable people{{{"born"}}};
    people.Append({QDate(2020, 1, 2)});
    TGrid list;
    style.ApplyTo(&list);
    list.Model().Load({{.Name = "born", .Caption = "Birth Date", .Kind = TColumnKind::DateTime}}, people);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QHeaderView& header = *list.View().horizontalHeader();
    ASSERT_EQ(header.sectionSize(0), 100);
    const auto section = [&] { return header.viewport()->grab({0, 0, 100, header.height()}).toImage(); };

    const QImage unsorted = section();
    list.Model().SetSort(TSortKey{"born"});
    const QImage sorted = section();
    // Without a visible arrow the comparison below would pass and prove nothing.
    EXPECT_NE(sorted, unsorted);
    // Wherever the caption has ink, the sorted column looks as it did: nothing is cut off or drawn over.
    std::vector<int> changedRows;
    for (int y = 0; y < unsorted.height(); ++y) {
        bool inked = false;
        // The margins are left out, so a line at the edge of the section does not count as ink.
        for (int x = 8; x < 92 && !inked; ++x)
            inked = unsorted.pixelColor(x, y).lightness() < 128;
        if (inked && sorted.copy(0, y, 100, 1) != unsorted.copy(0, y, 100, 1))
            changedRows.push_back(y);
    }
    EXPECT_THAT(changedRows, testing::IsEmpty());
}

TEST_F(Grid, TagsFocusAndSelectionStayWithThePerson)
{
    QSignalSpy tags(&Model, &TGridModel::TagsChanged);
    // Records start out tagged, so this click and the space bar below take the tags from Émile and
    // adam. The click with Ctrl only adds Zoe to the selection, hence two signals.
    ClickCell(1, Tag);
    ClickCell(2, Name);
    QTest::keyClick(&View, Qt::Key_Space);
    ClickCell(0, Name, Qt::ControlModifier);
    EXPECT_EQ(tags.size(), 2);

    Model.SetSort(TSortKey{"name"});
    // Dropping the caption above the header groups by that column, which then leaves the header.
    DragHeader(Caption(Room), Caption(Room) - QPoint(0, 30));
    EXPECT_TRUE(View.isColumnHidden(Room));
    EXPECT_EQ(Model.GroupAt(Model.RowAt(0).Group).Caption, "Room: Room 9");
    EXPECT_EQ(Names(List.SelectedRecords()), "adam,Zoe");
    EXPECT_EQ(List.FocusedKey(), "Zoe");

    // The search hides everyone but Mary Ann. Counting and untagging then apply to her alone,
    // while the tag and the focus of Zoe wait until the filter is gone.
    Model.SetFindText("ARY");
    EXPECT_EQ(Names(Model.TaggedRecords()), "Mary Ann");
    EXPECT_EQ(Model.TaggedCount(), 1);
    EXPECT_EQ(List.FocusedKey(), "");
    Model.TagAll(TTagMode::Untag);
    Model.ClearFilters();
    EXPECT_EQ(Names(Model.TaggedRecords()), "Zoe");
    EXPECT_EQ(List.FocusedKey(), "Zoe");

    Model.Remove({*Model.FindKey("Émile")});
    // The four people are added a second time and arrive tagged. Zoe is now there twice, and the
    // focus must stay on the first.
    Model.Append(People);
    EXPECT_EQ(Names(Model.TaggedRecords(TRowOrder::Data)), "Zoe,Zoe,Émile,adam,Mary Ann");
    EXPECT_EQ(List.FocusedRecord(), 0);
}

TEST_F(Grid, AGroupHeadingIsNeverPicked)
{
    QSignalSpy entered(&List, &TGrid::RecordEntered);
    QSignalSpy doubleClicked(&List, &TGrid::RecordDoubleClicked);
    Model.GroupBy("room");
    List.FocusFirst();
    List.FocusNext();
    // Mary Ann is the last in Room 9, so this step has to skip the heading of Room 10.
    List.FocusNext();
    EXPECT_EQ(List.FocusedKey(), "Zoe");

    // The arrow key does stop at the heading. Return then folds the group: two headings and four
    // people make six rows, less the two in Room 10 leaves four.
    QTest::keyClick(&View, Qt::Key_Up);
    QTest::keyClick(&View, Qt::Key_Return);
    EXPECT_EQ(List.FocusedRecord(), std::nullopt);
    EXPECT_EQ(Model.rowCount(), 4);
    EXPECT_EQ(Model.TaggedCount(), 4);
    EXPECT_TRUE(entered.isEmpty());

    Model.CollapseAll();
    // The search must look into folded groups and open the right one. The space is part of the
    // text here and must not change a tag, which the last check confirms.
    QTest::keyClicks(&View, "mary a");
    QTest::keyClick(&View, Qt::Key_Return);
    EXPECT_EQ(entered.value(0), QVariantList{3});
    QTest::mouseDClick(View.viewport(), Qt::LeftButton, {}, Cell(2, Name));
    EXPECT_EQ(doubleClicked.value(0), QVariantList{3});
    EXPECT_TRUE(Model.IsTagged(3));
}

TEST_F(Grid, WhatTheUserArrangedComesBack)
{
    QSignalSpy resized(&List, &TGrid::ColumnResized);
    // Dragging the edge by 60 pixels makes the width 160.
    DragHeader(Caption(Name, 99), Caption(Name, 159));
    EXPECT_EQ(resized, QList<QVariantList>{{Name}});
    // Dropped on the left part of Name, Room goes in front of it.
    DragHeader(Caption(Room), Caption(Name, 10));
    QTest::mouseClick(Header.viewport(), Qt::LeftButton, {}, Caption(Room, 85));
    auto& values = Find<QListView>(List, "filterValues");
    QTest::mouseClick(values.viewport(), Qt::LeftButton, {}, values.visualRect(values.model()->index(2, 0)).center());
    Model.SetSort(TSortKey{"name"});
    Model.SetGroups({{"born", Qt::DescendingOrder}});
    const QString file = TestFolder() + "grid.ini";
    SaveGridLayout(Model, file, "People");

    TGridModel again;
    again.SetColumns(Columns);
    // The columns must be known before the layout can be applied to them, and the records come
    // afterwards.
    LoadGridLayout(again, file, "People");
    again.Load(People);
    // Born is missing because the list is grouped by it.
    EXPECT_EQ(again.ShownColumns(), (std::vector<int>{Tag, Room, Name}));
    EXPECT_EQ(again.Columns()[Name].Width, 160);
    EXPECT_EQ(again.Arrangement().Sort, TSortKey{"name"});
    EXPECT_EQ(Names(again.Records()), "Zoe,adam");

    // Setting the columns again clears what the first layout changed. A position that is no
    // number, a negative width and an unknown column must then leave the defaults alone.
    again.SetColumns(Columns);
    LoadGridLayout(again, WriteTestFile("bad.ini", "[P]\nname.Position=x\nname.Width=-4\ngone.Group=Ascending\n"), "P");
    EXPECT_EQ(again.ShownColumns(), (std::vector<int>{Tag, Name, Room, Born}));
    EXPECT_EQ(again.Columns()[Name].Width, 100);
}

TEST_F(Grid, OnlyTheCellsOnTheScreenAreMadeAndAFailingOneSaysSo)
{
    int reads = 0;
    // The counter shows how many cells are really asked for.
    Columns[Room].Value = [&](const TRecord&) -> QVariant {
        ++reads;
        return "A text that needs several lines in its column";
    };
    Columns[Born].Value = [](const TRecord&) -> QVariant { throw EError("gone"); };
    while (People.RecordCount() < 20'000)
        People.Append({"Someone"});
    List.SetOptions({.AutoRowHeight = true});
    Model.Load(Columns, People);
    QTest::keyClick(&View, Qt::Key_End);
    // Painting makes the grid fetch its cells, so it has to happen before the counter is read.
    List.grab();

    EXPECT_LT(reads, 1000);
    EXPECT_GT(View.rowHeight(19'999), 2 * View.fontMetrics().height());
    // Rows grow to fit their text only once they are reached, and the last one must still be in
    // full view afterwards.
    EXPECT_TRUE(View.viewport()->rect().contains(View.visualRect(Model.index(19'999, Room))));
    EXPECT_EQ(Model.Text(0, Born), "(unreadable)");
}

} // namespace
} // namespace harbane::test

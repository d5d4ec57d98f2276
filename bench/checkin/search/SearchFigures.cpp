/*
 * Measures the search window and the grid on a church of 100,000: a search by last name, the
 * loading of everybody, and a sort by a click on a header. Loading and sorting are also timed
 * without the grid, as a bare query and a bare sort, and the budget is at most twice that.
 * MedianMilliseconds gets the step to be timed and, after it, a step that restores the starting
 * state for the round. Times run until the grid is painted, which Paint forces.
 */
#include "bench/support/Figure.h"
#include "checkin/frame/ciAppConfig.h"
#include "checkin/people/search/ui/frmSearchDlg.h"
#include "common/grid/VXNaturalOrder.h"
#include "common/ui/dialogs/VXWait.h"
#include "database/Congregation.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/ui/TestWindows.h"

#include <QHeaderView>
#include <QTableView>
#include <QTest>

namespace harbane::bench {
namespace {

using namespace checkin;
using namespace test;

constexpr int People = 100'000;

// Field numbers, which ClickHeader turns into the column names of the grid.
constexpr int LastName = 37;
constexpr int BirthDate = 21;
/// The default columns, a date, a reference, an attribute and the picture.
const TFieldList Fields{36, LastName, 70, BirthDate, 3, 491, 129};

struct TLargeChurch
{
    explicit TLargeChurch(TBackEnd backEnd) : Database(backEnd)
    {
        Data.Connect(Database.Settings());
        AddCongregation(Data, People);
        Config.CheckAppConfigDirs();
        Dictionary.Load(Data);
    }

    TTestDatabase Database;
    TVXData Data;
    TDataDictionary Dictionary;
    TAppConfiguration Config;
    TWaitSystem Wait;
    // Built from the members above it, so it has to stay below them.
    const TGridSources Sources{Data, Dictionary, Config, Wait};
};

/// A grid on the screen, with every column in view.
struct TEverybody
{
    explicit TEverybody(TLargeChurch& church) : List(Grid, church.Sources, {"Everybody"})
    {
        List.UpdateGridFields(Fields);
        Grid.SetOptions({.AutoRowHeight = true});
        Grid.resize(1024, 700);
        Grid.show();
    }

    // The list is constructed with the grid, so the grid is declared before it.
    TGrid Grid;
    TGridData List;
    // The condition is true for every row, so the query brings in everybody.
    const TRecordQuery Query{.Condition = "1 = 1"};
};

// Handles waiting events first, so that a new layout is in force, and then draws at once rather
// than at some later paint event.
void Paint(TGrid& grid)
{
    QCoreApplication::processEvents();
    grid.repaint();
}

void MeasureSearch(TBackEnd backEnd)
{
    TLargeChurch church(backEnd);
    // The sample's own last names are each too common. This one goes to one person in a thousand.
    const QString name = "Lockwood";
    church.Data.Execute("update csind set last_name = :name where ind_id like '%500'", {{"name", name}});

    // Each round is a window's first search, in which it also grows.
    std::optional<TFormSearchDlg> form;
    // Opens a new window and types the name without Enter. This is the preparation, and the search
    // below is timed from the Enter key.
    const auto type = [&] {
        form.emplace(church.Sources, TSelectFieldsType::ftIndividuals, TSearchResultType::srOpenRecord, nullptr);
        form->show();
        Type(*form, "editSearchValue", name);
        QCoreApplication::processEvents();
    };
    const auto search = [&] {
        TypeKeys(*form, "\n");
        TGrid& grid = Find<TGrid>(*form, "gridMain");
        Paint(grid);
        // About a hundred people are expected, one in a thousand of 100,000. Far fewer would mean
        // that the time was taken on a search that found too little.
        if (grid.Model().RecordCount() < 50)
            throw EError("Too few people are called " + name);
    };
    Report("search/" + church.Data.Dialect().Name(), MedianMilliseconds(21, search, type), "ms", 100);
}

void MeasureLoad(TBackEnd backEnd)
{
    TLargeChurch church(backEnd);
    TEverybody everybody(church);
    const QStringList columns = ColumnsFor({}, church.Dictionary, Fields);

    THBQuery rows;
    // The query alone, whose rows are let go before the next round, is the measure for the grid.
    const double bare = MedianMilliseconds(
        5, [&] { rows = everybody.Query.Open(church.Data, columns); }, [&] { rows = THBQuery(); });
    const auto load = [&] {
        everybody.List.LoadGrid(everybody.Query);
        Paint(everybody.Grid);
    };
    const double real = MedianMilliseconds(5, load, [&] { everybody.List.ClearGridData(); });
    // If the bare query takes 400 ms, the grid may take 800 ms; from 1500 ms upwards the limit is
    // 3000 ms.
    Report("grid-load/" + church.Data.Dialect().Name(), real, "ms", std::min(3000.0, 2 * bare));
}

/// The stored texts of a column in natural order, which for YYYYMMDD is that of the days.
double BareSort(const TGridModel& model, const QString& column)
{
    std::vector<QString> values;
    // The values are read afresh for each round, because a list that is already sorted would make
    // the next sort easier.
    const auto read = [&] {
        values.clear();
        for (const TRecord& row : model.Table())
            values.push_back(row.FieldAsString(column));
    };
    const auto sort = [&] { std::ranges::stable_sort(values, NaturalLess); };
    return MedianMilliseconds(5, sort, read);
}

/// Each round is the first sort after a load, when nothing is known of the column yet.
double ClickHeader(TEverybody& everybody, int fieldID)
{
    TGridModel& model = everybody.Grid.Model();
    const QHeaderView& header = *everybody.Grid.View().horizontalHeader();
    // The columns are named by five digits, so 37 is looked up as 00037. A field that is not in
    // the grid ends in an exception from value().
    const int column = model.FindColumn(QString::asprintf("%05d", fieldID)).value();
    const auto load = [&] {
        // The sort is taken off before the rows are loaded, so that the click starts from an
        // unsorted grid.
        model.SetSort(std::nullopt);
        everybody.List.LoadGrid(everybody.Query);
        Paint(everybody.Grid);
    };
    const auto click = [&] {
        // Clicks 30 pixels to the right of the column's left edge, clear of the border where a
        // press would start to resize it.
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, {header.sectionViewportPosition(column) + 30, 8});
        Paint(everybody.Grid);
        // Without this check, a click that missed would pass for a very fast sort.
        if (!model.Arrangement().Sort)
            throw EError("The click did not sort.");
    };
    return MedianMilliseconds(5, click, load);
}

void MeasureSort()
{
    TLargeChurch church(TBackEnd::SQLite);
    TEverybody everybody(church);
    for (const auto& [fieldID, column] : {std::pair(LastName, "last_name"), std::pair(BirthDate, "birth_dt")}) {
        // This comes first because it also loads the grid, and BareSort reads its values from the
        // rows left in the model.
        const double real = ClickHeader(everybody, fieldID);
        const double bare = BareSort(everybody.Grid.Model(), column);
        Report(QString("grid-sort/") + column, real, "ms", std::min(1000.0, 2 * bare));
    }
}

const TFigure Search("search", [] {
    MeasureSearch(TBackEnd::SQLite);
    MeasureSearch(TBackEnd::MariaDB);
});

const TFigure GridLoad("grid-load", [] {
    MeasureLoad(TBackEnd::SQLite);
    MeasureLoad(TBackEnd::MariaDB);
});

const TFigure GridSort("grid-sort", MeasureSort);

} // namespace
} // namespace harbane::bench

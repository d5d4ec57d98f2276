/*
 * Shows a popup in which the user checks the values that a column's filter lets through. The
 * filter itself stays in the grid's arrangement: the list reads it there for each check mark, and
 * a click or Space writes it back at once, so closing the popup has nothing to apply. The rows are
 * fixed when the popup opens, and an empty filter stands for "(All)".
 */
#include "common/grid/ui/VXGridFilterList.h"

#include "common/ui/VXLayout.h"
#include "common/ui/forms/VXFormSize.h"

#include <QKeyEvent>
#include <QListView>

namespace harbane {

namespace {

/// "(All)" and the column's values, checked as the grid's filter says.
class TFilterValues : public QAbstractListModel
{
public:
    // The column is remembered by name, since that is the key of the filters.
    TFilterValues(TGridModel& grid, int column, QObject* parent)
        : QAbstractListModel(parent),
          FGrid(grid),
          FColumn(grid.Columns()[column].Name),
          FValues(grid.ColumnValues(column))
    {
        // A filter that was set for earlier rows must still be there to be unchecked.
        FValues += (Passing() - QSet(FValues.begin(), FValues.end())).values();
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // Row 0 is "(All)", so the value of row n is FValues[n - 1].
        return parent.isValid() ? 0 : int(FValues.size()) + 1;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const bool all = index.row() == 0;
        // For row 0 this asks for index -1, which value() answers with an empty string.
        const QString value = FValues.value(index.row() - 1);
        if (role == Qt::CheckStateRole)
            return (all ? Passing().isEmpty() : Passing().contains(value)) ? Qt::Checked : Qt::Unchecked;
        if (role != Qt::DisplayRole)
            return {};
        if (all)
            return TGridModel::tr("(All)");
        return value.isEmpty() ? TGridModel::tr("(Blanks)") : value.simplified();
    }

    // Checking "A" while all pass leaves only "A". Unchecking it again empties the set, which lets
    // everything through, so "(All)" is checked once more. Toggling "(All)" clears the set, and
    // changes nothing when it is already empty.
    void Toggle(int row)
    {
        QSet<QString> passing = Passing();
        if (row == 0)
            passing.clear();
        else if (!passing.remove(FValues[row - 1]))
            passing.insert(FValues[row - 1]);
        FGrid.SetColumnFilter(FColumn, passing);
        // One toggle can change the mark of "(All)" and of several values, so every row is
        // reported.
        emit dataChanged(index(0), index(rowCount() - 1));
    }

private:
    QSet<QString> Passing() const { return FGrid.Arrangement().Filters.value(FColumn); }

    TGridModel& FGrid;
    QString FColumn;
    QStringList FValues;
};

class TFilterList : public QListView
{
public:
    TFilterList(TGridModel& grid, int column) : FValues(new TFilterValues(grid, column, this))
    {
        setUniformItemSizes(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QListView::setModel(FValues);
        // A click anywhere on the row toggles it, not just one on the box.
        connect(this, &QListView::clicked, this, [this](const QModelIndex& index) { FValues->Toggle(index.row()); });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // The model offers no editing of the check state, so the view would not toggle it on Space
        // by itself.
        if (event->key() == Qt::Key_Space && currentIndex().isValid())
            FValues->Toggle(currentIndex().row());
        else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            window()->close();
        else
            QListView::keyPressEvent(event);
    }

private:
    TFilterValues* FValues;
};

} // namespace

void ShowFilterList(TGridModel& grid, int column, const QRect& below, QWidget* owner)
{
    constexpr int MostLines = 12;
    constexpr int LeastWidth = 200;

    auto* list = Named<TFilterList>("filterValues", grid, column);
    list->setAccessibleName(grid.Columns()[column].Caption);
    auto* popup = new QWidget(owner, Qt::Popup);
    // The list is inside the popup and is deleted with it.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    SetContent(popup, Row{list}.Margins(0));

    // Thirty values make 31 rows with "(All)", of which 12 are visible and the rest scroll. Row 0
    // is there even without values and, as all rows are equally high, can stand for the others.
    const int height =
        std::min(list->model()->rowCount(), MostLines) * list->sizeHintForRow(0) + 2 * list->frameWidth();
    popup->setGeometry(FitOnScreen({below.bottomLeft(), QSize(std::max(below.width(), LeastWidth), height)}));
    popup->show();
    list->setFocus();
}

} // namespace harbane

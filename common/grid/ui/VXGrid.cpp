/*
 * Joins a model, a group box and a view into one widget and passes the host's calls on to them.
 * The options and the look are kept by the view, records and columns by the model, so the widget
 * has no state of its own that could differ from theirs.
 */
#include "common/grid/ui/VXGrid.h"

#include "common/grid/ui/VXGridGroupBox.h"
#include "common/grid/ui/VXGridHeader.h"
#include "common/grid/ui/VXGridView.h"
#include "common/ui/VXLayout.h"

#include <QMetaMethod>

namespace harbane {

// The model is created first because the group box takes it and the view takes the whole grid.
TGrid::TGrid(QWidget* parent)
    : QWidget(parent),
      FModel(new TGridModel(this)),
      FGroupBox(Named<TGridGroupBox>("groupBox", *FModel)),
      FView(Named<TGridView>("gridView", *this))
{
    SetContent(this, Column{FGroupBox, Grow(FView)}.Margins(0).Spacing(0));
    setFocusProxy(FView);
    FView->Header().SetGroupBox(FGroupBox);
    // Brings the group box and the view in line with the default options from the start.
    SetOptions({});
}

QTableView& TGrid::View() const
{
    return *FView;
}

const TGridOptions& TGrid::Options() const
{
    return FView->Options();
}

void TGrid::SetOptions(const TGridOptions& options)
{
    FGroupBox->setVisible(options.GroupBox);
    FView->SetOptions(options);
}

const TGridLook& TGrid::Look() const
{
    return FView->Look();
}

void TGrid::SetLook(const TGridLook& look)
{
    FView->SetLook(look);
}

void TGrid::SetGridLines(TGridLines lines)
{
    // The look is replaced as a whole, so a copy with one change keeps the rest of it.
    TGridLook look = Look();
    look.Lines = lines;
    SetLook(look);
}

void TGrid::SetNoDataText(const QString& text)
{
    TGridLook look = Look();
    look.NoDataText = text;
    SetLook(look);
}

void TGrid::SetContextMenu(QMenu* menu)
{
    FView->SetContextMenu(menu);
}

QString TGrid::FocusedKey() const
{
    const auto record = FocusedRecord();
    return record ? FModel->Key(*record) : QString();
}

void TGrid::FocusFirst()
{
    FView->FocusRecordFrom(0, 1);
}

void TGrid::FocusNext()
{
    // Without a current row the index is -1, so the search starts at row 0.
    FView->FocusRecordFrom(FView->currentIndex().row() + 1, 1);
}

std::vector<int> TGrid::SelectedRecords() const
{
    return FView->SelectedRecords();
}

void TGrid::FitColumns()
{
    for (const int column : FModel->ShownColumns())
        if (FModel->Columns()[column].Sizable)
            FModel->SetColumnWidth(column, FView->FittingWidth(column));
}

bool TGrid::HandlesEnter() const
{
    // Asked through the grid because isSignalConnected is protected in QObject; the view reaches
    // this method as a friend.
    return isSignalConnected(QMetaMethod::fromSignal(&TGrid::RecordEntered));
}

} // namespace harbane

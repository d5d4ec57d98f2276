#pragma once

#include "common/grid/VXGridModel.h"
#include "common/grid/ui/VXGridOptions.h"

#include <QWidget>

class QMenu;
class QTableView;

namespace harbane {

class TGridGroupBox;
class TGridView;

/// A list in columns that the user sorts, groups, filters and tags. Its rows, columns, tags and focus are in Model().
///
///     FGrid->SetOptions({.Grouping = true, .IncrementalSearch = true});
///     FGrid->Model().SetColumns({TagColumn("tag"), {.Name = "name", .Caption = tr("Name"), .Width = 200}});
///     FGrid->Model().Load(data.Query("select name from ..."));
///     OnSignal(FGrid, &TGrid::RecordDoubleClicked, this, [this](int record) { Open(record); });
class TGrid : public QWidget
{
    Q_OBJECT

public:
    explicit TGrid(QWidget* parent = nullptr);

    TGridModel& Model() { return *FModel; }
    const TGridModel& Model() const { return *FModel; }
    /// For its scroll bars, and for tests.
    QTableView& View() const;

    const TGridOptions& Options() const;
    void SetOptions(const TGridOptions& options);
    const TGridLook& Look() const;
    void SetLook(const TGridLook& look);
    void SetGridLines(TGridLines lines);
    void SetNoDataText(const QString& text);
    /// Opens at a right click, once the row under it has the focus. The menu stays the host's.
    void SetContextMenu(QMenu* menu);

    std::optional<int> FocusedRecord() const { return FModel->FocusedRecord(); }
    /// Empty when no record has the focus.
    QString FocusedKey() const;
    /// These pass over the headings of groups, and stay put at either end.
    void FocusFirst();
    void FocusNext();
    /// In shown order.
    std::vector<int> SelectedRecords() const;

    /// Makes every sizable column as wide as its caption and its cells; in a long list, as a sample of them.
    void FitColumns();

signals:
    void RecordClicked(int record);
    void RecordDoubleClicked(int record);
    /// Enter on a record. While nobody listens, Enter goes to the window.
    void RecordEntered(int record);
    /// By the user; the model has the new width or order.
    void ColumnResized(int column);
    void ColumnMoved(int column);

private:
    friend class TGridView;
    bool HandlesEnter() const;

    TGridModel* FModel;
    TGridGroupBox* FGroupBox;
    TGridView* FView;
};

} // namespace harbane

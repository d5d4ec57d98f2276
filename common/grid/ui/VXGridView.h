#pragma once

#include "common/grid/VXGridModel.h"
#include "common/grid/ui/VXGridOptions.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <QTableView>

namespace harbane {

class TGrid;
class TGridDelegate;
class TGridHeader;

/// The table inside a TGrid. Its work is in proportion to the rows on the screen.
class TGridView : public QTableView
{
    Q_OBJECT

public:
    explicit TGridView(TGrid& grid);

    TGridHeader& Header() const { return *FHeader; }
    const TGridOptions& Options() const { return FOptions; }
    void SetOptions(const TGridOptions& options);
    const TGridLook& Look() const { return FLook; }
    void SetLook(const TGridLook& look);
    void SetContextMenu(QMenu* menu) { FContextMenu = menu; }

    /// Focuses the first record that is met when going from `row` by `step`.
    void FocusRecordFrom(int row, int step);
    std::vector<int> SelectedRecords() const;
    int FittingWidth(int column) const;

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void keyboardSearch(const QString& typed) override;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    /// What a reset of the model must not lose.
    struct TPlace
    {
        int Revision = -1;
        std::vector<int> Selected;
        QString GroupPath; ///< of the heading that has the focus
        int Column = -1;
        int ScrollTop = 0;
    };

    void RememberPlace();
    void RestorePlace();
    void RestoreSelection(int column);
    void FollowFocus();
    int FocusColumn() const;
    /// The one with the focus, unless that holds tags or pictures.
    int SearchColumn() const;

    void ResetRowHeights();
    /// Fits a screenful of rows, going from `row` by `step`.
    void FitRows(int row, int step);
    void FitShownRows() { FitRows(std::max(rowAt(0), 0), 1); }

    bool IsTagCell(const QModelIndex& index) const;
    bool IsTyping() const;
    bool HandleKey(const QKeyEvent& key);
    bool HandleGroupKey(int key, int group);
    void ToggleGroup(int group);

    TGrid& FGrid;
    TGridModel& FModel;
    TGridOptions FOptions;
    TGridLook FLook;
    TGridHeader* FHeader;
    TGridDelegate* FDelegate;
    QPointer<QMenu> FContextMenu;

    TPlace FPlace;
    bool FRestoring = false;
    bool FFitting = false;
    QPoint FPressedAt; ///< on the screen
    QPersistentModelIndex FPressedCell;
    QString FTyped;
    QElapsedTimer FSinceTyped;
};

} // namespace harbane

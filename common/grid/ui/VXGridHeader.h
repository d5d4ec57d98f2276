#pragma once

#include "common/grid/VXGridModel.h"
#include "common/grid/ui/VXGridOptions.h"

#include <QHeaderView>

namespace harbane {

/// A grid's column headers. They show the model's column layout, and write to it what the user changes.
class TGridHeader : public QHeaderView
{
    Q_OBJECT

public:
    TGridHeader(TGridModel& model, const TGridOptions& options, QWidget* parent);

    /// A header that is dropped on it is grouped by.
    void SetGroupBox(QWidget* box) { FGroupBox = box; }
    void FollowModel();
    int FittingWidth(int column) const;
    /// Of the drop-down button; empty when the column has none.
    QRect FilterButton(int column) const { return FilterButtonIn(SectionRect(column), column); }

signals:
    void UserSorted();
    void UserResized(int column);
    void UserMoved(int column);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int column) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect SectionRect(int column) const;
    QRect FilterButtonIn(const QRect& section, int column) const;
    bool IsOverGroupBox(const QMouseEvent& event) const;
    void StretchColumn();
    void SortBy(int column);

    TGridModel& FModel;
    const TGridOptions& FOptions;
    QWidget* FGroupBox = nullptr;
    int FPressedColumn = -1;
    bool FPressed = false;
    bool FResizing = false;
    bool FFollowing = false;
};

} // namespace harbane

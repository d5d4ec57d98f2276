#pragma once

#include "common/grid/VXGridModel.h"
#include "common/grid/ui/VXGridOptions.h"

#include <QAbstractItemDelegate>
#include <QCache>
#include <QPixmap>

class QAbstractItemView;

namespace harbane {

/// Paints and measures the cells and group headings of a grid.
class TGridDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    TGridDelegate(const TGridModel& model, const TGridOptions& options, const TGridLook& look, QAbstractItemView& view);

    /// Of a row with one line of text.
    int LineHeight() const;
    int NeededHeight(int row, int column, int width) const;
    int NeededWidth(int row, int column) const;
    /// Where the heading's arrow ends, from the left of the row.
    int ArrowEnd(int group) const;

    void PaintGroup(QPainter& painter, const QRect& rect, int group, bool focused) const;
    void PaintNoData(QPainter& painter, const QRect& rect) const;
    QColor Background() const { return BaseStyle().Color; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TCellStyle BaseStyle() const;
    TCellStyle RowStyle(int row) const;
    TCellStyle AsSelected(TCellStyle style) const;
    void Overlay(TCellStyle& style, const TCellStyle& over) const;
    bool IsSelected(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    QColor LineColor() const;
    QPixmap Picture(int record, int column) const;
    void PaintCheckBox(QPainter& painter, const QRect& cell, bool checked) const;
    void PaintLines(QPainter& painter, const QRect& cell) const;

    const TGridModel& FModel;
    const TGridOptions& FOptions;
    const TGridLook& FLook;
    QAbstractItemView& FView;

    /// By record and column; an empty one stands for a cell without a picture.
    mutable QCache<std::pair<int, int>, QPixmap> FPictures{200};
    mutable int FPicturesRevision = -1;
};

} // namespace harbane

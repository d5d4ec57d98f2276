/*
 * Keeps the header's sections and the model's column layout equal in both directions, and draws
 * the sort arrow and filter button itself. FollowModel writes the model's layout into the
 * sections, and the handlers of sectionResized and sectionMoved write the user's changes back.
 * FFollowing tells the two apart, so that applying the layout is not taken for a change by the
 * user. A mouse press notes its column for the release, which decides between a drop on the group
 * box, a finished resize and Qt's own click or move.
 */
#include "common/grid/ui/VXGridHeader.h"

#include "common/grid/ui/VXGridFilterList.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QScopedValueRollback>

namespace harbane {

namespace {

constexpr int FilterButtonWidth = 22;
constexpr int GripWidth = 4;

} // namespace

TGridHeader::TGridHeader(TGridModel& model, const TGridOptions& options, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), FModel(model), FOptions(options)
{
    setSectionsClickable(true);
    setMinimumSectionSize(NarrowestColumn);
    setMaximumSectionSize(WidestColumn);
    setTextElideMode(Qt::ElideRight);

    connect(&FModel, &TGridModel::ColumnLayoutChanged, this, &TGridHeader::FollowModel);
    connect(this, &QHeaderView::sectionClicked, this, &TGridHeader::SortBy);
    // Only a resize under a pressed mouse button is the user's. Stretching also resizes a section,
    // but must not alter the width in the model.
    connect(this, &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (FFollowing || !FPressed)
            return;
        FResizing = true;
        // A column's handle can be caught from the neighbour's side of the edge, so the column
        // pressed is not always the one resized. UserResized must name this one.
        FPressedColumn = column;
        FModel.SetColumnWidth(column, width);
    });
    connect(this, &QHeaderView::sectionMoved, this, [this](int column, int, int position) {
        if (FFollowing)
            return;
        FModel.MoveColumn(column, position);
        emit UserMoved(column);
    });
}

void TGridHeader::FollowModel()
{
    // The columns below index the sections, so nothing is applied until the header has as many as
    // the model.
    if (count() != FModel.columnCount())
        return;
    const QScopedValueRollback following(FFollowing, true);
    setSectionsMovable(FOptions.ColumnMoving);
    for (int position = 0; const int column : FModel.ColumnOrder()) {
        const TGridColumn& definition = FModel.Columns()[column];
        // Positions are filled from the left, so a later move does not disturb those already set.
        // For sections 0, 1, 2 and the order 2, 0, 1, the first step moves 2 to the front, and the
        // others are then in place.
        moveSection(visualIndex(column), position++);
        setSectionHidden(column, !FModel.IsColumnShown(column));
        setSectionResizeMode(column, FOptions.ColumnSizing && definition.Sizable ? Interactive : Fixed);
        resizeSection(column, definition.Width);
    }
    StretchColumn();
    viewport()->update();
}

void TGridHeader::StretchColumn()
{
    const QScopedValueRollback following(FFollowing, true);
    for (const int column : FModel.ShownColumns()) {
        if (const TGridColumn& definition = FModel.Columns()[column]; definition.Stretch) {
            // The column takes what the others leave: in a header 500 wide whose sections add up
            // to 420, one that is now 100 wide gets 500 - 420 + 100 = 180. It does not go below
            // its width in the model, and the first shown column that stretches takes it all.
            resizeSection(column, std::max(definition.Width, width() - length() + sectionSize(column)));
            return;
        }
    }
}

void TGridHeader::resizeEvent(QResizeEvent* event)
{
    QHeaderView::resizeEvent(event);
    StretchColumn();
}

int TGridHeader::FittingWidth(int column) const
{
    const int arrow = style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, this);
    return sectionSizeHint(column) + arrow + FilterButton(column).width();
}

QRect TGridHeader::SectionRect(int column) const
{
    return {sectionViewportPosition(column), 0, sectionSize(column), height()};
}

QRect TGridHeader::FilterButtonIn(const QRect& section, int column) const
{
    const TGridColumn& definition = FModel.Columns()[column];
    // A filter that hides rows always shows, and can always be ended.
    if (!definition.HasValues() || !(FOptions.ColumnFilters || FModel.Arrangement().Filters.contains(definition.Name)))
        return {};
    // In a section from 0 to 99 the button covers 73 to 94. The strip to the right of it stays
    // free, so that a press there can still catch the resize handle.
    return {section.right() - GripWidth - FilterButtonWidth, section.top(), FilterButtonWidth, section.height()};
}

void TGridHeader::paintSection(QPainter* painter, const QRect& rect, int column) const
{
    const TGridArrangement& arrangement = FModel.Arrangement();
    const QString& name = FModel.Columns()[column].Name;

    QStyleOptionHeaderV2 section;
    initStyleOption(&section);
    initStyleOptionForIndex(&section, column);
    section.rect = rect;
    section.sortIndicator = QStyleOptionHeader::None;
    painter->save();
    painter->setClipRect(rect);
    style()->drawControl(QStyle::CE_HeaderSection, &section, painter, this);

    const QRect button = FilterButtonIn(rect, column);
    if (!button.isEmpty()) {
        const QColor ink = palette().color(QPalette::ButtonText);
        Icon(arrangement.Filters.contains(name) ? "funnel-fill" : "funnel", ink)
            .paint(painter, QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, {14, 14}, button));
        section.rect.setRight(button.left());
    }
    if (arrangement.Sort && arrangement.Sort->Column == name) {
        // The arrow lies in the margin above the caption, so that sorting takes none of the caption's room.
        QStyleOptionHeaderV2 arrow = section;
        arrow.sortIndicator =
            arrangement.Sort->Order == Qt::AscendingOrder ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
        // In a section 30 high with text 16 high, the arrow gets the 7 pixels above the text.
        arrow.rect.setHeight(std::max((rect.height() - fontMetrics().height()) / 2, 1));
        style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &arrow, painter, this);
    }
    section.rect = style()->subElementRect(QStyle::SE_HeaderLabel, &section, this);
    style()->drawControl(QStyle::CE_HeaderLabel, &section, painter, this);
    painter->restore();
}

void TGridHeader::SortBy(int column)
{
    const TGridColumn& definition = FModel.Columns()[column];
    if (!FOptions.Sorting || definition.Kind == TColumnKind::Picture)
        return;
    const auto sort = FModel.Arrangement().Sort;
    // A second click on the sorted column turns its order round, and a click on another column
    // replaces the sort. The signal follows the change, so that a listener that focuses the top
    // record finds the new order.
    FModel.SetSort(sort && sort->Column == definition.Name ? sort->Reversed() : TSortKey{definition.Name});
    emit UserSorted();
}

bool TGridHeader::IsOverGroupBox(const QMouseEvent& event) const
{
    return FPressedColumn >= 0 && !FResizing && FGroupBox && FGroupBox->isVisible()
           && FGroupBox->rect().contains(FGroupBox->mapFromGlobal(event.globalPosition().toPoint()));
}

void TGridHeader::mousePressEvent(QMouseEvent* event)
{
    const int column = logicalIndexAt(event->pos());
    if (event->button() != Qt::LeftButton)
        return;
    // The press on the button is not passed on, so it starts no sort, move or resize, and the
    // release finds no pressed column.
    if (column >= 0 && FilterButton(column).contains(event->pos()))
        return ShowFilterList(FModel, column, SectionRect(column).translated(mapToGlobal(QPoint())), this);
    FPressedColumn = column;
    FPressed = true;
    QHeaderView::mousePressEvent(event);
}

void TGridHeader::mouseReleaseEvent(QMouseEvent* event)
{
    // This reads FPressedColumn, so it has to come before the next line clears it. It is true only
    // with a pressed column, hence the index used for the drop is valid.
    const bool dropped = IsOverGroupBox(*event);
    const int column = std::exchange(FPressedColumn, -1);
    FPressed = false;
    {
        // To the header, the drop looks like a move or a click.
        const QSignalBlocker quiet(dropped ? this : nullptr);
        QHeaderView::mouseReleaseEvent(event);
    }
    if (dropped)
        FModel.GroupBy(FModel.Columns()[column].Name);
    if (std::exchange(FResizing, false))
        emit UserResized(column);
}

void TGridHeader::contextMenuEvent(QContextMenuEvent* event)
{
    if (!FOptions.Grouping && !FOptions.GroupBox)
        return;
    auto* menu = new QMenu(this);
    // popup returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [menu](const QString& caption, bool enabled, std::function<void()> action) {
        QAction* command = menu->addAction(caption);
        command->setEnabled(enabled);
        OnClick(command, std::move(action));
    };

    if (const int column = logicalIndexAt(event->pos()); column >= 0) {
        const TGridColumn& definition = FModel.Columns()[column];
        add(tr("Group By This Column"), definition.HasValues(),
            [this, name = definition.Name] { FModel.GroupBy(name); });
        menu->addSeparator();
    }
    const bool grouped = !FModel.Arrangement().Groups.isEmpty();
    add(tr("Expand Column Grouping"), grouped, [this] { FModel.ExpandAll(); });
    add(tr("Collapse Column Grouping"), grouped, [this] { FModel.CollapseAll(); });
    add(tr("Reset Column Groupings"), grouped, [this] { FModel.ResetGrouping(); });
    menu->popup(event->globalPos());
}

} // namespace harbane

/*
 * Sets up list views and sorts their rows by what the text of a column means. Sorting turns each
 * cell into a number, or compares it as text, and then rearranges the existing items.
 */
#include "checkin/frame/ui/ciListView.h"

#include "common/text/VXDates.h"
#include "common/ui/VXLayout.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <limits>

namespace harbane::checkin {
namespace {

// Infinities lie beyond any readable value, so cells that cannot be read gather at one end instead
// of mixing with the rest.
constexpr double Last = std::numeric_limits<double>::infinity();
constexpr double First = -Last;

// Unreadable dates and whole numbers sort first, unreadable decimals last. In the whole-number
// case the capitals A to Z are dropped before reading, so "AB123" counts as 123, while "12x" is
// unreadable.
double SortValue(QString text, TColumnSort kind)
{
    if (kind == TColumnSort::DateTime) {
        const QDateTime moment = SafeStrToDateTime(text);
        return moment.isValid() ? double(moment.toMSecsSinceEpoch()) : First;
    }

    bool ok = false;
    if (kind == TColumnSort::Decimal) {
        const double value = text.toDouble(&ok);
        // NaN compares false with everything, which would break the ordering that the sort relies
        // on.
        return ok && !std::isnan(value) ? value : Last;
    }
    static const QRegularExpression capitals("[A-Z]");
    const qint64 value = text.remove(capitals).toLongLong(&ok);
    return ok ? double(value) : First;
}

bool Precedes(const QString& a, const QString& b, TColumnSort kind)
{
    if (kind == TColumnSort::Text)
        return QString::localeAwareCompare(a.toCaseFolded(), b.toCaseFolded()) < 0;
    return SortValue(a, kind) < SortValue(b, kind);
}

class TGridLines final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        const QRect cell = option.rect;
        painter->save();
        painter->setPen(option.palette.color(QPalette::Mid));
        painter->drawLine(cell.topRight(), cell.bottomRight());
        painter->drawLine(cell.bottomLeft(), cell.bottomRight());
        painter->restore();
    }
};

} // namespace

QTreeWidget* NewListView(const QString& objectName, const QStringList& headers)
{
    auto* list = Named<QTreeWidget>(objectName);
    list->setHeaderLabels(headers);
    list->setRootIsDecorated(false);
    list->setAllColumnsShowFocus(true);
    list->setAlternatingRowColors(true);
    list->setUniformRowHeights(true);
    FitColumns(*list);
    return list;
}

void ShowGridLines(QTreeWidget& list)
{
    list.setItemDelegate(new TGridLines(&list));
}

void FitColumns(QTreeWidget& list)
{
    constexpr int air = 16;
    // The last column is left out, since the header stretches it over the remaining width by
    // default.
    for (int column = 0; column < list.columnCount() - 1; ++column) {
        list.resizeColumnToContents(column);
        list.setColumnWidth(column, list.columnWidth(column) + air);
    }
}

void SortListViewByColumn(QTreeWidget& list, Qt::SortOrder order, int column, TColumnSort kind)
{
    // Takes the rows out without deleting them, as clear() would. Until they are added again, the
    // list does not own them.
    QList<QTreeWidgetItem*> rows = list.invisibleRootItem()->takeChildren();
    std::ranges::stable_sort(rows, [&](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        // Swapping the operands, rather than reversing the sorted rows, keeps equal rows in their
        // earlier order. It does turn the ends around: unreadable decimals come first when
        // descending.
        if (order == Qt::DescendingOrder)
            std::swap(a, b);
        return Precedes(a->text(column), b->text(column), kind);
    });
    list.addTopLevelItems(rows);
    list.setCurrentItem(list.topLevelItem(0));
    list.setFocus();
}

QFont Bold(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace harbane::checkin

/*
 * Carries the verification fields between settings and widgets. The check list is filled from the
 * fields and read back into the same form, and the checked ones become columns behind the two
 * fixed ones in the list of adults. In both widgets the field's number travels with the item or
 * header under the same role, so captions are never used to find a field.
 */
#include "checkin/frame/grids/ui/ciVerifyFields.h"

#include "common/ui/controls/VXListItems.h"

#include <QListWidget>
#include <QTreeWidget>

namespace harbane::checkin {

void ShowVerifyFields(QListWidget& checkList, const TVerifyFields& fields)
{
    checkList.clear();
    for (const TVerifyField& field : fields) {
        auto* item = new QListWidgetItem(field.Caption);
        item->setData(ItemIDRole, field.FieldID);
        // The state is set before the item joins the list, so filling it does not report each item
        // as changed.
        item->setCheckState(field.Checked ? Qt::Checked : Qt::Unchecked);
        checkList.addItem(item);
    }
}

TVerifyFields VerifyFieldsOf(const QListWidget& checkList)
{
    TVerifyFields fields;
    for (int row = 0; row < checkList.count(); ++row) {
        const QListWidgetItem* item = checkList.item(row);
        fields += {item->data(ItemIDRole).toInt(), item->text(), item->checkState() == Qt::Checked};
    }
    return fields;
}

void BuildVerifyColumns(QTreeWidget& list, const TVerifyFields& fields, const TAppPaths& paths)
{
    auto* header = new QTreeWidgetItem({QObject::tr("Name"), QObject::tr("Relationship")});
    for (const TVerifyField& field : fields.mid(0, MaxVerifyFields)) {
        if (!field.Checked)
            continue;
        // The count before the text is set is the index of the new column, as setting the text
        // widens the header. With two fixed columns, the first checked field gets column 2 and the
        // next one column 3.
        const int column = header->columnCount();
        header->setText(column, field.Caption);
        header->setData(column, ItemIDRole, field.FieldID);
    }
    list.setHeaderItem(header);

    const QList<int> widths = LoadVerifyColumnWidths(paths);
    // A column with no saved width at its position takes the fallback.
    for (int column = 0; column < list.columnCount(); ++column)
        list.setColumnWidth(column, widths.value(column, column == 1 ? 125 : DefaultColumnWidth));
}

int VerifyColumnField(const QTreeWidget& list, int column)
{
    return list.headerItem()->data(column, ItemIDRole).toInt();
}

void SaveVerifyColumnWidths(const QTreeWidget& list, const TAppPaths& paths)
{
    QList<int> widths;
    for (int column = 0; column < list.columnCount(); ++column)
        widths += list.columnWidth(column);
    SaveVerifyColumnWidths(paths, widths);
}

} // namespace harbane::checkin

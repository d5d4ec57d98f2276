/*
 * Makes the number fields and tick lists of the event and room windows. AddTagLine keeps a
 * record's id in the same column as its tick, and TaggedIDs reads both from there, so the visible
 * texts play no part in finding the record.
 */
#include "checkin/checkin/schedule/ui/ciScheduleControls.h"

#include "checkin/checkin/rooms/ciRoomSystem.h"
#include "checkin/frame/ciAppConfig.h"
#include "common/text/VXStrings.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/forms/VXSplitterState.h"

#include <QSplitter>

namespace harbane::checkin {

QSpinBox* CountEdit(const QString& objectName, int value, int most)
{
    auto* edit = Named<QSpinBox>(objectName);
    // The range comes before the value, which would be cut to it: a stored 1200 with a `most` of
    // 1000 widens the range to 1200 and survives.
    edit->setRange(0, std::max(most, value));
    edit->setValue(value);
    edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    edit->setMinimumWidth(80);
    return edit;
}

void AddTagLine(QTreeWidget& list, int id, const QStringList& texts, bool ticked)
{
    auto* line = new QTreeWidgetItem(&list, QStringList{QString()} + texts);
    line->setData(0, Qt::UserRole, id);
    line->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
}

QList<int> TaggedIDs(const QTreeWidget& list)
{
    QList<int> ids;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        if (const QTreeWidgetItem* line = list.topLevelItem(row); line->checkState(0) == Qt::Checked)
            ids += line->data(0, Qt::UserRole).toInt();
    }
    return ids;
}

int SelectedRow(const QTreeWidget& list)
{
    // value(0) of an empty selection is null, for which the index is -1.
    return list.indexOfTopLevelItem(list.selectedItems().value(0));
}

void SelectRow(QTreeWidget& list, int row)
{
    list.setCurrentItem(list.topLevelItem(row));
}

QStringList RoomHeaders()
{
    return {QObject::tr("Name"), QObject::tr("Room #"), QObject::tr("Capacity"), QObject::tr("Threshold"),
            QObject::tr("Alert")};
}

// Must keep the column order of RoomHeaders; callers put one column of their own before both.
QStringList RoomTexts(const TRoom& room)
{
    return {room.RoomName, room.Identifier, QString::number(room.Capacity), QString::number(room.Threshold),
            BoolToTF(room.Alert, true)};
}

} // namespace harbane::checkin

#pragma once

#include "checkin/checkin/events/ciEventSystem.h"
#include "checkin/checkin/rooms/ciRoomSystem.h"
#include "checkin/checkin/schedule/ui/ciScheduleServices.h"

#include <QGroupBox>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace harbane {
class TVXLed;
}

namespace harbane::checkin {

/// The rooms of an event, in the order in which they are filled, above the other events that want them at that time.
class TEventRooms : public QGroupBox
{
    Q_OBJECT

public:
    TEventRooms(const TScheduleServices& services, QList<TRoom> rooms);

    const QList<TRoom>& Rooms() const { return FRooms; }
    void ShowConflicts(const QList<TEventConflict>& conflicts);

signals:
    void Changed();

private:
    void SetRooms(QList<TRoom> rooms, int selectedRow = -1);
    void ShowRooms();
    void EnableButtons();
    void ChooseRooms();
    void ManageRooms();
    void Remove();
    void Move(int step);

    const TScheduleServices FServices;
    QList<TRoom> FRooms;
    QTreeWidget* FList;
    QTreeWidget* FConflicts;
    TVXLed* FIndicator;
    QLabel* FStatus;
    QPushButton* FChoose;
    QPushButton* FRemove;
    QPushButton* FUp;
    QPushButton* FDown;
};

} // namespace harbane::checkin

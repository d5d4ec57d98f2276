#pragma once

#include "checkin/checkin/rooms/ciRoomSystem.h"
#include "checkin/checkin/schedule/ui/ciScheduleServices.h"
#include "checkin/frame/ui/ciBaseForm.h"

class QLineEdit;
class QSpinBox;
class QTreeWidget;

namespace harbane {
class TVXMetroSwitch;
}

namespace harbane::checkin {

/// Edits a room and the staff who get its alerts. It closes with mrOk once they are stored.
class TFormAddEditRoom : public TCheckInBaseForm
{
    Q_OBJECT

public:
    /// A room whose id is 0 is a new one.
    TFormAddEditRoom(const TScheduleServices& services, const TRoom& room, QWidget* owner);

private:
    void ShowAlertStaff(const QList<int>& ticked);
    void FitHeight();
    void Save();

    const TScheduleServices FServices;
    const int FRoomID;
    QLineEdit* FName;
    QLineEdit* FNumber;
    QLineEdit* FDescription;
    QSpinBox* FCapacity;
    QSpinBox* FThreshold;
    TVXMetroSwitch* FAlert;
    QTreeWidget* FStaff;
    QWidget* FStaffPanel;
};

} // namespace harbane::checkin

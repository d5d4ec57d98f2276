/*
 * Declares the form that edits one event occurrence. Apart from FSave, the control pointers are
 * set in ScheduleColumn and PrintingColumn, which the constructor runs before any method that
 * reads them.
 */
#pragma once

#include "checkin/checkin/labels/ciBadgeListInfoData.h"
#include "checkin/checkin/schedule/ciSchedule.h"
#include "checkin/checkin/schedule/ui/ciScheduleServices.h"
#include "checkin/frame/ui/ciBaseForm.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimeEdit;

namespace harbane {
class TVXImage;
}

namespace harbane::checkin {

class TEventRooms;

/// "Event Setup". It closes with mrOk once the occurrence is stored.
class TFormAddEditEvent : public TCheckInBaseForm
{
    Q_OBJECT

public:
    TFormAddEditEvent(const TScheduleServices& services, const TOccurrence& occurrence, QWidget* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TLayoutItem ScheduleColumn();
    TLayoutItem PrintingColumn();
    void WatchForChanges();

    TOccurrence Entered() const;
    void Changed();
    // To be run whenever a day is ticked or unticked.
    bool ApplyDayRule();
    void CheckConflicts();
    void FillBadgeList(int badgeID);
    void ShowBadge();
    void ShowMobileHelp();
    void ShowClaimTicketOptions();

    void Save();
    bool MayDiscard();

    const TScheduleServices FServices;
    const TOccurrence FOccurrence;
    // In step with the rows of FBadge; FillBadgeList replaces both together.
    TBadgeList FBadges;

    QLineEdit* FDescription;
    // The index is the day's number, 0 to 6. Check boxes for a new occurrence, radio buttons for a
    // stored one.
    QList<QAbstractButton*> FDays;
    QTimeEdit* FStart;
    QTimeEdit* FEnd;
    QWidget* FTimes;
    TEventRooms* FRooms;
    QComboBox* FBadge;
    TVXImage* FBadgePicture;
    QSpinBox* FBadgeCount;
    QCheckBox* FMobile;
    // Watched by eventFilter, so that pointing at it is enough to show the help.
    QAbstractButton* FMobileHelp;
    QCheckBox* FClaimTickets;
    QSpinBox* FStaffCount;
    QCheckBox* FSignature;
    /// Enabled once something has changed.
    QPushButton* FSave;
};

} // namespace harbane::checkin

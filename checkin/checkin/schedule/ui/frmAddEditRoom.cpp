/*
 * Edits the profile of a room and, while its alert switch is on, the staff who get the alerts. A
 * change of the switch runs ShowAlertStaff, which shows or hides the tick list, and then
 * FitHeight, whose result depends on what is visible. Save gathers the fields into a new TRoom and
 * the ticks into a list of ids, and stores the two together.
 */
#include "checkin/checkin/schedule/ui/frmAddEditRoom.h"

#include "checkin/checkin/schedule/ciSchedule.h"
#include "checkin/checkin/schedule/ui/ciScheduleControls.h"
#include "checkin/frame/security/ciSecuritySystem.h"
#include "checkin/frame/ui/ciStyle.h"
#include "common/ui/controls/VXMetroSwitch.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "common/ui/forms/VXFormSize.h"

#include <QLineEdit>

namespace harbane::checkin {
namespace {

constexpr int HeightWithoutStaff = 306;
constexpr int HeightWithStaff = 550;
constexpr int MostPeople = 1000;

} // namespace

// FStaffPanel is built around FStaff, so FStaff must stay declared before it: members are
// initialised in the order of the class.
TFormAddEditRoom::TFormAddEditRoom(const TScheduleServices& services, const TRoom& room, QWidget* owner)
    : TCheckInBaseForm(owner),
      FServices(services),
      FRoomID(room.RoomID),
      FName(Named<QLineEdit>("name", room.RoomName)),
      FNumber(Named<QLineEdit>("number", room.Identifier)),
      FDescription(Named<QLineEdit>("description", room.Description)),
      FCapacity(CountEdit("capacity", room.Capacity, MostPeople)),
      FThreshold(CountEdit("threshold", room.Threshold, MostPeople)),
      FAlert(Named<TVXMetroSwitch>("alert")),
      FStaff(NewListView("staff", {tr("Tag"), tr("Email"), tr("Username")})),
      FStaffPanel(Column{tr("Alert Staff"), Grow(FStaff)}.AsWidget())
{
    setWindowTitle(tr("Add/Edit Room Profile"));
    SetDefaultSize({520, room.Alert ? HeightWithStaff : HeightWithoutStaff});
    SetSaveFormSize(true);
    SetShowSizeGrip(true);

    const QString alertCaption = tr("Send staff Alert on Threshold or Capacity.");
    FAlert->setAccessibleName(alertCaption);
    FAlert->SetChecked(room.Alert);
    QPushButton* save = ActionButton(tr("Save"), [this] { Save(); });
    save->setDefault(true);

    SetContent(Column{
        BoldLabel(FRoomID == 0 ? tr("Add the new room information.") : tr("Edit the room information.")),
        FormRows{{tr("Room Name"), FName},
                 {tr("Room Number"), FNumber},
                 {tr("Description"), FDescription},
                 {tr("Capacity"), FCapacity},
                 {tr("Threshold"), FThreshold}},
        Row{FAlert, Grow(alertCaption)},
        Grow(FStaffPanel, 100),
        Stretch(),
        Buttons{save, ActionButton(tr("Cancel"), [this] { done(mrCancel); })},
    });
    AppStyle().ColorTouchControls(this);

    ShowAlertStaff(LoadRoomAlertStaff(FServices.Data, FRoomID));
    // A saved size may come from a room with the switch the other way, and the frame's margins are
    // known only once the window is shown.
    OnSignal(this, &TVXForm::FirstShown, this, [this] { FitHeight(); });
    OnClick(FAlert, [this] {
        // Switching on starts without ticks; those stored for the room are set only when the form
        // opens.
        ShowAlertStaff({});
        FitHeight();
    });
}

/// The height follows the switch, also over a saved one, and the window stays on the screen as it grows.
void TFormAddEditRoom::FitHeight()
{
    // Lays out the panel just shown or hidden, so that minimumSizeHint() below is up to date.
    layout()->activate();
    // The user's width is kept. The height is a least value: if the layout needs 580 with the
    // staff shown, 580 wins over 550.
    const QSize size(width(), FAlert->Checked() ? HeightWithStaff : HeightWithoutStaff);
    setGeometry(FitOnScreen({geometry().topLeft(), size.expandedTo(minimumSizeHint())}, FrameMargins(*this)));
}

void TFormAddEditRoom::ShowAlertStaff(const QList<int>& ticked)
{
    FStaffPanel->setVisible(FAlert->Checked());
    FStaff->clear();
    // The list is empty by now, so Save finds no ticked staff for a room without alerts.
    if (!FAlert->Checked())
        return;
    for (const TUserRec& user : FServices.Security.Accounts().UserList())
        AddTagLine(*FStaff, user.UserRecID, {user.EMail, user.UserName}, ticked.contains(user.UserRecID));
    FitColumns(*FStaff);
}

void TFormAddEditRoom::Save()
{
    // The values go by position and must follow the order of TRoom's fields. The name is trimmed,
    // so one of blanks alone counts as empty.
    const TRoom room{FRoomID,
                     FName->text().trimmed(),
                     FNumber->text(),
                     FDescription->text(),
                     FCapacity->value(),
                     FThreshold->value(),
                     FAlert->Checked()};
    const QList<int> staff = TaggedIDs(*FStaff);

    // Incomplete entries and failed writes both leave the form open, with nothing lost.
    if (!IsRoomProfileComplete(room, staff)) {
        InfoMessage(tr("Incomplete Room Information"),
                    tr("The room information is incomplete. Check and complete the room information."), {}, {}, this);
    } else if (TryChange(this, [&] { SaveRoomProfile(FServices.Data, room, staff); })) {
        done(mrOk);
    }
}

} // namespace harbane::checkin

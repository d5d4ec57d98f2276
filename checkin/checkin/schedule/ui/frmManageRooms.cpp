/*
 * Shows the rooms in a modal dialog and lets the user add, edit and delete them, each behind its
 * own right. Buttons and double-clicks lead to Edit or Delete, and after an accepted edit or a
 * deletion Refresh reloads the shared room list and rebuilds the view from it. The rows stand in
 * the order of that list, so a row number serves as the index of its room; whatever reloads the
 * one must rebuild the other.
 */
#include "checkin/checkin/schedule/ui/frmManageRooms.h"

#include "checkin/checkin/schedule/ui/ciScheduleControls.h"
#include "checkin/checkin/schedule/ui/frmAddEditRoom.h"
#include "checkin/frame/security/ciSecuritySystem.h"
#include "checkin/frame/ui/ciMessages.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

namespace harbane::checkin {
namespace {

// Serves both the headers and the row texts, so that the description lands under its heading: {a,
// b, c} becomes {a, b, description, c}. The list needs at least two entries.
QStringList WithDescription(QStringList columns, const QString& description)
{
    columns.insert(2, description);
    return columns;
}

class TFormManageRooms : public TCheckInBaseForm
{
    Q_OBJECT

public:
    TFormManageRooms(const TScheduleServices& services, QWidget* owner);

private:
    void Refresh();
    void EnableButtons();
    // Returns a copy, which stays valid while Refresh reloads the list behind it. A row must be
    // selected, since at() does not accept -1; EnableButtons disables the buttons that lead here
    // when there is none.
    TRoom SelectedRoom() const { return FServices.Rooms.RoomsList().at(SelectedRow(*FList)); }
    void Edit(const TRoom& room, bool right);
    void Delete();

    const TScheduleServices FServices;
    QTreeWidget* FList = NewListView("rooms", WithDescription(RoomHeaders(), tr("Description")));
    QPushButton* FEdit;
    QPushButton* FDelete;
};

TFormManageRooms::TFormManageRooms(const TScheduleServices& services, QWidget* owner)
    : TCheckInBaseForm(owner), FServices(services)
{
    setWindowTitle(tr("Room Management"));
    SetDefaultSize({760, 480});
    SetSaveFormSize(true);
    SetShowSizeGrip(true);

    const auto edit = [this] { Edit(SelectedRoom(), FServices.Security.bEditRooms); };
    FEdit = ActionButton(tr("Edit Room"), edit, "pencil");
    FDelete = ActionButton(
        tr("Delete Room"), [this] { Delete(); }, "trash");
    SetContent(Column{
        WrappedLabel(tr("Add the rooms that your events use. If you use the capacity feature, also add at least one "
                        "overflow room for those who find the others full.")),
        Row{ActionButton(
                tr("Add Room"), [this] { Edit({}, FServices.Security.bAddRooms); }, "plus-lg"),
            FEdit, FDelete, Stretch()},
        BoldLabel(tr("Room Profiles")),
        Grow(FList),
        Buttons{ActionButton(tr("Close"), [this] { done(mrOk); })},
    });

    ShowGridLines(*FList);
    OnSignal(FList, &QTreeWidget::itemSelectionChanged, this, [this] { EnableButtons(); });
    // click() does nothing on a disabled button, so a double-click obeys the same condition as the
    // button.
    OnSignal(FList, &QTreeWidget::itemDoubleClicked, this, [this] { FEdit->click(); });
    Refresh();
}

void TFormManageRooms::Refresh()
{
    // Must be read before clear(), which takes the selection with it.
    const int row = SelectedRow(*FList);
    FServices.Rooms.Initialize();
    FList->clear();
    for (const TRoom& room : FServices.Rooms.RoomsList())
        new QTreeWidgetItem(FList, WithDescription(RoomTexts(room), room.Description));
    FitColumns(*FList);
    // After the last of four rows is deleted, row is 3 and topLevelItem(3) is null, so row 0 is
    // chosen. A former row of -1 ends there too.
    SelectRow(*FList, FList->topLevelItem(row) ? row : 0);
    EnableButtons();
}

void TFormManageRooms::EnableButtons()
{
    for (QPushButton* button : {FEdit, FDelete})
        button->setEnabled(SelectedRow(*FList) >= 0);
}

void TFormManageRooms::Edit(const TRoom& room, bool right)
{
    // The right is tested first, so the form does not open without it. A cancelled form changes
    // nothing and needs no reload.
    if (RequireRight(right, this) && TFormAddEditRoom(FServices, room, this).ShowModal() == mrOk)
        Refresh();
}

void TFormManageRooms::Delete()
{
    if (!RequireRight(FServices.Security.bDeleteRooms, this)
        || ConfirmYesNo(tr("Delete Room"), tr("Are you sure you want to delete the selected room?"), {}, this,
                        tr("Yes, delete the room"), tr("No,do not delete the room"))
               != FirstButton)
        return;

    // Occupied is an ordinary answer and ends with a message, while Failed is thrown for TryChange
    // to deal with. The reload after a deletion runs inside the same callback, so its errors take
    // that path as well.
    TryChange(this, [this] {
        switch (DeleteRoom(FServices.Data, SelectedRoom().RoomID)) {
        case TDeleteRoomResult::Deleted:
            return Refresh();
        case TDeleteRoomResult::Occupied:
            InfoMessage(tr("Delete Room"), tr("People are checked in to this room. Check them out first."), {}, {},
                        this);
            return;
        case TDeleteRoomResult::Failed:
            throw EError(tr("The database has refused to delete the room."));
        }
    });
}

} // namespace

void ShowRoomManagement(const TScheduleServices& services, QWidget* owner)
{
    TFormManageRooms(services, owner).ShowModal();
}

} // namespace harbane::checkin

#include "frmManageRooms.moc"

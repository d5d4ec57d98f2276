/*
 * Lets the user put together the ordered rooms of an event and shows below them, in red, the other
 * events that clash. Choosing, removing, moving and managing each build a new list and hand it to
 * SetRooms, which replaces FRooms, redraws the lines and emits Changed. The widget does not look
 * for conflicts itself: its owner listens to Changed and passes what it finds to ShowConflicts.
 * The chooser stays open beside the running code and answers through its accepted signal.
 */
#include "checkin/checkin/schedule/ui/ciEventRooms.h"

#include "checkin/checkin/schedule/ui/ciScheduleControls.h"
#include "checkin/checkin/schedule/ui/frmManageRooms.h"
#include "checkin/frame/security/ciSecuritySystem.h"
#include "checkin/frame/ui/ciBaseForm.h"
#include "checkin/frame/ui/ciMessages.h"
#include "common/ui/controls/VXLed.h"
#include "common/ui/forms/VXFormSize.h"

namespace harbane::checkin {
namespace {

/// Drops down from its button, and goes when the user turns to anything else.
class TFormChooseRoom : public TCheckInBaseForm
{
    Q_OBJECT

public:
    TFormChooseRoom(QList<TRoom> all, const QList<TRoom>& chosen, QWidget* owner)
        : TCheckInBaseForm(owner), FAll(std::move(all))
    {
        setObjectName("chooser");
        setWindowTitle(tr("Choose Rooms"));
        // ChooseRooms makes the form with new and lets go of it after show(), so closing has to
        // free it.
        setAttribute(Qt::WA_DeleteOnClose);
        SetDefaultSize({665, 350});
        for (const TRoom& room : FAll)
            AddTagLine(*FList, room.RoomID, RoomTexts(room),
                       std::ranges::count(chosen, room.RoomID, &TRoom::RoomID) > 0);
        FitColumns(*FList);

        // OK without a tick ends like Cancel, so the event keeps the rooms it had.
        SetContent(
            Column{Grow(FList), Buttons{ActionButton(tr("OK"), [this] { done(Ticked().isEmpty() ? mrCancel : mrOk); }),
                                        ActionButton(tr("Cancel"), [this] { done(mrCancel); })}});
    }

    // The result has the order of FAll, not that of the event: with 2, 5, 7 loaded and 5, 2
    // listed, ticking 7 as well gives 2, 5, 7.
    QList<TRoom> Ticked() const
    {
        QList<TRoom> rooms = FAll;
        rooms.removeIf([ids = TaggedIDs(*FList)](const TRoom& room) { return !ids.contains(room.RoomID); });
        return rooms;
    }

protected:
    bool event(QEvent* event) override
    {
        // A form that OK has just hidden is deactivated too; isVisible() keeps that from calling
        // done again with mrCancel.
        if (event->type() == QEvent::WindowDeactivate && isVisible())
            done(mrCancel);
        return TCheckInBaseForm::event(event);
    }

private:
    const QList<TRoom> FAll;
    QTreeWidget* FList = NewListView("lvRooms", QStringList{tr("Tag")} + RoomHeaders());
};

} // namespace

TEventRooms::TEventRooms(const TScheduleServices& services, QList<TRoom> rooms)
    : QGroupBox(tr("Rooms")),
      FServices(services),
      FRooms(std::move(rooms)),
      FList(NewListView("eventRooms", QStringList{tr("Order")} + RoomHeaders())),
      FConflicts(NewListView(
          "conflicts", {tr("Description"), tr("Day"), tr("Start Time"), tr("End Time"), tr("Room"), tr("Room #")})),
      FIndicator(new TVXLed),
      FStatus(PlainLabel()),
      FChoose(ActionButton(tr("Choose Rooms"), [this] { ChooseRooms(); })),
      FRemove(ActionButton(tr("Remove Room"), [this] { Remove(); })),
      FUp(ActionButton(tr("Up"), [this] { Move(-1); })),
      FDown(ActionButton(tr("Down"), [this] { Move(+1); }))
{
    QPushButton* manage = ActionButton(tr("Manage Rooms"), [this] { ManageRooms(); });
    manage->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal comes only under the custom policy set above; with it a right click does the same
    // as a left one.
    connect(manage, &QWidget::customContextMenuRequested, manage, &QPushButton::click);
    for (QTreeWidget* list : {FList, FConflicts})
        list->setMinimumHeight(90);

    SetContent(this, Column{
                         Row{manage, FChoose, FRemove, Stretch(), FUp, FDown},
                         Grow(FList),
                         Grow(FConflicts),
                         Row{Align(FIndicator, Qt::AlignVCenter), Grow(FStatus)},
                     });
    connect(FList, &QTreeWidget::itemSelectionChanged, this, &TEventRooms::EnableButtons);
    // SetRooms would not do here: it would find the same list and return before drawing.
    ShowRooms();
    ShowConflicts({});
}

void TEventRooms::ShowConflicts(const QList<TEventConflict>& conflicts)
{
    FConflicts->clear();
    for (const TEventConflict& other : conflicts) {
        auto* line = new QTreeWidgetItem(FConflicts, {other.Description, WeekdayName(other.Day), other.StartTime,
                                                      other.EndTime, other.RoomName, other.RoomIdentifier});
        for (int column = 0; column < line->columnCount(); ++column)
            line->setForeground(column, QColor(200, 0, 0));
    }
    FitColumns(*FConflicts);
    FConflicts->setVisible(!conflicts.isEmpty());
    // True stands for the good state, no conflicts.
    FIndicator->SetStatus(conflicts.isEmpty());
    FStatus->setText(conflicts.isEmpty() ? tr(" Event Conflicts not Found") : tr(" Event Conflicts Found"));
}

void TEventRooms::SetRooms(QList<TRoom> rooms, int selectedRow)
{
    // An equal list is no change, so the owner does not take closing a dialog for an edit.
    if (rooms == FRooms)
        return;
    FRooms = std::move(rooms);
    ShowRooms();
    // With the default of -1 there is no such line, and nothing is selected. Changed comes after
    // this, when Rooms() already returns the new list.
    SelectRow(*FList, selectedRow);
    emit Changed();
}

void TEventRooms::ShowRooms()
{
    FList->clear();
    for (int order = 0; const TRoom& room : FRooms)
        new QTreeWidgetItem(FList, QStringList{QString::number(++order)} + RoomTexts(room));
    FitColumns(*FList);
    EnableButtons();
}

void TEventRooms::EnableButtons()
{
    const int row = SelectedRow(*FList);
    FRemove->setEnabled(row >= 0);
    FUp->setEnabled(row > 0);
    // Of three rooms, row 0 can only go down and row 2 only up. Without a selection row is -1,
    // which is also below size - 1, hence the test for row >= 0.
    FDown->setEnabled(row >= 0 && row < FRooms.size() - 1);
}

void TEventRooms::ChooseRooms()
{
    auto* chooser = new TFormChooseRoom(FServices.Rooms.LoadRooms(), FRooms, this);
    OnSignal(chooser, &QDialog::accepted, this, [this, chooser] { SetRooms(chooser->Ticked()); });
    chooser->show();

    // The frame is known only once the window is shown, so it is placed after show(). setGeometry
    // means the area inside the frame: under a button 30 high, a frame top of 25 puts that area 55
    // below the button's upper edge.
    const QMargins frame = FrameMargins(*chooser);
    const QPoint below = FChoose->mapToGlobal(QPoint(0, FChoose->height() + frame.top()));
    chooser->setGeometry(FitOnScreen({below, chooser->size()}, frame));
}

void TEventRooms::ManageRooms()
{
    if (!RequireRight(FServices.Security.bManageRooms, this))
        return;
    ShowRoomManagement(FServices, this);

    // Rooms of this list may have been changed or deleted there.
    const QList<TRoom>& stored = FServices.Rooms.RoomsList();
    // Going through FRooms, not the stored rooms, keeps the event's order: 4, 9, 2 becomes 4, 2
    // once 9 is deleted, each with its stored data.
    QList<TRoom> rooms;
    for (const TRoom& listed : FRooms) {
        if (const auto room = std::ranges::find(stored, listed.RoomID, &TRoom::RoomID); room != stored.end())
            rooms += *room;
    }
    SetRooms(rooms);
}

void TEventRooms::Remove()
{
    // Works on a copy, since SetRooms compares with FRooms and would see no change if that were
    // edited in place. The button is enabled only with a line selected, so the row is valid.
    QList<TRoom> rooms = FRooms;
    rooms.removeAt(SelectedRow(*FList));
    SetRooms(rooms);
}

void TEventRooms::Move(int step)
{
    const int row = SelectedRow(*FList);
    QList<TRoom> rooms = FRooms;
    rooms.swapItemsAt(row, row + step);
    // The selection goes with the room, so repeated clicks carry the same one further.
    SetRooms(rooms, row + step);
}

} // namespace harbane::checkin

#include "ciEventRooms.moc"

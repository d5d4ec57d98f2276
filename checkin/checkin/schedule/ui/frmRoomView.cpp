/*
 * Shows the occupied rooms above and the people in the selected room below, and offers a menu of
 * recipients for a message about the selected person. Control runs through selection signals:
 * Refresh fills the rooms and selects the first, which makes ListOccupants load its people and
 * select the first of them, which in turn enables or disables the send button. FRooms and
 * FOccupants run parallel to the rows of their lists, so each must be replaced together with its
 * rows.
 */
#include "checkin/checkin/schedule/ui/frmRoomView.h"

#include "checkin/checkin/messages/ui/frmMessageDialog.h"
#include "checkin/checkin/schedule/ciOccupants.h"
#include "checkin/checkin/schedule/ui/ciScheduleControls.h"
#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/ciDataDictionary.h"
#include "checkin/frame/ui/ciBaseForm.h"
#include "common/text/VXDates.h"
#include "common/ui/VXActions.h"

#include <QMenu>

namespace harbane::checkin {
namespace {

class TFormRoomView : public TCheckInBaseForm
{
    Q_OBJECT

public:
    TFormRoomView(TVXData& data, const TAppConfiguration& config, const TDataDictionary& dictionary,
                  TCheckInMessageSystem& messages, QWidget* owner);

private:
    void Refresh();
    void ListOccupants();
    TEmailAddresses SelectedEmails() const;
    void ShowEmailMenu();

    // These are references, so the caller's objects must outlive the form; ShowRoomView ensures
    // this by returning only after the form has closed.
    TVXData& FData;
    const TAppConfiguration& FConfig;
    const TDataDictionary& FDictionary;
    TCheckInMessageSystem& FMessages;
    QList<TOccupiedRoom> FRooms;
    QList<TOccupant> FOccupants;

    QTreeWidget* FRoomList =
        NewListView("lvRooms", {tr("Room"), tr("Room #"), tr("Description"), tr("Capacity"), tr("Occupants")});
    QTreeWidget* FOccupantList = NewListView(
        "lvIndividuals", {tr("Name"), tr("Checked In By"), tr("Security Code"), tr("Checked In"), tr("Event")});
    QPushButton* FSend = ActionButton(
        tr("Send Message to Authorized Individual"), [this] { ShowEmailMenu(); }, "envelope");
    QMenu* FEmails = Named<QMenu>("pmenuEmails", this);
};

TFormRoomView::TFormRoomView(TVXData& data, const TAppConfiguration& config, const TDataDictionary& dictionary,
                             TCheckInMessageSystem& messages, QWidget* owner)
    : TCheckInBaseForm(owner), FData(data), FConfig(config), FDictionary(dictionary), FMessages(messages)
{
    setWindowTitle(tr("Rooms View"));
    SetDefaultSize({860, 600});
    SetSaveFormSize(true);
    SetShowSizeGrip(true);

    SetContent(Column{
        Row{ActionButton(
                tr("Refresh"), [this] { Refresh(); }, "arrow-clockwise"),
            FSend, Stretch()},
        Grow(SavedSplitter(*this, config, Qt::Vertical, 100, FRoomList, FOccupantList)),
        Buttons{ActionButton(tr("Close"), [this] { done(mrOk); })},
    });

    FOccupantList->setContextMenuPolicy(Qt::CustomContextMenu);
    OnSignal(FOccupantList, &QWidget::customContextMenuRequested, this, [this] { ShowEmailMenu(); });
    // The button uses the same test as ShowEmailMenu, so it is enabled just when the menu would
    // have an entry.
    OnSignal(FOccupantList, &QTreeWidget::itemSelectionChanged, this,
             [this] { FSend->setEnabled(!EmailChoices(SelectedEmails(), FDictionary).isEmpty()); });
    OnSignal(FRoomList, &QTreeWidget::itemSelectionChanged, this, [this] { ListOccupants(); });
    // With no occupied room there may be no selection signal at all, so the button has to start
    // disabled. Refresh comes last because it relies on the handlers connected above to fill the
    // lower list.
    FSend->setEnabled(false);
    Refresh();
}

void TFormRoomView::Refresh()
{
    // Clearing the selection can run ListOccupants, so it is done while FRooms still matches the
    // rows.
    FRoomList->clearSelection();
    FRoomList->clear();
    FRooms = LoadOccupiedRooms(FData);
    for (const auto& [room, occupants] : FRooms) {
        new QTreeWidgetItem(FRoomList, {room.RoomName, room.Identifier, room.Description,
                                        QString::number(room.Capacity), QString::number(occupants)});
    }
    FitColumns(*FRoomList);
    // Selecting comes after FRooms and the rows are complete, because the handler uses the row as
    // an index into FRooms.
    SelectRow(*FRoomList, 0);
}

void TFormRoomView::ListOccupants()
{
    FOccupantList->clearSelection();
    FOccupantList->clear();
    const int row = SelectedRow(*FRoomList);
    // Without a selected room the people are emptied too, so FOccupants does not keep those of a
    // former room.
    FOccupants = row < 0 ? QList<TOccupant>() : LoadOccupants(FData, FConfig, FRooms[row].Room.RoomID);
    for (const TOccupant& person : FOccupants) {
        new QTreeWidgetItem(FOccupantList,
                            {person.Name, person.CheckedInBy, person.SecurityCode,
                             SafeFormatDateTime("mm/dd/yyyy hh:nn:ss ampm", person.CheckedIn), person.Event});
    }
    FitColumns(*FOccupantList);
    SelectRow(*FOccupantList, 0);
}

TEmailAddresses TFormRoomView::SelectedEmails() const
{
    // value() returns a default TOccupant for a row of -1, so no selection gives that default's
    // addresses instead of an index error.
    return FOccupants.value(SelectedRow(*FOccupantList)).AdultEmails;
}

void TFormRoomView::ShowEmailMenu()
{
    // The menu is reused, and clear() deletes the actions it owns, so entries for an earlier
    // person and their handlers do not pile up.
    FEmails->clear();
    const QList<TEmailChoice> choices = EmailChoices(SelectedEmails(), FDictionary);
    for (const TEmailChoice& choice : choices) {
        // A single ampersand in a menu text marks a shortcut letter, so "A & B" is passed as "A &&
        // B" to appear unchanged. The recipients are captured by value because popup() returns at
        // once and choices is gone before an entry is clicked.
        OnClick(FEmails->addAction(QString(choice.Caption).replace("&", "&&")),
                [this, to = choice.Recipients] { ShowSendMessage(FMessages, to, this); });
    }
    if (!choices.isEmpty())
        FEmails->popup(QCursor::pos());
}

} // namespace

void ShowRoomView(TVXData& data, const TAppConfiguration& config, const TDataDictionary& dictionary,
                  TCheckInMessageSystem& messages, QWidget* owner)
{
    TFormRoomView(data, config, dictionary, messages, owner).ShowModal();
}

} // namespace harbane::checkin

#include "frmRoomView.moc"

/*
 * Lists the events of a chosen type beside the occurrences of the selected event, and adds, edits
 * and deletes occurrences once the user's right is checked. A change of type runs ListEvents, a
 * change of event runs ListOccurrences, and both end by setting the buttons. FEventItems and
 * FSchedule hold the records behind the two lists and are looked up by row number, so each has to
 * be reloaded together with its list.
 */
#include "checkin/checkin/schedule/ui/frmManageEvents.h"

#include "checkin/checkin/schedule/ui/ciScheduleControls.h"
#include "checkin/checkin/schedule/ui/frmAddEditEvent.h"
#include "checkin/frame/security/ciSecuritySystem.h"
#include "checkin/people/lists/ciScheduleLists.h"
#include "common/text/VXStrings.h"
#include "common/ui/VXWaitCursor.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QComboBox>
#include <QListWidget>

namespace harbane::checkin {
namespace {

// A row of FType, the one chosen on opening; row 0 is Worship Services.
constexpr int SundaySchool = 1;

class TFormManageEvents : public TCheckInBaseForm
{
    Q_OBJECT

public:
    TFormManageEvents(const TScheduleServices& services, QWidget* owner);

private:
    void ListEvents();
    void ListOccurrences();
    void EnableButtons();
    bool HasRight(bool right, const QString& refusal);
    // Needs a selected line, which holds for Edit and Delete because their buttons are disabled
    // without one.
    int SelectedEventID() const { return FSchedule.at(SelectedRow(*FOccurrences)).EventID; }

    void Add();
    void Edit();
    void Delete();

    const TScheduleServices FServices;
    QList<TRefTableEntry> FEventItems;
    QList<TScheduleLine> FSchedule;

    QComboBox* FType = Named<QComboBox>("eventType");
    QListWidget* FEvents = Named<QListWidget>("events");
    QTreeWidget* FOccurrences =
        NewListView("occurrences", {tr("Description"), tr("Day"), tr("Start Time"), tr("End Time"), tr("Badge"),
                                    tr("Claim Ticket"), tr("Mobile")});
    QPushButton* FAdd = ActionButton(
        tr("Add"), [this] { Add(); }, "plus-lg");
    QPushButton* FEdit = ActionButton(
        tr("Edit"), [this] { Edit(); }, "pencil");
    QPushButton* FDelete = ActionButton(
        tr("Delete"), [this] { Delete(); }, "trash");
};

TFormManageEvents::TFormManageEvents(const TScheduleServices& services, QWidget* owner)
    : TCheckInBaseForm(owner), FServices(services)
{
    setWindowTitle(tr("Manage Event Schedules"));
    SetDefaultSize({940, 520});
    SetSaveFormSize(true);
    SetShowSizeGrip(true);

    const auto& titles = services.Config.EventTitles;
    // The row number itself is passed on as the event type, to LoadEventTypeItems and
    // TOccurrence::New, so the order must not change. Only titles 1 to 3 come from the
    // configuration.
    FType->addItems({tr("Worship Services"), titles[1], titles[2], titles[3]});
    FType->setCurrentIndex(SundaySchool);
    FType->setAccessibleName(tr("Event type"));
    FEvents->setAccessibleName(tr("Events"));

    SetContent(Column{
        Grow(SavedSplitter(*this, services.Config, Qt::Horizontal, 150, Column{FType, Grow(FEvents)},
                           Column{Row{FAdd, FEdit, FDelete, Stretch()}, Grow(FOccurrences)})),
        Buttons{ActionButton(tr("Close"), [this] { done(mrOk); })},
    });

    // Connected after the first type is set, so the lists are loaded once, by the call at the end.
    OnSignal(FType, &QComboBox::currentIndexChanged, this, [this] { ListEvents(); });
    OnSignal(FEvents, &QListWidget::currentRowChanged, this, [this] { ListOccurrences(); });
    OnSignal(FOccurrences, &QTreeWidget::itemSelectionChanged, this, [this] { EnableButtons(); });
    // Goes through the button, whose click() does nothing while it is disabled.
    OnSignal(FOccurrences, &QTreeWidget::itemDoubleClicked, this, [this] { FEdit->click(); });
    ListEvents();
}

void TFormManageEvents::ListEvents()
{
    const TWaitCursor hourglass;
    // Dropping the current row empties the occurrences through its signal. It happens before the
    // items are replaced, so no row is looked up in an FEventItems that no longer fits.
    FEvents->setCurrentRow(-1);
    FEvents->clear();
    FEventItems = LoadEventTypeItems(FServices.Data, FType->currentIndex());
    for (const TRefTableEntry& event : FEventItems)
        FEvents->addItem(event.Description);
    // Selecting the first event loads its occurrences through the signal.
    FEvents->setCurrentRow(0);
    // A type without events has no row 0 and sends no signal, so the buttons are set here as well.
    EnableButtons();
}

void TFormManageEvents::ListOccurrences()
{
    FOccurrences->clear();
    FSchedule.clear();
    if (FEvents->currentRow() >= 0)
        FSchedule = LoadEventSchedulesByHBEventID(FServices.Data, FEventItems[FEvents->currentRow()].TblID);
    // One line for each entry and in the same order, as SelectedEventID() relies on.
    for (const TScheduleLine& line : FSchedule) {
        new QTreeWidgetItem(FOccurrences, {line.Description, WeekdayName(line.Day), line.StartTime, line.EndTime,
                                           BoolToYN(line.UseBadge, true), BoolToYN(line.UseClaim, true),
                                           BoolToYN(line.MobileEvent, true)});
    }
    FitColumns(*FOccurrences);
    EnableButtons();
}

void TFormManageEvents::EnableButtons()
{
    FAdd->setEnabled(FEvents->currentRow() >= 0);
    for (QPushButton* button : {FEdit, FDelete})
        button->setEnabled(SelectedRow(*FOccurrences) >= 0);
}

// The buttons do not depend on rights; a user without the right learns of it here, on the click.
bool TFormManageEvents::HasRight(bool right, const QString& refusal)
{
    if (!right)
        TaskMessage(tr("User Security"), refusal, {}, {}, TTaskDialogIcon::tiInformation, this);
    return right;
}

void TFormManageEvents::Add()
{
    if (!HasRight(FServices.Security.bAddEvents,
                  tr("You current user security level does not allow you to add events.")))
        return;
    // The row is valid, since Add is enabled only with a current event.
    const TRefTableEntry& event = FEventItems[FEvents->currentRow()];
    const auto occurrence = TOccurrence::New(event.TblID, event.Description, FType->currentIndex());
    if (TFormAddEditEvent(FServices, occurrence, this).ShowModal() == mrOk)
        ListOccurrences();
}

void TFormManageEvents::Edit()
{
    if (!HasRight(FServices.Security.bEditEvents,
                  tr("You current user security level does not allow you to edit events.")))
        return;
    // Another station may have deleted it; then the list only needs to catch up.
    const auto event = FServices.Events.LoadEventInformation(SelectedEventID());
    // The occurrence has just been read afresh, not taken from FSchedule. If it is gone, the ||
    // skips the form and goes straight to reloading; otherwise the list is reloaded only after the
    // form has stored something.
    if (!event
        || TFormAddEditEvent(FServices, {*event, {event->Day}, FServices.Rooms.LoadRoomsByEvent(event->EventID)}, this)
                   .ShowModal()
               == mrOk)
        ListOccurrences();
}

void TFormManageEvents::Delete()
{
    // The || ends at a missing right, so the question comes only to those who may delete. Any
    // answer but the first button leaves the occurrence alone.
    if (!HasRight(FServices.Security.bDeleteEvents,
                  tr("You current user security level does not allow you to delete events."))
        || ConfirmYesNo(tr("Confirm Delete"), tr("Are you sure you want to delete the selected event occurrence?"),
                        tr("Once deleted, this scheduled occurrence will no longer occur for the selected event."),
                        this)
               != FirstButton)
        return;

    // An occurrence in use is an ordinary result with its own message, and its line stays.
    // Reloading happens inside TryChange too, so a failure there is also reported.
    TryChange(this, [this] {
        if (DeleteEventSchedule(FServices.Data, SelectedEventID()) == TDeleteItemResult::InUse)
            InfoMessage(tr("Confirm Delete"), tr("People are checked in to this event. Check them out first."), {}, {},
                        this);
        else
            ListOccurrences();
    });
}

} // namespace

void ShowManageEvents(const TScheduleServices& services, QWidget* owner)
{
    // The event form takes its badge lists and previews from the catalogue, so this comes before
    // any window can open it.
    services.Catalogue.Initialize();
    TFormManageEvents(services, owner).ShowModal();
}

} // namespace harbane::checkin

#include "frmManageEvents.moc"

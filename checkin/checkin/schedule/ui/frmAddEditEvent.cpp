/*
 * Edits one occurrence of an event: its days, times, rooms, badge and check-in options.
 * FOccurrence stays as it was on opening; Entered() copies it and lays the controls' values over
 * the copy, for the conflict check as well as for Save. Edits lead to Changed(), which enables
 * Save and checks for conflicts again. Save being enabled is also the mark of unsaved work that
 * MayDiscard goes by. The constructor fills the controls before WatchForChanges connects them, so
 * opening the form does not count as an edit.
 */
#include "checkin/checkin/schedule/ui/frmAddEditEvent.h"

#include "checkin/checkin/labels/ui/frmClaimTicketOptions.h"
#include "checkin/checkin/schedule/ui/ciEventRooms.h"
#include "checkin/checkin/schedule/ui/ciScheduleControls.h"
#include "common/data/VXData.h"
#include "common/system/VXErrorSystem.h"
#include "common/ui/VXIcons.h"
#include "common/ui/controls/VXImage.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "common/ui/dialogs/VXPopMessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimeEdit>
#include <QToolButton>

namespace harbane::checkin {
namespace {

constexpr int DaysPerWeek = 7;
constexpr int DayColumns = 3;

QTimeEdit* TimeEdit(const QString& objectName, QTime time)
{
    auto* edit = Named<QTimeEdit>(objectName, time);
    // The C locale keeps AM and PM the same whatever the language of the system.
    edit->setLocale(QLocale::c());
    edit->setDisplayFormat("hh:mm AP");
    // Stepping beyond the end of a section starts it over, so 59 minutes are followed by 00.
    edit->setWrapping(true);
    return edit;
}

QCheckBox* CheckBox(const QString& caption, bool checked)
{
    auto* box = new QCheckBox(caption);
    box->setChecked(checked);
    return box;
}

} // namespace

TFormAddEditEvent::TFormAddEditEvent(const TScheduleServices& services, const TOccurrence& occurrence, QWidget* owner)
    : TCheckInBaseForm(owner),
      FServices(services),
      FOccurrence(occurrence),
      FSave(ActionButton(tr("Save"), [this] { Save(); }))
{
    setWindowTitle(tr("Event Setup"));
    SetDefaultSize({960, 680});
    SetSaveFormSize(true);
    SetShowSizeGrip(true);

    // The two column methods create the controls, so whatever reads or sets these has to come
    // after this call.
    SetContent(Column{
        Grow(Row{Grow(ScheduleColumn(), 5), Grow(PrintingColumn(), 3)}.Spacing(12)),
        Buttons{FSave, ActionButton(tr("Cancel"), [this] { reject(); })},
    });
    // Hidden but still made, because Entered() and FillBadgeList read FMobile in any case. By now
    // both have a parent; without one, setVisible(true) would open them as windows of their own.
    for (QWidget* control : std::initializer_list<QWidget*>{FMobile, FMobileHelp})
        control->setVisible(services.Data.RDBMS());

    // An event without a badge looks for id 0, the id that Entered() takes for no badge. The list
    // must be filled before CheckConflicts, which through Entered() reads the current entry of
    // FBadges.
    FillBadgeList(occurrence.Event.PrintBadge ? occurrence.Event.BadgeID : 0);
    ApplyDayRule();
    CheckConflicts();
    FSave->setEnabled(false);
    WatchForChanges();
    SetCloseQuery([this] { return MayDiscard(); });
}

TLayoutItem TFormAddEditEvent::ScheduleColumn()
{
    FDescription = Named<QLineEdit>("description", FOccurrence.Event.Description);

    auto* days = new QGridLayout;
    for (int day = 0; day < DaysPerWeek; ++day) {
        // A new event can be put on several days at once, while a stored occurrence has one day,
        // which radio buttons under one parent enforce. The cast gives both branches the same
        // type.
        FDays += FOccurrence.IsNew() ? static_cast<QAbstractButton*>(new QCheckBox) : new QRadioButton;
        FDays[day]->setText(WeekdayName(day));
        FDays[day]->setChecked(FOccurrence.Days.contains(day));
        // Three days to a row: day 4 goes to row 4 / 3 = 1, column 4 % 3 = 1.
        days->addWidget(FDays[day], day / DayColumns, day % DayColumns);
    }

    FStart = TimeEdit("start", FOccurrence.StartTime());
    FEnd = TimeEdit("end", FOccurrence.EndTime());
    FTimes = Group(tr("Time"), FormRows{{tr("Start Time"), FStart}, {tr("End Time"), FEnd}});
    FRooms = new TEventRooms(FServices, FOccurrence.Rooms);

    return Column{FormRows{{tr("Description"), FDescription}}, Row{Grow(Group(tr("Day"), days)), FTimes}, Grow(FRooms)};
}

TLayoutItem TFormAddEditEvent::PrintingColumn()
{
    const TEventInfo& event = FOccurrence.Event;
    FBadge = Named<QComboBox>("badge");
    FBadge->setAccessibleName(tr("Name Badge Style"));
    FBadgePicture = Named<TVXImage>("badgePicture");
    FBadgePicture->SetOptions({.Center = true, .Proportional = true});
    FBadgePicture->setMinimumHeight(100);
    // A white label would be lost on a white window.
    auto* badgeFrame = new QFrame;
    badgeFrame->setFrameShape(QFrame::StyledPanel);
    // Qualified because the form's own SetContent hides the free function.
    harbane::SetContent(badgeFrame, Row{FBadgePicture}.Margins(0));
    FBadgeCount = CountEdit("badgeCount", event.BadgeCount, 10);

    FMobile = CheckBox(tr("Mobile Check-In Event"), event.MobileEvent);
    FMobileHelp = new QToolButton;
    FMobileHelp->setIcon(Icon("question-circle"));
    FMobileHelp->setAccessibleName(tr("About mobile events"));
    // Pointing at the button shows the help by way of eventFilter; the click below serves keyboard
    // and touch.
    FMobileHelp->installEventFilter(this);
    OnClick(FMobileHelp, [this] { ShowMobileHelp(); });

    FClaimTickets = CheckBox(tr("Use claim tickets for this event."), event.PrintClaimTicket);
    FStaffCount = CountEdit("staffCount", event.StaffCount, 100);
    FSignature = CheckBox(tr("Capture signature at checkout."), event.UseSignature);
    FSignature->setToolTip(tr("Capture the authorized person's signature when checking out for this event."));

    QLabel* note =
        WrappedLabel(tr("Badges are setup per event, not per station. Above is an example of the layout of the "
                        "selected badge. Slight variations in the actual printing may occur depending on the "
                        "printer used."));
    QFont small = note->font();
    small.setPointSize(8);
    note->setFont(small);

    return Column{
        Grow(Group(tr("Name Badge Style"),
                   Column{Row{Grow(FBadge), FormRows{{tr("# To Print"), FBadgeCount}}}, Grow(badgeFrame), note})),
        Row{FMobile, FMobileHelp, Stretch()},
        Group(tr("Claim Ticket"), Column{FClaimTickets, ActionButton(tr("Kiosk Claim Ticket Options"),
                                                                     [this] { ShowClaimTicketOptions(); })}),
        Group(tr("Event Staff"), FormRows{{tr("Event Staff Count"), FStaffCount}}),
        Group(tr("Digital Signature"), FSignature),
    };
}

void TFormAddEditEvent::WatchForChanges()
{
    const auto changed = [this] { Changed(); };
    OnSignal(FDescription, &QLineEdit::textChanged, this, changed);
    OnSignal(FRooms, &TEventRooms::Changed, this, changed);
    for (const QTimeEdit* time : {FStart, FEnd})
        OnSignal(time, &QTimeEdit::timeChanged, this, changed);
    for (const QSpinBox* count : {FBadgeCount, FStaffCount})
        OnSignal(count, &QSpinBox::valueChanged, this, changed);
    for (QCheckBox* box : {FClaimTickets, FSignature})
        OnClick(box, changed);

    for (QAbstractButton* day : FDays) {
        OnClick(day, [this] {
            // Without any day left, Save stays as it was, but the conflicts are checked again for
            // the now empty days.
            if (ApplyDayRule())
                Changed();
            else
                CheckConflicts();
        });
    }
    OnClick(FMobile, [this] {
        // Mobile and other events have separate badge lists, so the old id is not looked up in the
        // new one. FillBadgeList blocks the combo box's signal, so Changed() has to be called
        // here.
        FillBadgeList(0);
        Changed();
    });
    OnSignal(FBadge, &QComboBox::currentIndexChanged, this, [this] {
        // Picking a badge raises a count of 0 to 1; a count of 3 stays 3.
        FBadgeCount->setValue(std::max(FBadgeCount->value(), 1));
        ShowBadge();
        Changed();
    });
}

TOccurrence TFormAddEditEvent::Entered() const
{
    // Starting from the copy keeps what has no control here, such as the event's id.
    TOccurrence entered = FOccurrence;
    entered.Rooms = FRooms->Rooms();
    entered.SetTimes(FStart->time(), FEnd->time());
    entered.Days.clear();
    for (int day = 0; day < DaysPerWeek; ++day) {
        if (FDays[day]->isChecked())
            entered.Days += day;
    }

    TEventInfo& event = entered.Event;
    event.Description = FDescription->text();
    // Row n of the combo box is FBadges[n]; this needs a current row, and so a list that is not
    // empty.
    event.BadgeID = FBadges[FBadge->currentIndex()].BadgeID;
    event.PrintBadge = event.BadgeID != 0;
    event.BadgeCount = FBadgeCount->value();
    event.MobileEvent = FMobile->isChecked();
    event.PrintClaimTicket = FClaimTickets->isChecked();
    event.StaffCount = FStaffCount->value();
    event.UseSignature = FSignature->isChecked();
    return entered;
}

void TFormAddEditEvent::Changed()
{
    FSave->setEnabled(true);
    CheckConflicts();
}

/// Times and rooms wait for a day. Returns whether there is one.
bool TFormAddEditEvent::ApplyDayRule()
{
    const bool hasDay = std::ranges::any_of(FDays, &QAbstractButton::isChecked);
    // Disabling clears nothing: times and rooms already entered are there again once a day is
    // ticked.
    FTimes->setEnabled(hasDay);
    FRooms->setEnabled(hasDay);
    return hasDay;
}

void TFormAddEditEvent::CheckConflicts()
{
    const TOccurrence planned = Entered();
    // After a database error ShowConflicts is not reached, so the last known result stays on view.
    // Other exceptions pass through.
    try {
        FRooms->ShowConflicts(FServices.Events.CheckEventConflicts(
            planned.Event.EventID, planned.Event.StartMin, planned.Event.EndMin, planned.Days, planned.RoomIDs()));
    } catch (const EDatabaseError& error) {
        // Conflicts only warn, so not knowing them must not cost what has been entered.
        LogException(error, this);
    }
}

void TFormAddEditEvent::FillBadgeList(int badgeID)
{
    FBadges = FMobile->isChecked() ? LoadMobileBadgeList(FServices.Catalogue, true)
                                   : LoadBadgeList(FServices.Catalogue, BadgeCategory, true);
    // Refilling moves the current row. Unblocked, that would run the handler for a user's choice,
    // raising the count, enabling Save and reading FBadges at row -1 after clear(). So the picture
    // is updated by hand at the end.
    const QSignalBlocker notByTheUser(FBadge);
    FBadge->clear();
    for (const TBadgeInfoData& badge : FBadges)
        FBadge->addItem(badge.BadgeName, badge.BadgeID);
    // findData gives -1 for an id that is not in the list, and max turns that into the first row.
    FBadge->setCurrentIndex(std::max(FBadge->findData(badgeID), 0));
    ShowBadge();
}

void TFormAddEditEvent::ShowBadge()
{
    FBadgePicture->SetPicture(LoadBadgePreview(FServices.Catalogue, FBadges[FBadge->currentIndex()]));
}

bool TFormAddEditEvent::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FMobileHelp && event->type() == QEvent::Enter)
        ShowMobileHelp();
    // The event is not swallowed, so the button still reacts to the pointer as usual.
    return TCheckInBaseForm::eventFilter(watched, event);
}

void TFormAddEditEvent::ShowMobileHelp()
{
    ShowPopMessage(
        FMobileHelp, TIconImageType::iconHelp, tr("Mobile Check-In Event"),
        tr("Mobile events will only be available when using Rozaz-Ar Edudud on an Android device. If you want "
           "an event to be available in both Redid-Oz Azuzera and Rozaz-ar Edudud, create a another event for "
           "the same day, time and room and leave the mobile event check box unchecked."));
}

void TFormAddEditEvent::ShowClaimTicketOptions()
{
    // For a mobile event there is nothing to set here. The other branch names the namespace, since
    // the bare name would call this method again.
    if (FMobile->isChecked())
        InfoMessage(tr("Manage Mobile Kiosk"), tr("Claim ticket options are manage on the mobile check-in app."), {},
                    {}, this);
    else
        checkin::ShowClaimTicketOptions(FServices.Config, FServices.ClaimTicketSettings, FServices.Catalogue, this);
}

void TFormAddEditEvent::Save()
{
    // Taken once, so what is checked for completeness is exactly what gets written. The form
    // closes only after the write succeeded; otherwise it stays open with all entries.
    const TOccurrence entered = Entered();
    if (!entered.IsComplete()) {
        InfoMessage(
            tr("Event Schedule Incomplete"),
            tr("The event schedule is not complete.  You must choose the event day(s), start and end times, room, "
               "and a description for the event."),
            {}, {}, this);
    } else if (TryChange(this, [&] { SaveOccurrence(FServices.Data, FServices.Events, entered); })) {
        done(mrOk);
    }
}

// True lets the form close. On Yes, Save() closes it itself if the write succeeds, and the false
// returned here keeps it open if the entry is incomplete or the write fails. An answer that is
// neither Yes nor No also keeps it open.
bool TFormAddEditEvent::MayDiscard()
{
    if (!FSave->isEnabled())
        return true;
    const int answer =
        ConfirmYesNo(tr("Event Schedule Changed"), tr("Do you want to save the event schedule before you close?"),
                     tr("If you click No, the changes you have made will not be saved."), this);
    if (answer == FirstButton)
        Save();
    return answer == SecondButton;
}

} // namespace harbane::checkin

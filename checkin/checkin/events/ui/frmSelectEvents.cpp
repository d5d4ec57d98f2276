/*
 * Lets the user pick the events that the station serves. ChooseKioskEvents() clears the old
 * choice, loads today's events and opens the form. Each choice goes straight into
 * TEventInformation, which the form shares with its caller, so there is nothing left to copy when
 * OK is pressed. Confirm() just checks the number of active events before it closes the form.
 */
#include "checkin/checkin/events/ui/frmSelectEvents.h"

#include "checkin/checkin/events/ciEventSystem.h"
#include "checkin/checkin/kiosk/ui/ciChoicePages.h"
#include "checkin/frame/ui/ciStyle.h"
#include "common/ui/VXInk.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QLabel>

namespace harbane::checkin {

TFormSelectEvents::TFormSelectEvents(TEventInformation& events, TCheckScreenInTypes mode, QWidget* owner)
    : TTouchForm(owner), FEvents(events), FSingleEvent(mode == TCheckScreenInTypes::CHECKINSCREEN_SPEED)
{
    setWindowTitle(tr("Choose Kiosk Events"));
    SetDefaultSize({1024, 630});

    using enum TChoicePages::TTagButtons;
    auto* pages = new TChoicePages(tr("Previous 10 Events"), tr("Next 10 Events"), FSingleEvent ? Hidden : Shown);
    QLabel* title =
        TouchLabel("TitleText", 18, true, tr("Choose the event(s) that will be available at this check-in station."));
    QLabel* note = TouchLabel("lbStaffNote", 12, false, tr("  * Indicates the staff count desired for this event."));
    TKioskButton* cancel = CommandButton("btnCancel", tr("Cancel"), "x-lg", TButtonUseType::Cancel);
    TKioskButton* ok = CommandButton("btnOK", tr("OK"), "check-lg", TButtonUseType::OK);
    SetPage(Row{title}, Column{pages}, Row{Grow(note), cancel, ok});
    SetInk(note, TInk::Red);

    QList<TChoice> choices;
    for (const TEventInfo& event : events.Events())
        choices.append({{.ID = event.EventID}, EventCaption(event), event.StaffCount});
    pages->Offer(choices, {});

    // Takes effect at once, not on OK. Cancelling does not undo it, so the caller has to go by the
    // result of the form and not by the active events.
    connect(pages, &TChoicePages::ChoiceChanged, this,
            [this](const TItemData& event, bool chosen) { FEvents.SetEventActive(event.ID, chosen); });
    OnClick(ok, [this] { Confirm(); });
    OnClick(cancel, [this] { done(mrCancel); });
}

void TFormSelectEvents::Confirm()
{
    // A reminder that does not decide anything: whatever the user does with it, the count is
    // checked next. It comes first, so a speed station with two events chosen, one of them
    // staffed, shows this message and then the refusal below.
    if (FEvents.CheckStaffedEvents()) {
        TaskMessage(tr("Verify Staff Counts"),
                    tr("Some events have staffing counts. Please verify that you have these events staffed "
                       "before enabling these events for Check-In."),
                    {}, tr("OK"), TTaskDialogIcon::tiInformation, this);
    }
    // Speed check-in needs exactly one event, other modes one or more. Otherwise done() is not
    // called and the form stays open for another choice.
    if (FSingleEvent ? FEvents.ActiveCount() == 1 : FEvents.ActiveCount() > 0)
        return done(mrOk);

    AppStyle().ShowMetroMessage(
        this, tr("Events Not Selected"),
        FSingleEvent ? tr("For Speed Check-In you must choose a single event to use during the check-in process.")
                     : tr("You must choose at least 1 event to use during the check-in process"));
}

bool ChooseKioskEvents(TEventInformation& events, TCheckScreenInTypes mode, QWidget* owner)
{
    // Reloading does not touch the active ids, so without this an earlier choice would still count
    // in Confirm().
    events.ClearActiveEvents();
    events.CreateEventsListByDay();
    if (events.EventCount() > 0)
        return TFormSelectEvents(events, mode, owner).ShowModal() == mrOk;

    AppStyle().ShowMetroMessage(
        owner, TFormSelectEvents::tr("Events Not Available"),
        TFormSelectEvents::tr("There are not any scheduled events available for Check-In for today."));
    return false;
}

} // namespace harbane::checkin

/*
 * Offers the station's active events for one person and reports the answer through the dialog's
 * result. Load must run before each showing; the caller then reads IndividualEventsIDList after
 * mrOk, and Clear empties the title and the choices.
 */
#include "checkin/checkin/kiosk/ui/frmIndividualEvents.h"

#include "checkin/checkin/events/ciEventSystem.h"
#include "checkin/frame/ui/ciStyle.h"

#include <QLabel>

namespace harbane::checkin {

TFormIndividualEvents::TFormIndividualEvents(const TAppConfiguration& config, const TEventInformation& events,
                                             QWidget* owner)
    : TTouchForm(owner),
      FEvents(events),
      FTitle(TouchLabel("TitleText", 22, true)),
      FPages(new TChoicePages(tr("Previous 10 Events"), tr("Next 10 Events"), TChoicePages::TTagButtons::Hidden))
{
    setWindowTitle(tr("Choose Events"));
    UpdateScreen(config, {1024, 610});

    TKioskButton* clear = CommandButton("btnClear", tr("Clear"), "eraser");
    TKioskButton* cancel = CommandButton("btnCancel", tr("Cancel"), "x-lg", TButtonUseType::Cancel);
    TKioskButton* ok = CommandButton("btnOK", tr("OK"), "check-lg", TButtonUseType::OK);
    SetPage(Row{FTitle}, Column{FPages}, Row{clear, Stretch(), cancel, ok});

    OnClick(ok, [this] { Confirm(); });
    OnClick(cancel, [this] { done(mrCancel); });
    // Closes the dialog instead of just removing the ticks: the check-in form answers mrNo by
    // storing an empty list.
    OnClick(clear, [this] { done(mrNo); });
}

void TFormIndividualEvents::Load(const TIndividual& person)
{
    QList<TChoice> choices;
    // Each choice pairs the item that gets stored with the caption that is shown.
    for (const TEventInfo& event : FEvents.ActiveEvents())
        choices.append({FEvents.ActiveEventItem(event.EventID).value(), EventCaption(event)});

    FTitle->setText(tr("Choose the event(s) for %1").arg(person.NameFull));
    FPages->Offer(choices, person.EventIDList);
}

void TFormIndividualEvents::Clear()
{
    FTitle->clear();
    FPages->Offer({}, {});
}

void TFormIndividualEvents::Confirm()
{
    // The only place that ends with mrOk, so that answer guarantees at least one event. Otherwise
    // the dialog stays open after the message.
    if (!IndividualEventsIDList().isEmpty())
        return done(mrOk);
    AppStyle().ShowMetroMessage(this, tr("Events Not Selected"),
                                tr("You must choose at least 1 event to continue checking in."));
}

} // namespace harbane::checkin

/*
 * Shows the people of the current session in pages of six rows and lets the adult tick people,
 * choose events and choose badge texts before checking in. The hub's DisplayCheckIn opens the
 * form, and the pager's Changed signal leads to ShowPage. Taps write into the TIndividual records
 * that PersonAt finds in the station's People, so the records hold the choices and the buttons
 * only mirror them. CompleteCheckIn hands over to the engine. Closing goes through done(), which
 * ends the session and empties the form before it signals CheckInClosed.
 */
#include "checkin/checkin/kiosk/ui/frmCheckIn.h"

#include "checkin/checkin/engine/ciCheckIn.h"
#include "checkin/checkin/engine/ciIdentification.h"
#include "checkin/checkin/kiosk/ciKioskPictures.h"
#include "checkin/checkin/kiosk/ciKioskWait.h"
#include "checkin/checkin/kiosk/ui/ciCheckInControls.h"
#include "checkin/checkin/kiosk/ui/frmIndividualEvents.h"
#include "checkin/checkin/kiosk/ui/frmIndividualOptions.h"
#include "checkin/checkin/kiosk/ui/frmKioskWait.h"
#include "checkin/frame/ui/ciStyle.h"
#include "common/ui/dialogs/VXWait.h"

#include <QGridLayout>
#include <QLabel>

namespace harbane::checkin {

TFormCheckIn::TFormCheckIn(TCheckInSystem& engine, const TDataLists& lists, TWaitSystem& wait, QWidget* owner)
    : TTouchForm(owner),
      FEngine(engine),
      FWait(wait),
      FPager(PageSize, tr("Previous"), tr("Next")),
      FPortrait(Named<TPortrait>("ImgAuthInd")),
      FName(TouchLabel("lbName", 26, true)),
      FAddress(TouchLabel("lbAddress", 13))
{
    const TStation& station = engine.Station();
    setWindowTitle(tr("Check In Kiosk"));
    setModal(true);
    SetSaveFormSize(true);
    UpdateScreen(station.Config, LargeWindowSize);

    QLabel* terms = TouchLabel("lbTermsText", 10, false, station.Config.CheckInTerms);
    auto* cancel = CommandButton("btnCancel", tr("Cancel\nCheck-In"), "x-lg", TButtonUseType::Cancel);
    auto* complete = CommandButton("btnComplete", tr("Complete\nCheck-In"), "check-lg", TButtonUseType::OK);
    complete->SetPreferredSize({240, 68});
    SetPage(Row{FPortrait, Grow(Column{Stretch(), FName, FAddress, Stretch()}.Spacing(0))}.Spacing(20),
            Column{Grow(CreateRows()), terms},
            Row{FPager.PreviousButton, FPager.NextButton, Stretch(), cancel, complete});
    // A hidden widget takes no room in a Qt layout, so without terms the rows get the space.
    if (terms->text().isEmpty())
        terms->hide();

    // Both dialogs live as long as the form and are its children, which is how CloseWindowsAbove
    // finds them.
    FEventsDialog = new TFormIndividualEvents(station.Config, station.Events, this);
    FOptionsDialog = new TFormIndividualOptions(station.Config, lists, this);
    if (station.Config.CheckScreenInTypes == TCheckScreenInTypes::CHECKINSCREEN_SELF) {
        FTimeOut = new TKioskTimeOutSystem(KioskTimeOutInterval(station.Config), this);
        new TTimeOutWatch(*FTimeOut, *this);
    }

    connect(&station.Hub, &TMessageHub::DisplayCheckIn, this, &TFormCheckIn::DisplayCheckIn);
    connect(&FPager, &TPager::Changed, this, [this] { ShowOrGiveUp([this] { ShowPage(); }); });
    OnClick(complete, [this] { CompleteCheckIn(); });
    OnClick(cancel, [this] { done(mrCancel); });
}

// Defined here because destroying FRows needs the complete TPersonRow, which the header only
// declares.
TFormCheckIn::~TFormCheckIn() = default;

QLayout* TFormCheckIn::CreateRows()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(TouchGap);
    const std::array<std::pair<QString, int>, 3> columns{{{tr("Person"), 5}, {tr("Events"), 6}, {tr("Badge Info"), 2}}};
    // The shares 5, 6 and 2 divide the width: of 1300 spare pixels, Events gets about 600. The
    // increment stands in the last use of `column`, so the title and the stretch go to the same
    // column.
    for (int column = 0; const auto& [title, share] : columns) {
        grid->addWidget(TouchLabel({}, 12, true, title), 0, column);
        grid->setColumnStretch(column++, share);
    }

    for (int row = 0; row < PageSize; ++row) {
        // This reference holds only for the current pass, as the vector may move its rows when it
        // grows. The handlers therefore capture the row number. Grid row 0 holds the titles, hence
        // `row + 1`.
        const TPersonRow& buttons = FRows.emplace_back(row);
        grid->addWidget(buttons.PersonButton, row + 1, 0);
        grid->addWidget(buttons.EventButton, row + 1, 1);
        grid->addWidget(buttons.BadgeButton, row + 1, 2);
        grid->setRowStretch(row + 1, 1);
        OnClick(buttons.PersonButton, [this, row] { TickPerson(row); });
        OnClick(buttons.EventButton, [this, row] { ChooseEvents(row); });
        OnClick(buttons.BadgeButton, [this, row] { ChooseBadgeOptions(row); });
    }
    return grid;
}

// Opening and closing

void TFormCheckIn::DisplayCheckIn(int peopleCount)
{
    FWait.Hide();
    // The form is shown before anything can fail, because ShowOrGiveUp ends in done(), and that
    // does nothing for a hidden form.
    show();
    if (FTimeOut)
        FTimeOut->StartTimer();
    ShowOrGiveUp([this] { ShowHeader(); });
    // A failed header has already closed the form and ended the session, so there is nothing left
    // to page through.
    if (isVisible())
        FPager.Start(peopleCount);
}

void TFormCheckIn::ShowOrGiveUp(const std::function<void()>& show)
{
    // The rows are emptied before the message appears, so no half-filled page stands behind it. If
    // the time runs out while the message is open, the done() that follows finds the form hidden
    // and returns.
    RunAction(this, show, [this](const std::exception&) {
        for (const TPersonRow& row : FRows)
            row.Clear();
        const TCheckInNotice notice = TCheckInNotice::CheckInFailed();
        AppStyle().ShowMetroMessage(this, notice.Title, notice.Text);
        done(mrCancel);
    });
}

void TFormCheckIn::ShowHeader()
{
    const TIndividualSystem& people = FEngine.Station().People;
    // The first individual is taken for the adult, so the list must not be empty here.
    const TIndividual& adult = people.Individuals().front();
    FName->setText(adult.NameFull);
    FAddress->setText(AddressLineOfPerson(adult));
    FPortrait->SetPicture(PictureOrNothing(people.GetPicture(adult.IndID)));
}

void TFormCheckIn::ShowPage()
{
    for (int row = 0; row < PageSize; ++row) {
        if (TIndividual* person = PersonAt(row)) {
            // Asked of the engine each time a page is shown, so turning back to a page refreshes
            // the mark.
            person->CheckedIn = FEngine.CheckedIn(person->IndID).has_value();
            FRows[row].Show(*person);
        } else {
            FRows[row].Clear();
        }
    }
}

void TFormCheckIn::done(int result)
{
    // Makes a second call harmless: the session ends once and CheckInClosed goes out once per
    // showing, even when a message closes after the time has run out.
    if (!isVisible())
        return;
    if (FTimeOut)
        FTimeOut->StopTimer();
    // The dialogs go before the session does, and end with mrCancel, so their callers store
    // nothing.
    CloseWindowsAbove();

    FEngine.EndSession();
    FPager.Start(0);
    FName->clear();
    FAddress->clear();
    FPortrait->SetPicture({});
    FEventsDialog->Clear();
    FOptionsDialog->Clear();

    TTouchForm::done(result);
    // Comes last, so that whoever reacts to the signal finds the session ended and the form
    // emptied.
    emit FEngine.Station().Hub.CheckInClosed();
}

void TFormCheckIn::CloseWindowsAbove()
{
    const QList<QDialog*> dialogs = findChildren<QDialog*>();
    // Goes backwards, so that a message is closed before the dialog it belongs to. The hidden ones
    // are skipped, because the two choice dialogs exist even while nobody uses them.
    std::for_each(dialogs.rbegin(), dialogs.rend(), [](QDialog* dialog) {
        if (dialog->isVisible())
            dialog->done(mrCancel);
    });
}

// The adult's choices. The time may run out while a dialog is open: that cancels it, and the person is gone.

TIndividual* TFormCheckIn::PersonAt(int row) const
{
    const std::optional<int> index = FPager.IndexAt(row);
    return index ? FEngine.Station().People.GetIndividualRecord(*index) : nullptr;
}

void TFormCheckIn::TickPerson(int row)
{
    // The row must hold a person, as the result is not tested for null. The button has already
    // changed its tick by now, and the record follows it.
    TIndividual& person = *PersonAt(row);
    person.Checked = FRows[row].PersonButton->Checked();
    FRows[row].Show(person);
}

void TFormCheckIn::ChooseEvents(int row)
{
    FEventsDialog->Load(*PersonAt(row));
    const int answer = FEventsDialog->ShowModal();
    // The record is looked up again because ShowModal runs an event loop in which the family may
    // have left; the one passed to Load must not be used any more. mrOk stores the chosen events,
    // mrNo an empty list, and mrCancel leaves the record alone.
    if (TIndividual* person = PersonAt(row); person && answer != mrCancel) {
        person->EventIDList = answer == mrOk ? FEventsDialog->IndividualEventsIDList() : TItemDataList();
        FRows[row].Show(*person);
    }
}

void TFormCheckIn::ChooseBadgeOptions(int row)
{
    FOptionsDialog->Load(*PersonAt(row));
    const int answer = FOptionsDialog->ShowModal();
    if (TIndividual* person = PersonAt(row); person && answer != mrCancel) {
        // As with the events, but the answer that clears is mrAbort: it replaces all options with
        // default ones, the note included.
        person->Options = answer == mrOk ? FOptionsDialog->Options() : TBadgeOptions();
        FRows[row].Show(*person);
    }
}

void TFormCheckIn::CompleteCheckIn()
{
    // The second half of a double tap arrives when the family has left.
    if (!isVisible())
        return;

    // The wait window appears only for a valid selection, yet the engine is called either way and
    // its notices say what is missing. It is taken down before the notices are shown.
    std::optional<TWaitScope> waiting;
    if (FEngine.CheckInSelectionValid()) {
        waiting.emplace(FWait, TWaitOptions{.Caption = tr("Checking In"),
                                            .TextLine1 = tr("Checking In, please wait..."),
                                            .ParentForm = this,
                                            .ProgressMax = FPager.TotalItems()});
    }
    const TCheckInResult result = FEngine.DivazAr([this] { FWait.StepIt(); });
    waiting.reset();

    // A slow printer must not use up the time for reading what went wrong.
    if (FTimeOut)
        FTimeOut->StartTimer();
    // Visibility is tested anew for each notice, since the form may close while the one before is
    // being read.
    for (const TCheckInNotice& notice : result.Notices()) {
        if (isVisible())
            AppStyle().ShowMetroMessage(this, notice.Title, notice.Text);
    }
    if (result.IsFinished())
        done(mrOk);
    // Stands last because it may throw: by then the notices have been shown and a finished form is
    // closed.
    result.RethrowLostConnection();
}

} // namespace harbane::checkin

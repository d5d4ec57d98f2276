/*
 * Turns a scan meant for the speed desk into a check-in or a check-out, and keeps the one prompt
 * that a window shows. A scan loads the person, sets a busy prompt, asks the engine for an open
 * session and branches on the answer. The prompt changes in ShowPrompt() alone, so a listener to
 * its signal misses no change. A timer brings back the ready prompt, and it can fire only when
 * control is back in an event loop.
 */
#include "checkin/checkin/desks/ciSpeedDesk.h"

#include "checkin/checkin/checkout/ciCheckOut.h"
#include "common/system/VXClock.h"

#include <QLocale>
#include <QScopeGuard>

namespace harbane::checkin {
namespace {

using TKind = TSpeedPrompt::TKind;

constexpr std::chrono::seconds MessageTime{3};

QString NameOf(const TIndividual& person)
{
    return person.NameFirst + ' ' + person.NameLast;
}

QString NotCheckedInMessage(const TIndividual& person)
{
    return TSpeedDesk::tr("%1 could not be checked in. Please see a staff member.").arg(NameOf(person));
}

QString NotCheckedOutMessage(const TIndividual& person)
{
    return TSpeedDesk::tr("%1 could not be checked out. Please see a staff member.").arg(NameOf(person));
}

} // namespace

TSpeedDesk::TSpeedDesk(TCheckInSystem& engine, QObject* parent) : QObject(parent), FEngine(engine)
{
    // The pointer may be null, and FEvent then keeps its defaults.
    if (const TEventInfo* event = engine.Station().Events.GetActiveEventDataByIndex(0))
        FEvent = {.ID = event->EventID, .Description = event->Description};

    FTimerSpeedCheckIn.setSingleShot(true);
    FTimerSpeedCheckIn.setInterval(MessageTime);
    connect(&FTimerSpeedCheckIn, &QTimer::timeout, this, &TSpeedDesk::ShowReady);
    // Nobody can be connected yet, so the signal of this first prompt reaches no one. A window has
    // to read Prompt() itself once it is built.
    ShowReady();
}

void TSpeedDesk::ProcessScan(const TScanOutcome& scan)
{
    if (scan.Receiver != TActiveFormType::aftCheckInSpeed)
        return;
    if (scan.Kind == TScanKind::ScanError) {
        return ShowPrompt(TKind::Refused, tr("There was an error with the barcode or magnetic strip on the card begin "
                                             "scanned.\n\nTry scanning the card again."));
    }

    TIndividual* person = LoadPerson(scan.ReturnData);
    if (!person)
        return ShowPrompt(TKind::Refused, ScanNotFoundMessage());

    // A name left standing would pass for a success.
    QString failure = NotCheckedInMessage(*person);
    // From here on the scan must end in an answer. If the prompt is still busy on return or on a
    // throw, the guard below replaces it with a refusal.
    ShowPrompt(TKind::Busy, person->NameFull);
    const auto unlessAnswered = qScopeGuard([&] {
        if (FPrompt.Kind == TKind::Busy)
            ShowPrompt(TKind::Refused, failure);
    });

    if (const std::optional<TOpenSession> session = FEngine.CheckedIn(person->IndID)) {
        // The guard reads this text by reference, so an unanswered scan is now told that the
        // check-out failed, not the check-in.
        failure = NotCheckedOutMessage(*person);
        CheckOut(*person, *session);
    } else {
        CheckIn(*person);
    }
}

void TSpeedDesk::ReportFailure()
{
    ShowPrompt(TKind::Refused, TCheckInNotice::CheckInFailed().Text);
}

// Null means that nobody was found, which the caller answers. A throw is different: the guard here
// shows the failure prompt, because ProcessScan() has not set up its own guard yet.
TIndividual* TSpeedDesk::LoadPerson(const QString& indID)
{
    TIndividualSystem& people = FEngine.Station().People;
    auto onFailure = qScopeGuard([this] { ReportFailure(); });
    const bool found = people.AddSingleIndividual(indID, true);
    onFailure.dismiss();
    return found ? people.GetIndividualRecord(0) : nullptr;
}

void TSpeedDesk::CheckIn(TIndividual& person)
{
    // The engine takes the first, so a usual event of the person's goes before the desk's.
    person.EventIDList.append(FEvent);
    const TCheckInResult result = FEngine.SpeedCheckIn(person);
    if (result.Outcome == TCheckInOutcome::CheckedIn) {
        ShowPrompt(TKind::CheckedIn, tr("%1 checked in.").arg(NameOf(person)));
        emit Committed();
    } else if (result.Outcome == TCheckInOutcome::NobodyCheckedIn) {
        ShowPrompt(TKind::Refused, tr("%1 is already checked in.").arg(NameOf(person)));
    }
    // This comes after the prompt because it may throw. If neither outcome above applied, the
    // prompt is still busy, and the guard in ProcessScan() replaces it as the exception passes
    // through.
    result.RethrowLostConnection();
}

void TSpeedDesk::CheckOut(const TIndividual& person, const TOpenSession& session)
{
    const TStation& station = FEngine.Station();
    // The threshold counts minutes. With 15, a check-in at 9:00 bars the check-out until 9:15, and
    // at 9:15 exactly it goes through. Thus a card swiped twice in a row does not check its owner
    // out again.
    const QDateTime lockEnds = session.CheckedIn.addSecs(qint64(60) * station.Config.CheckOutTimeThreshold);
    if (station.Config.CheckOutTimeThresholdActive && Now() < lockEnds) {
        return ShowPrompt(TKind::Refused,
                          tr("%1 already checked in. Cannot checkout until %2")
                              .arg(NameOf(person), QLocale().toString(lockEnds.time(), QLocale::ShortFormat)));
    }

    // The same id goes in twice, as the person who leaves and as AuthID.
    const TCheckOutResult result =
        TCheckOut(station.Data, station.Config)
            .CheckOutIndividual({person.IndID, session.SessionID}, {.AuthID = person.IndID, .Unchecked = true});
    // An outcome other than these two leaves the busy prompt standing, for the guard in
    // ProcessScan() to turn into a refusal.
    if (result.Outcome == TCheckOutOutcome::Done) {
        ShowPrompt(TKind::CheckedOut, tr("%1 checked out.").arg(NameOf(person)));
        emit Committed();
    } else if (result.Outcome == TCheckOutOutcome::AlreadyOut) {
        ShowPrompt(TKind::Refused, tr("%1 is already checked out.").arg(NameOf(person)));
    }
}

void TSpeedDesk::ShowPrompt(TKind kind, const QString& text)
{
    FPrompt = {kind, text};
    // Starting a running timer begins its three seconds anew, so the prompt of a quick second scan
    // is not cut short by the first. The ready prompt stays until something replaces it and needs
    // no timer.
    if (kind != TKind::Ready)
        FTimerSpeedCheckIn.start();
    emit PromptChanged();
}

void TSpeedDesk::ShowReady()
{
    ShowPrompt(TKind::Ready, tr("Scan your barcode or swipe your card to begin."));
}

QString ScanNotFoundMessage()
{
    return TSpeedDesk::tr("The barcode or magnetic strip scanned was not found in the system.");
}

} // namespace harbane::checkin

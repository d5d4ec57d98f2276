/*
 * Writes a family's check-in to the database and then does what follows from it: labels, e-ticket
 * and alert mail. DivazAr() takes the people from the station's list, while SpeedCheckIn() takes
 * one person from its caller; both write inside a transaction through a TCheckInWriter, whose
 * codes and alert count become the result. The follow-up steps come after the commit and read that
 * result, so a printer or mail failure can't undo a visit. The writing and each follow-up call run
 * through Attempt(), which turns exceptions into log entries and result fields.
 */
#include "checkin/checkin/engine/ciCheckIn.h"

#include "checkin/checkin/engine/ciCheckInWriter.h"
#include "checkin/people/ciIndividualDetails.h"
#include "checkin/people/lists/ciCheckedInLists.h"
#include "common/system/VXErrorSystem.h"

namespace harbane::checkin {
namespace {

/// Runs one step of a check-in. A failure is logged and goes no further, as the person at the screen must first be
/// told where they stand; a lost connection is kept in `result` for afterwards.
void Attempt(TCheckInResult& result, const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& error) {
        LogException(error);
        // The cast gives null for an error that isn't from the database, and such an error is only
        // logged. The exception is kept as a pointer so that RethrowLostConnection() can later
        // throw it with its own type.
        const auto* failure = dynamic_cast<const EDatabaseError*>(&error);
        if (failure && failure->Kind() == TDatabaseFailure::ConnectionLost)
            result.LostConnection = std::current_exception();
    }
}

struct TArrivals
{
    std::vector<TIndividual> Arriving;
    QStringList AlreadyCheckedIn; ///< names
};

/// Divides those who are ticked on the screen by whether another station has checked them in since.
TArrivals SortOutArrivals(TVXData& data, std::span<const TIndividual> people)
{
    // These are copies. MarkCheckedIn() sets its flags on them, so the people on the screen stay
    // as they were if the transaction fails later.
    std::vector<TIndividual> ticked;
    std::ranges::copy_if(people, std::back_inserter(ticked), &TIndividual::IsCheckingIn);
    MarkCheckedIn(data, ticked);

    TArrivals arrivals;
    for (TIndividual& person : ticked) {
        if (person.CheckedIn)
            arrivals.AlreadyCheckedIn.append(person.NameFull);
        else
            arrivals.Arriving.push_back(std::move(person));
    }
    return arrivals;
}

TCheckInResult ResultOf(const TCheckInWriter& writer, const QStringList& alreadyCheckedIn)
{
    // The writer draws its codes with the first visit it writes, so an empty session ID proves
    // that no visit was written.
    const bool nobody = writer.Codes().SessionID.isEmpty();
    return {.Outcome = nobody ? TCheckInOutcome::NobodyCheckedIn : TCheckInOutcome::CheckedIn,
            .Codes = writer.Codes(),
            .AlreadyCheckedIn = alreadyCheckedIn,
            .AlertsGenerated = writer.AlertCount() > 0};
}

} // namespace

bool TCheckInSystem::CheckInSelectionValid() const
{
    // With nobody ticked this is true as well. DivazAr() then goes on, stores the cleared ticks
    // and ends with NobodyCheckedIn.
    return std::ranges::none_of(FStation.People.Individuals(), [](const TIndividual& person) {
        return person.IsCheckingIn() && !person.EventsFound();
    });
}

TCheckInResult TCheckInSystem::DivazAr(const std::function<void()>& onPersonDone)
{
    if (!CheckInSelectionValid())
        return {.Outcome = TCheckInOutcome::EventsNotSelected};

    TCheckInResult result{.Outcome = TCheckInOutcome::Failed};
    // The assignment takes place only when WriteSession() returns. If it throws, the outcome set
    // above stays Failed, and Attempt() can still add the lost connection to it.
    Attempt(result, [&] { result = WriteSession(onPersonDone); });
    // With nobody checked in there is no session ID to print from and no code to send.
    if (result.Outcome == TCheckInOutcome::CheckedIn) {
        PrintLabels(result);
        SendETicket(result);
        MailAlerts(result);
    }
    return result;
}

TCheckInResult TCheckInSystem::SpeedCheckIn(const TIndividual& person)
{
    if (!person.EventsFound())
        return {.Outcome = TCheckInOutcome::EventsNotSelected};

    TCheckInResult result{.Outcome = TCheckInOutcome::Failed};
    Attempt(result, [&] { result = WriteSpeedCheckIn(person); });
    // This needs no test of the outcome, since AlertsGenerated is false after a failure and when
    // the person was already checked in.
    MailAlerts(result);
    return result;
}

/// Other stations have been at work since the screen was filled. So who is checked in, which code is free and which
/// room has a place are all decided here, under the write lock.
TCheckInResult TCheckInSystem::WriteSession(const std::function<void()>& onPersonDone)
{
    const std::span<TIndividual> people = FStation.People.Individuals();

    // The transaction has to be open before the arrivals are sorted out, or another station could
    // check somebody in between the look and the writing.
    TWriteTransaction transaction(FStation.Data);
    const auto [arriving, alreadyCheckedIn] = SortOutArrivals(FStation.Data, people);

    TCheckInWriter writer(FStation, FDrawCode);
    // This takes everyone, as those who aren't ticked need their default cleared too. The steps
    // below take only the arrivals: with four people, three ticked and one of those checked in
    // elsewhere, four defaults are stored and two visits are written.
    writer.SaveCheckedDefaults(people);
    writer.SaveDayEvents(arriving);
    for (const TIndividual& person : arriving) {
        writer.SavePersonOptions(person);
        for (const TItemData& event : person.EventIDList)
            writer.InsertCheckInEvent(person, event.ID);
        writer.InsertCheckInRecord(person, FAuthorizedIndividual, person.Options.KioskNote);
        // The commit is still to come, so a person reported here is not yet checked in for good.
        if (onPersonDone)
            onPersonDone();
    }
    transaction.Commit();

    // The flags change only after the commit, so after a failure the same people can be tried
    // again.
    for (TIndividual& person : people)
        person.CheckedIn |= person.Checked;
    return ResultOf(writer, alreadyCheckedIn);
}

TCheckInResult TCheckInSystem::WriteSpeedCheckIn(const TIndividual& person)
{
    TWriteTransaction transaction(FStation.Data);
    TCheckInWriter writer(FStation, FDrawCode);
    // Leaving here skips the commit. The writer has no codes yet, so the outcome is
    // NobodyCheckedIn with this one name.
    if (IsPersonCheckedIn(FStation.Data, person.IndID))
        return ResultOf(writer, {person.NameFull});

    writer.InsertCheckInEvent(person, person.EventIDList.first().ID);
    writer.InsertCheckInRecord(person, person.IndID, {});
    transaction.Commit();
    return ResultOf(writer, {});
}

void TCheckInSystem::PrintLabels(TCheckInResult& result)
{
    if (!FStation.Config.UsePrinters)
        return;

    // This stays false when there is no label service, when printing throws and when the service
    // reports failure, so all three count as failed labels.
    bool printed = false;
    if (TLabelService* labels = FStation.Services.Labels)
        Attempt(result, [&] { printed = labels->PrintSessionBadges(result.Codes.SessionID, false); });
    result.LabelsFailed = !printed;
}

void TCheckInSystem::SendETicket(TCheckInResult& result)
{
    // The adult may be missing from the loaded people. The address is then empty, and no e-ticket
    // is sent.
    const TIndividual* adult = FStation.People.GetIndividualRecord(FAuthorizedIndividual);
    const QString address = adult ? FirstEmailOfPerson(*adult) : QString();
    TETicketService* tickets = FStation.Services.ETickets;
    if (tickets && FStation.ClaimTickets.UseETicket && !address.isEmpty())
        Attempt(result, [&] { tickets->SendETicket(address, result.Codes.SecurityCode, result.Codes.SessionID); });
}

void TCheckInSystem::MailAlerts(TCheckInResult& result)
{
    if (TAlertService* alerts = FStation.Services.Alerts; alerts && result.AlertsGenerated)
        Attempt(result, [&] { alerts->Execute(); });
}

} // namespace harbane::checkin

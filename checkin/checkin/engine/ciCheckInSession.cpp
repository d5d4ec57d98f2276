// The engine up to the moment at which the family is on the screen.

#include "checkin/checkin/engine/ciCheckIn.h"

#include "checkin/people/authorization/ciAuthorization.h"
#include "common/text/VXStrings.h"

namespace harbane::checkin {

// Ends any session first, both at the start and at the end of a mode, so no family or progress
// flag is carried over.
void TCheckInSystem::PrepareData(bool starting)
{
    EndSession();
    if (starting)
        FStation.ClaimTickets.LoadClaimTicketSettings(FStation.Config);

    TLabelService* labels = FStation.Services.Labels;
    // Labels are also released when a mode starts with printers turned off.
    if (labels && starting && FStation.Config.UsePrinters)
        labels->PrepareLabels();
    else if (labels)
        labels->ReleaseLabels();
}

std::optional<TFoundPerson> TCheckInSystem::GetHBIndIDFromPasscode(const QString& code, TCodeKind kind) const
{
    const QString indID = FindCodeOwner(FStation.Data, kind, code);
    if (indID.isEmpty())
        return std::nullopt;
    return TFoundPerson{indID, GetIndLastName(indID)};
}

std::optional<TFoundPerson> TCheckInSystem::GetHBIndIDFromEnvelope(const QString& number) const
{
    // A blank number must not reach the query, where it could match people whose envelope number
    // is blank.
    if (Trim(number).isEmpty())
        return std::nullopt;

    // A family may share its number, and the head is the likeliest to be authorised.
    const auto row = FStation.Data.QueryRow(
        "select ind_id, last_name from csind where env_no = :number order by relat_cd, ind_id limit 1",
        {{"number", number}});
    if (!row)
        return std::nullopt;
    return TFoundPerson{row->FieldAsString("ind_id"), row->FieldAsString("last_name")};
}

QString TCheckInSystem::GetIndLastName(const QString& indID) const
{
    return ValueAsString(
        FStation.Data.QueryValue("select last_name from csind where ind_id = :person", {{"person", indID}}));
}

std::optional<TOpenSession> TCheckInSystem::CheckedIn(const QString& indID) const
{
    const auto row = FStation.Data.QueryRow(
        "select checkinsessionid, checkedin from cicheckin where hbpersonid = :person", {{"person", indID}});
    if (!row)
        return std::nullopt;
    return TOpenSession{row->FieldAsString("checkinsessionid"), row->FieldAsDateTime("checkedin")};
}

void TCheckInSystem::PrepareCheckInScreenData(const QString& adultID)
{
    if (FStation.Config.CheckInSessionInProgress)
        return;

    // Clearing first removes whatever an earlier load left behind, including one that threw
    // halfway.
    FStation.People.Clear();
    FStation.People.LoadIndividuals(LoadAuthorizedPeople(FStation.Data, adultID), adultID);
    // The adult and the progress flag are still unset here, so the next adult can be tried at
    // once.
    if (FStation.People.IndividualCount() == 0) {
        emit FStation.Hub.NotAuthorized();
        return;
    }

    // Both are set only after loading has succeeded, which is why an exception begins no session.
    // They precede the signal because directly connected slots run during the emit and must find
    // the session in progress.
    FAuthorizedIndividual = adultID;
    FStation.Config.CheckInSessionInProgress = true;
    emit FStation.Hub.DisplayCheckIn(FStation.People.IndividualCount());
}

void TCheckInSystem::EndSession()
{
    FStation.People.Clear();
    FAuthorizedIndividual.clear();
    FStation.Config.CheckInSessionInProgress = false;
}

} // namespace harbane::checkin

#pragma once

#include "checkin/checkin/engine/ciCheckInResult.h"
#include "checkin/checkin/engine/ciStation.h"
#include "checkin/people/ciCheckInRecord.h"

#include <QDateTime>

#include <functional>
#include <optional>

namespace harbane::checkin {

/// Whom a pass code, key fob or envelope number belongs to.
struct TFoundPerson
{
    QString IndID;
    QString LastName;
};

struct TOpenSession
{
    QString SessionID;
    QDateTime CheckedIn;
};

/// The check-in engine: from an adult who has identified to the rows, labels and e-ticket of their family.
///
/// A session begins with PrepareCheckInScreenData(), which loads the people. The screen changes their ticks, events
/// and options, DivazAr() writes them, and EndSession() forgets the family, however its screen was left.
class TCheckInSystem
{
public:
    explicit TCheckInSystem(const TStation& station) : FStation(station) {}

    const TStation& Station() const { return FStation; }

    /// True when a check-in mode starts, false when it ends.
    void PrepareData(bool starting);

    // Look-ups. A blank code finds nobody, and a database error is thrown.

    std::optional<TFoundPerson> GetHBIndIDFromPasscode(const QString& code, TCodeKind kind) const;
    std::optional<TFoundPerson> GetHBIndIDFromEnvelope(const QString& number) const;
    QString GetIndLastName(const QString& indID) const;
    std::optional<TOpenSession> CheckedIn(const QString& indID) const;

    // The session

    /// Loads those whom the adult may check in and signals DisplayCheckIn, or NotAuthorized when there are none.
    /// It does nothing while another session is in progress, and begins none when it throws.
    void PrepareCheckInScreenData(const QString& adultID);
    const QString& AuthorizedIndividual() const { return FAuthorizedIndividual; }
    void EndSession();

    /// Whether everyone who is checking in has an event.
    bool CheckInSelectionValid() const;

    /// Checks in those who are ticked, all or none; then prints their labels, sends the e-ticket and has the room
    /// alerts mailed. It does not throw. `onPersonDone` is called for each person who has been written.
    TCheckInResult DivazAr(const std::function<void()>& onPersonDone = {});

    /// Checks one person in, as their own adult, to the first event of their list, under a code of their own.
    /// Nothing is remembered for the next time and nothing is printed. It does not throw.
    TCheckInResult SpeedCheckIn(const TIndividual& person);

    /// Puts another source of security codes in the place of chance. For tests.
    void SetCodeSource(TCodeSource draw) { FDrawCode = std::move(draw); }

private:
    TCheckInResult WriteSession(const std::function<void()>& onPersonDone);
    TCheckInResult WriteSpeedCheckIn(const TIndividual& person);
    void PrintLabels(TCheckInResult& result);
    void SendETicket(TCheckInResult& result);
    void MailAlerts(TCheckInResult& result);

    const TStation FStation;
    TCodeSource FDrawCode = GenerateSecurityCode;
    QString FAuthorizedIndividual;
};

} // namespace harbane::checkin

#pragma once

#include "checkin/checkin/engine/ciSessionCodes.h"
#include "checkin/checkin/engine/ciStation.h"
#include "checkin/people/lists/ciReferenceLists.h"

#include <QDateTime>

#include <span>

namespace harbane::checkin {

/// The rows of one check-in. It lives inside that check-in's transaction, and all it writes bears one time.
class TCheckInWriter
{
public:
    TCheckInWriter(const TStation& station, const TCodeSource& drawCode);

    // What is remembered for the next time

    /// The ticks, as this weekday's defaults.
    void SaveCheckedDefaults(std::span<const TIndividual> people);
    /// Those allergies, needs, items and the note that were changed since the person was loaded.
    void SavePersonOptions(const TIndividual& person);
    /// The chosen events, in place of all this weekday's defaults.
    void SaveDayEvents(std::span<const TIndividual> people);

    // The visit

    /// The person's attendance, and a place in one of the event's rooms.
    void InsertCheckInEvent(const TIndividual& person, int eventID);
    void InsertCheckInRecord(const TIndividual& person, const QString& authorizedID, const QString& note);

    /// Empty until somebody's visit has been written.
    const TSessionCodes& Codes() const { return FCodes; }
    int AlertCount() const { return FAlertCount; }

private:
    const TSessionCodes& Session();
    void InsertAttendance(const TIndividual& person, int eventID);
    void SaveAllergies(const TIndividual& person);
    void SaveAttributes(const QString& indID, TReferenceKind kind, const TItemDataList& stored,
                        const TItemDataList& chosen);
    void SaveNote(const TIndividual& person);

    const TStation& FStation;
    TVXData& FData;
    const TCodeSource& FDrawCode;
    const QDateTime FTime;
    const int FEventDay;
    TSessionCodes FCodes;
    int FAlertCount = 0;
};

} // namespace harbane::checkin

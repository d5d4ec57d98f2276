#pragma once

#include "checkin/checkin/engine/ciSessionCodes.h"

#include <QCoreApplication>
#include <QStringList>

#include <exception>

namespace harbane::checkin {

enum class TCheckInOutcome {
    CheckedIn,         ///< at least one person is; nothing that went wrong afterwards undoes that
    NobodyCheckedIn,   ///< nobody was ticked, or other stations were faster; the ticks are stored
    EventsNotSelected, ///< somebody is ticked without an event; nothing was written
    Failed             ///< nothing was written, and the same choices can be tried again
};

/// A message for the person at the screen.
struct TCheckInNotice
{
    Q_DECLARE_TR_FUNCTIONS(TCheckInNotice)

public:
    static TCheckInNotice CheckInFailed();

    QString Title;
    QString Text;

    bool operator==(const TCheckInNotice&) const = default;
};

struct [[nodiscard]] TCheckInResult
{
    Q_DECLARE_TR_FUNCTIONS(TCheckInResult)

public:
    /// Whether the screen is done with this family; if not, it keeps them and their choices.
    bool IsFinished() const;
    /// What has to be told, in this order; nothing after a plain success.
    QList<TCheckInNotice> Notices() const;
    /// Call it after the notices were shown, for the prompt about a lost connection comes last.
    void RethrowLostConnection() const;

    TCheckInOutcome Outcome = TCheckInOutcome::Failed;
    TSessionCodes Codes;          ///< empty unless somebody was checked in
    QStringList AlreadyCheckedIn; ///< the names of those whom another station checked in meanwhile
    bool AlertsGenerated = false;
    bool LabelsFailed = false;
    std::exception_ptr LostConnection;
};

} // namespace harbane::checkin

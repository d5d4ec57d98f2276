/*
 * Turns the outcome of a check-in into what the screen needs: whether to let the family go, which
 * messages to show and, last, the exception of a lost connection.
 */
#include "checkin/checkin/engine/ciCheckInResult.h"

namespace harbane::checkin {

TCheckInNotice TCheckInNotice::CheckInFailed()
{
    return {tr("Check-In Failed"), tr("Nobody was checked in. Please try again or see a staff member.")};
}

bool TCheckInResult::IsFinished() const
{
    return Outcome == TCheckInOutcome::CheckedIn || Outcome == TCheckInOutcome::NobodyCheckedIn;
}

QList<TCheckInNotice> TCheckInResult::Notices() const
{
    // Failed and EventsNotSelected return at once, as nothing was written that a further notice
    // could speak of.
    if (Outcome == TCheckInOutcome::Failed)
        return {TCheckInNotice::CheckInFailed()};
    if (Outcome == TCheckInOutcome::EventsNotSelected)
        return {
            {tr("Events Not Selected"), tr("You must choose at least 1 event per person checking in to continue.")}};

    QList<TCheckInNotice> notices;
    // Names take the place of the general notice. If both ticked people were checked in elsewhere,
    // there is one notice with two lines and no "Nobody Checked In".
    if (!AlreadyCheckedIn.isEmpty()) {
        QStringList lines;
        for (const QString& name : AlreadyCheckedIn)
            lines.append(tr("%1 is already checked in.").arg(name));
        notices.append({tr("Already Checked In"), lines.join('\n')});
    } else if (Outcome == TCheckInOutcome::NobodyCheckedIn) {
        notices.append({tr("Nobody Checked In"), tr("No one was selected for check-in.")});
    }
    if (LabelsFailed) {
        notices.append({tr("Labels Not Printed"), tr("You are checked in, but not all labels were printed. "
                                                     "Please see a staff member. Your security code is %1.")
                                                      .arg(Codes.SecurityCode)});
    }
    return notices;
}

void TCheckInResult::RethrowLostConnection() const
{
    // Rethrowing a null exception pointer is undefined behaviour, so the test is required.
    if (LostConnection)
        std::rethrow_exception(LostConnection);
}

} // namespace harbane::checkin

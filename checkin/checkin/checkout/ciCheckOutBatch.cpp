/*
 * Leads the user through a check-out: tests the selection, asks for confirmation and perhaps a
 * signature, lets TCheckOut do the work and then tells who could not go. RunCheckOut handles
 * people one at a time, each in a write of their own, so some can leave while others stay.
 * RunBulkCheckOut passes the whole list in one call that succeeds or fails as a unit. In both, a
 * lost connection is thrown on to the caller only after the user has been told.
 */
#include "checkin/checkin/checkout/ciCheckOutBatch.h"

#include "checkin/frame/ciAppConfig.h"
#include "common/data/VXData.h"
#include "common/system/VXErrorSystem.h"

namespace harbane::checkin {
namespace {

QStringList NamesOf(const QList<TOpenCheckIn>& people)
{
    QStringList names;
    for (const TOpenCheckIn& person : people)
        names += person.Name;
    return names;
}

} // namespace

TCheckOutList TCheckOutBatch::RunCheckOut(const QList<TOpenCheckIn>& tagged,
                                          const std::optional<TAuthorizedAdult>& adult)
{
    if (tagged.isEmpty())
        return {};
    const TOpenCheckIn& first = tagged.first();

    bool signatureNeeded = false;
    try {
        if (!MayProceed(tagged, adult))
            return {};
        // MayProceed has made sure by now that all of them share one session, so the first
        // person's stands for all.
        signatureNeeded = FCheckOut.SignatureNeeded(first.Key.SessionID);
    } catch (const EDatabaseError& error) {
        // Nobody has been checked out at this point, so everyone tagged is named.
        TellFailed(NamesOf(tagged));
        if (error.Kind() == TDatabaseFailure::ConnectionLost)
            throw;
        // This error ends here, so it is logged; a lost connection is left to the caller.
        LogException(error);
        return {};
    }

    const QString instruction = tagged.size() > 1
                                    ? CountInstruction(tagged.size())
                                    : tr("Checking Out: %1\nChecked In by: %2\nTime: %3")
                                          .arg(first.Name, first.CheckedInBy, CheckOutTimeText(first.CheckInTime));
    // The adult can be dereferenced because MayProceed returns false without one.
    return Confirm(instruction) ? CheckOutEach(tagged, *adult, signatureNeeded) : TCheckOutList();
}

bool TCheckOutBatch::MayProceed(const QList<TOpenCheckIn>& tagged, const std::optional<TAuthorizedAdult>& adult)
{
    const QString sessionID = tagged.first().Key.SessionID;
    if (std::ranges::any_of(tagged, [&](const TOpenCheckIn& person) { return person.Key.SessionID != sessionID; })) {
        FPrompts.Tell(tr("Check-Out"), tr("You can use the Bulk Check Out feature of Harbane® Check-In to checkout "
                                          "people with different security codes at the same time."));
        return false;
    }
    if (!adult) {
        FPrompts.Tell(tr("Choose Guardian"),
                      tr("You must choose an authorized guardian to check out the selected individuals."));
        return false;
    }

    // The adult was picked from the list of one person, which says nothing about the others.
    QStringList refused;
    // Goes through everybody before saying anything, so that a single message names all who are
    // refused.
    for (const TOpenCheckIn& person : tagged) {
        if (!FCheckOut.MayCollect(adult->IndID, person.Key.IndID))
            refused += person.Name;
    }
    TellNotAuthorized(*adult, refused);
    return refused.isEmpty();
}

// Sorts people by outcome and holds the messages back until the loop is over. Of four people who
// end as Done, AlreadyOut, NotAuthorized and Failed, the first two are returned and the last two
// are named as still checked in.
TCheckOutList TCheckOutBatch::CheckOutEach(const QList<TOpenCheckIn>& tagged, const TAuthorizedAdult& adult,
                                           bool signatureNeeded)
{
    TPickUp pickUp{.AuthID = adult.IndID};
    TCheckOutList gone;
    QStringList refused;
    QStringList failed;
    QStringList alreadyOut;
    // Kept instead of thrown at once, so that the people after the failure are still gone through
    // and named.
    std::exception_ptr lostConnection;

    for (const TOpenCheckIn& person : tagged) {
        // A logout closes the pad as if it had been cancelled.
        if (FConfig.LoginState != TLoginState::lsLoggedIn)
            return gone;
        // One signature serves for everybody after it, as pickUp keeps it. If the adult does not
        // sign, this person is passed over without a message and the next one brings the question
        // up again.
        if (signatureNeeded && pickUp.Signature.isEmpty()) {
            pickUp.Signature = FPrompts.CaptureSignature(adult.Name).value_or(QByteArray());
            if (pickUp.Signature.isEmpty())
                continue;
        }

        // Starts out as Failed. Once the connection is lost no further call is made, and each
        // remaining person is counted as failed.
        TCheckOutResult result;
        try {
            if (!lostConnection)
                result = FCheckOut.CheckOutIndividual(person.Key, pickUp);
        } catch (const EDatabaseError&) {
            lostConnection = std::current_exception();
        }

        switch (result.Outcome) {
        case TCheckOutOutcome::AlreadyOut:
            alreadyOut += tr("%1 was already checked out at %2 on %3.")
                              .arg(person.Name, CheckOutTimeText(result.CheckedOut), result.Station);
            // Somebody whom another station checked out is no longer checked in either, so the
            // caller gets that key too.
            [[fallthrough]];
        case TCheckOutOutcome::Done:
            gone += person.Key;
            break;
        case TCheckOutOutcome::NotAuthorized:
            refused += person.Name;
            break;
        case TCheckOutOutcome::Failed:
            failed += person.Name;
            break;
        }
    }

    // MayProceed has already tested these people, so a refusal here means that an authorisation
    // was withdrawn in the meantime.
    TellNotAuthorized(adult, refused);
    if (!alreadyOut.isEmpty())
        FPrompts.Tell(tr("Already Checked Out"), alreadyOut.join('\n'));
    TellFailed(failed);
    if (lostConnection)
        std::rethrow_exception(lostConnection);
    return gone;
}

bool TCheckOutBatch::RunBulkCheckOut(const TCheckOutList& tagged)
{
    // An empty selection ends here without a question.
    if (tagged.isEmpty() || !Confirm(CountInstruction(tagged.size())))
        return false;

    // The bulk check-out works with keys and returns only a number, so there are no names to give.
    const QStringList everybody{tr("the selected individuals")};
    std::optional<int> alreadyOut;
    try {
        alreadyOut = FCheckOut.CheckOutIndividualPlain(tagged);
    } catch (const EDatabaseError&) {
        TellFailed(everybody);
        throw;
    }

    if (!alreadyOut)
        TellFailed(everybody);
    else if (*alreadyOut > 0)
        FPrompts.Tell(tr("Already Checked Out"),
                      tr("%1 of the selected individuals had already been checked out.").arg(*alreadyOut));
    // Also true when all of them had been out before: the call itself succeeded.
    return alreadyOut.has_value();
}

bool TCheckOutBatch::Confirm(const QString& instruction)
{
    return FPrompts.Confirm(tr("Confirm Check Out"), instruction,
                            tr("Confirm the identity of the people checking out before completing the check out."));
}

QString TCheckOutBatch::CountInstruction(qsizetype count)
{
    // One arg() fills both places of %1, so the number appears twice.
    return tr("Checking Out: %1 Individuals\n\nAre you sure you want to check out the %1 selected individuals?")
        .arg(count);
}

void TCheckOutBatch::TellNotAuthorized(const TAuthorizedAdult& adult, const QStringList& names)
{
    // Callers pass their list without looking; an empty one shows no message.
    if (!names.isEmpty())
        FPrompts.Tell(tr("Not Authorized"),
                      tr("%1 is not authorized to check out: %2. Untag them or choose another guardian.")
                          .arg(adult.Name, names.join(", ")));
}

void TCheckOutBatch::TellFailed(const QStringList& names)
{
    if (!names.isEmpty())
        FPrompts.Tell(
            tr("Check Out Failed"),
            tr("The check out could not be saved for: %1. Search again and repeat it.").arg(names.join(", ")));
}

} // namespace harbane::checkin

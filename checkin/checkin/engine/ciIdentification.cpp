/*
 * Turns a pass code, an envelope number or a finger into a person's id. A look-up by code or
 * number does not identify anyone yet: AfterLookUp() keeps the person in FPending and names the
 * step that must follow. CheckLastNameLetters() or VerifyFinger() then takes the person out of
 * FPending, so a failed try has to start with a new look-up. IdentifyByFinger() needs no pending
 * person and drops one that is left over.
 */
#include "checkin/checkin/engine/ciIdentification.h"

#include "common/text/VXStrings.h"

#include <utility>

namespace harbane::checkin {
namespace {

constexpr int LettersAsked = 3;

} // namespace

TIdentifyResult TKioskIdentification::EnterPassCode(const QString& code)
{
    Forget();
    return AfterLookUp(FEngine.GetHBIndIDFromPasscode(code, TCodeKind::PassCode));
}

TIdentifyResult TKioskIdentification::EnterEnvelopeNumber(const QString& number)
{
    Forget();
    return AfterLookUp(FEngine.GetHBIndIDFromEnvelope(number));
}

TIdentifyResult TKioskIdentification::AfterLookUp(const std::optional<TFoundPerson>& person)
{
    if (!person)
        return {TIdentifyStep::NotFound};

    // Comes before the name is looked at, so a person without a last name can still go on by
    // finger. Letters stays empty, which keeps AwaitsLetters() false.
    if (FEngine.Station().Config.CHECKINTYPE_VERIFY_WITH_FINGERPRINT) {
        FPending = {person->IndID};
        return {TIdentifyStep::AskFinger};
    }

    // A shorter name is asked for in full: "Ng" is answered with two letters.
    const QString letters = Trim(person->LastName).left(LettersAsked);
    if (letters.isEmpty())
        return {TIdentifyStep::Incomplete};
    FPending = {person->IndID, letters};
    return {TIdentifyStep::AskLetters};
}

TIdentifyResult TKioskIdentification::CheckLastNameLetters(const QString& input)
{
    // Returns before FPending is emptied, so typing can go on. With "Smi" pending, "Sm" waits and
    // the third character uses up the try.
    if (AwaitsLetters() && input.size() < FPending->Letters.size())
        return {TIdentifyStep::AskLetters};

    const auto pending = std::exchange(FPending, std::nullopt);
    // Empty letters mean that a finger was asked for, and typing cannot replace it. Both sides are
    // trimmed because the letters can end in a space: "De Boer" gives "De ".
    if (!pending || pending->Letters.isEmpty() || !SameText(Trim(input), Trim(pending->Letters)))
        return {TIdentifyStep::WrongLetters};
    return {TIdentifyStep::Identified, pending->IndID};
}

TIdentifyResult TKioskIdentification::VerifyFinger()
{
    const auto pending = std::exchange(FPending, std::nullopt);
    TFingerprintService* reader = FEngine.Station().Services.Fingerprints;
    if (!pending || !reader || !reader->ciStartFingerprintVerification(pending->IndID))
        return {TIdentifyStep::WrongFinger};
    return {TIdentifyStep::Identified, pending->IndID};
}

TIdentifyResult TKioskIdentification::IdentifyByFinger()
{
    Forget();
    TFingerprintService* reader = FEngine.Station().Services.Fingerprints;
    if (const auto indID = reader ? reader->ciCaptureCheckFingerprint() : std::nullopt)
        return {TIdentifyStep::Identified, *indID};
    return {TIdentifyStep::NotFound};
}

QString UnauthorizedMessage(const TAppConfiguration& config)
{
    const QStringList parts{config.UnAuthMsgTitle, config.UnAuthMsgBody, config.UnAuthMsgExtra};
    const QString message = Trim(parts.join("\n\n"));
    return message.isEmpty() ? QObject::tr("You are not authorized to check anyone in. Please see a staff member.")
                             : message;
}

std::chrono::seconds KioskTimeOutInterval(const TAppConfiguration& config)
{
    constexpr std::chrono::seconds step{10};
    const int index = config.KIOSK_TIME_OUT_DURATION_INDEX;
    // Index 0 gives 10 seconds and index 5 gives 60; an index outside that range counts as 0.
    return index >= 0 && index <= 5 ? step * (index + 1) : step;
}

} // namespace harbane::checkin

#pragma once

#include "checkin/checkin/engine/ciCheckIn.h"

#include <chrono>
#include <optional>

namespace harbane::checkin {

/// Where an adult stands who is identifying at the kiosk.
enum class TIdentifyStep {
    NotFound,   ///< the code, or the finger, is nobody's
    Incomplete, ///< the person has no last name to ask for
    AskLetters, ///< pass every change of the input to CheckLastNameLetters()
    AskFinger,  ///< call VerifyFinger()
    WrongLetters,
    WrongFinger,
    Identified
};

struct [[nodiscard]] TIdentifyResult
{
    TIdentifyStep Step = TIdentifyStep::NotFound;
    QString IndID; ///< empty until the adult is Identified
};

/// Makes sure of who is at the kiosk. A pass code or envelope number can be overheard, so it must be followed by the
/// first letters of the last name, or by a finger where the station asks for one.
///
/// There is one try for each look-up: whatever its end, the person is forgotten and the next try starts with the code.
class TKioskIdentification
{
public:
    explicit TKioskIdentification(const TCheckInSystem& engine) : FEngine(engine) {}

    TIdentifyResult EnterPassCode(const QString& code);
    TIdentifyResult EnterEnvelopeNumber(const QString& number);

    bool AwaitsLetters() const { return FPending && !FPending->Letters.isEmpty(); }
    /// Stays at AskLetters until enough are typed: three, or all those of a shorter name.
    TIdentifyResult CheckLastNameLetters(const QString& input);
    TIdentifyResult VerifyFinger();

    /// A finger needs no code before it.
    TIdentifyResult IdentifyByFinger();

    /// For "Cancel", "Clear" and every return to the start.
    void Forget() { FPending.reset(); }

private:
    struct TPending
    {
        QString IndID;
        QString Letters; ///< empty when only a finger will do
    };

    TIdentifyResult AfterLookUp(const std::optional<TFoundPerson>& person);

    const TCheckInSystem& FEngine;
    std::optional<TPending> FPending;
};

/// What an adult is told who may check nobody in.
QString UnauthorizedMessage(const TAppConfiguration& config);

/// How long the check-in screen waits for a touch before it starts to count down.
std::chrono::seconds KioskTimeOutInterval(const TAppConfiguration& config);

} // namespace harbane::checkin

/*
 * Leads an adult from choosing a method to an identified person. Typed text, letters and scans go
 * to FIdentification or are judged here; Proceed turns each resulting step into a prompt, a finger
 * check or OpenFamily, which passes the id to the engine. The chosen method is kept in the
 * station's configuration, while FPrompt says what is being asked and whether typing is accepted.
 * Notices and errors start a timer that leads back through StartOver.
 */
#include "checkin/checkin/kiosk/ciKioskEntry.h"

#include "checkin/checkin/engine/ciCheckIn.h"

namespace harbane::checkin {
namespace {

using enum TSelfCheckInType;
using TKind = TKioskPrompt::TKind;

constexpr std::chrono::seconds MessageTime{2};

} // namespace

QList<TSelfCheckInType> EnabledCheckInMethods(const TAppConfiguration& config)
{
    QList<TSelfCheckInType> methods;
    if (config.CHECKINTYPE_BARCODE)
        methods.append(CHECKINTYPE_BARCODE);
    if (config.CHECKINTYPE_PASSCODE)
        methods.append(CHECKINTYPE_PASSCODE);
    if (config.CHECKINTYPE_ENVELOPE)
        methods.append(CHECKINTYPE_ENVELOPE);
    if (config.CHECKINTYPE_FINGERPRINT)
        methods.append(CHECKINTYPE_FINGERPRINT);
    return methods;
}

bool SelfCheckInMethodsSet(const TAppConfiguration& config)
{
    return config.CHECKINTYPE_ALLOW_SELF_CHECKIN && !EnabledCheckInMethods(config).isEmpty();
}

TKioskEntry::TKioskEntry(TCheckInSystem& engine, QObject* parent)
    : QObject(parent), FEngine(engine), FConfig(engine.Station().Config), FIdentification(engine)
{
    FTimerEntryError.setSingleShot(true);
    FTimerEntryError.setInterval(MessageTime);
    connect(&FTimerEntryError, &QTimer::timeout, this, &TKioskEntry::StartOver);

    const TMessageHub* hub = &engine.Station().Hub;
    connect(hub, &TMessageHub::NotAuthorized, this,
            [this] { ShowPrompt(TKind::Notice, UnauthorizedMessage(FConfig)); });
    // A closed check-in returns the kiosk to the choice of methods, ready for the next person.
    connect(hub, &TMessageHub::CheckInClosed, this, [this] { SetCheckInMethod(CHECKINTYPE_NOT_SELECTED); });
}

bool TKioskEntry::IsTyped() const
{
    return Method() == CHECKINTYPE_PASSCODE || Method() == CHECKINTYPE_ENVELOPE;
}

void TKioskEntry::SetCheckInMethod(TSelfCheckInType method)
{
    // Must come before ResetEntry, which picks its prompt by Method(), and that reads this same
    // field.
    FConfig.SelfCheckInType = method;
    ResetEntry();
    // ResetEntry has already announced the prompt for a finger, so listeners know of it before the
    // wait begins.
    if (method == CHECKINTYPE_FINGERPRINT)
        Proceed(FIdentification.IdentifyByFinger());
}

// The half-finished identification is forgotten first, so the new prompt never continues an old
// one. With no method chosen the prompt is a Scan with empty text.
void TKioskEntry::ResetEntry()
{
    FIdentification.Forget();
    if (IsTyped())
        ShowPrompt(TKind::Type, tr("Enter your %1 to begin checking in.").arg(MethodName()));
    else if (Method() == CHECKINTYPE_BARCODE)
        ShowPrompt(TKind::Scan, tr("Scan Barcode to Continue."));
    else
        ShowPrompt(TKind::Scan, Method() == CHECKINTYPE_FINGERPRINT ? tr("Scan Finger to Continue.") : QString());
}

void TKioskEntry::ProcessEntry(const QString& input)
{
    // During a notice or an error the kind is not Type, so what is entered in those two seconds is
    // ignored.
    if (FPrompt.Kind != TKind::Type || input.isEmpty())
        return;
    Proceed(Method() == CHECKINTYPE_PASSCODE ? FIdentification.EnterPassCode(input)
                                             : FIdentification.EnterEnvelopeNumber(input));
}

void TKioskEntry::CheckLastNameLetters(const QString& input)
{
    if (!FIdentification.AwaitsLetters())
        return;
    // AskLetters here means that the input does not decide yet. Passing it on would show the
    // prompt again and emit Changed, by which the letters typed so far are spent.
    if (const auto result = FIdentification.CheckLastNameLetters(input); result.Step != TIdentifyStep::AskLetters)
        Proceed(result);
}

void TKioskEntry::ProcessScan(const TScanOutcome& scan)
{
    // Scans meant for another form, or made while another method is chosen, are ignored.
    if (scan.Receiver != TActiveFormType::aftKiosk || Method() != CHECKINTYPE_BARCODE)
        return;
    if (scan.Kind == TScanKind::PersonNotFound || scan.Kind == TScanKind::ScanError)
        ShowNotFound();
    else
        OpenFamily(scan.ReturnData);
}

void TKioskEntry::ReportFailure()
{
    FIdentification.Forget();
    const TCheckInNotice notice = TCheckInNotice::CheckInFailed();
    ShowPrompt(TKind::Error, notice.Title + "\n\n" + notice.Text);
}

// Calls itself after VerifyFinger, so the outcome of the finger check is handled by the same
// cases.
void TKioskEntry::Proceed(const TIdentifyResult& result)
{
    switch (result.Step) {
    case TIdentifyStep::Identified:
        return OpenFamily(result.IndID);
    case TIdentifyStep::AskLetters:
        return ShowPrompt(TKind::Type, tr("Enter the first 3 letters of your last name for verification."));
    case TIdentifyStep::AskFinger:
        ShowPrompt(TKind::Scan, tr("Scan Finger to Continue."));
        return Proceed(FIdentification.VerifyFinger());
    case TIdentifyStep::NotFound:
        // With a pass code or envelope number the message names what was entered; with the finger
        // method it falls through to the text for a wrong finger.
        if (Method() != CHECKINTYPE_FINGERPRINT)
            return ShowNotFound();
        [[fallthrough]];
    case TIdentifyStep::WrongFinger:
        return ShowPrompt(TKind::Error, tr("The fingerprint scanned was not found in the database."));
    case TIdentifyStep::WrongLetters:
        return ShowPrompt(TKind::Error, tr("The verification text entered does not match the associated person."));
    case TIdentifyStep::Incomplete:
        return ShowPrompt(TKind::Error,
                          tr("The verification information is incomplete. You cannot use the self check-in system."));
    }
}

void TKioskEntry::OpenFamily(const QString& adultID)
{
    // A timer still running from an earlier error would otherwise call StartOver while the family
    // is being opened.
    FTimerEntryError.stop();
    FEngine.PrepareCheckInScreenData(adultID);
}

void TKioskEntry::ShowPrompt(TKind kind, const QString& text)
{
    FPrompt = {kind, text};
    // Starting a running timer begins its time anew, so a second error is shown for the full two
    // seconds. Any other prompt stops it, or a stale timeout would wipe that prompt.
    if (kind == TKind::Notice || kind == TKind::Error)
        FTimerEntryError.start();
    else
        FTimerEntryError.stop();
    emit Changed();
}

void TKioskEntry::ShowNotFound()
{
    ShowPrompt(TKind::Error, tr("The %1 entered was not found in the database.\n\nReenter your %1").arg(MethodName()));
}

// Pass code and envelope number are asked for again. Barcode and finger go back to the choice;
// selecting the finger method again would at once wait for another finger.
void TKioskEntry::StartOver()
{
    SetCheckInMethod(IsTyped() ? Method() : CHECKINTYPE_NOT_SELECTED);
}

QString TKioskEntry::MethodName() const
{
    if (Method() == CHECKINTYPE_PASSCODE)
        return tr("Pass code");
    return Method() == CHECKINTYPE_ENVELOPE ? tr("Envelope #") : tr("Barcode");
}

} // namespace harbane::checkin

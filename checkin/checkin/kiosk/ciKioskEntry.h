#pragma once

#include "checkin/checkin/engine/ciIdentification.h"
#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/ciScanOutcome.h"

#include <QObject>
#include <QTimer>

namespace harbane::checkin {

/// The ways to identify that the station offers, in the order of their buttons.
QList<TSelfCheckInType> EnabledCheckInMethods(const TAppConfiguration& config);
/// Whether self check-in is allowed, and in at least one way.
bool SelfCheckInMethodsSet(const TAppConfiguration& config);

/// What the kiosk says to the adult in front of it.
struct TKioskPrompt
{
    enum class TKind {
        Type,   ///< asks for a code or for letters
        Scan,   ///< asks for a barcode or a finger
        Notice, ///< this and an error stay for two seconds, in which nothing can be typed
        Error
    };

    TKind Kind = TKind::Scan;
    QString Text;
};

/// The kiosk's start screen without its window: from the choice of a method to the adult's id, which it hands to the
/// engine. Whatever goes wrong is a prompt, after which the adult starts again.
///
/// A database error is thrown; the window answers it with ReportFailure().
class TKioskEntry : public QObject
{
    Q_OBJECT

public:
    explicit TKioskEntry(TCheckInSystem& engine, QObject* parent = nullptr);

    TSelfCheckInType Method() const { return FConfig.SelfCheckInType; }
    /// Whether the method is one for the keyboard.
    bool IsTyped() const;
    const TKioskPrompt& Prompt() const { return FPrompt; }

    /// CHECKINTYPE_NOT_SELECTED goes back to the choice. The fingerprint method waits here for a finger.
    void SetCheckInMethod(TSelfCheckInType method);
    /// Looks a pass code or envelope number up.
    void ProcessEntry(const QString& input);
    /// For every change of the input: the letters of the last name need no Enter.
    void CheckLastNameLetters(const QString& input);
    void ProcessScan(const TScanOutcome& scan);
    /// Forgets whoever was half identified, and starts the method again.
    void ResetEntry();
    void ReportFailure();

signals:
    /// There is another prompt or method, and what was typed is spent.
    void Changed();

private:
    void Proceed(const TIdentifyResult& result);
    void OpenFamily(const QString& adultID);
    void ShowPrompt(TKioskPrompt::TKind kind, const QString& text);
    void ShowNotFound();
    void StartOver();
    QString MethodName() const;

    TCheckInSystem& FEngine;
    TAppConfiguration& FConfig;
    TKioskIdentification FIdentification;
    TKioskPrompt FPrompt;
    QTimer FTimerEntryError{this};
};

} // namespace harbane::checkin

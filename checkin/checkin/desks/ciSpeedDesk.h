#pragma once

#include "checkin/checkin/engine/ciCheckIn.h"
#include "checkin/frame/ciScanOutcome.h"

#include <QObject>
#include <QTimer>

namespace harbane::checkin {

struct TSpeedPrompt
{
    enum class TKind {
        Ready,
        Busy, ///< the name of the person whose scan is being written
        CheckedIn,
        CheckedOut,
        Refused
    };

    TKind Kind = TKind::Ready;
    QString Text;
};

/// The speed desk without its window: a scan checks in a person who is out, and checks out one who is in.
///
/// A scan is done with when ProcessScan() returns, and no events are handled meanwhile, so the keys of the next one
/// wait their turn. What is thrown has been answered with a prompt already.
class TSpeedDesk : public QObject
{
    Q_OBJECT

public:
    /// Serves the first of the station's events.
    explicit TSpeedDesk(TCheckInSystem& engine, QObject* parent = nullptr);

    const QString& EventName() const { return FEvent.Description; }
    const TSpeedPrompt& Prompt() const { return FPrompt; }

    void ProcessScan(const TScanOutcome& scan);
    /// For a scan whose person could not even be looked up.
    void ReportFailure();

signals:
    void PromptChanged();
    /// A check-in or check-out has been committed.
    void Committed();

private:
    TIndividual* LoadPerson(const QString& indID);
    void CheckIn(TIndividual& person);
    void CheckOut(const TIndividual& person, const TOpenSession& session);
    void ShowPrompt(TSpeedPrompt::TKind kind, const QString& text);
    void ShowReady();

    TCheckInSystem& FEngine;
    TItemData FEvent;
    TSpeedPrompt FPrompt;
    QTimer FTimerSpeedCheckIn{this};
};

/// What either desk says to a scan that is nobody's.
QString ScanNotFoundMessage();

} // namespace harbane::checkin

#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

namespace harbane::checkin {

/// Ends a check-in that was walked away from: after a time without a touch it counts ten seconds down, and gives up.
class TKioskTimeOutSystem : public QObject
{
    Q_OBJECT

public:
    explicit TKioskTimeOutSystem(std::chrono::milliseconds kioskTimerInterval, QObject* parent = nullptr);

    /// Begins a whole interval, also in the middle of the countdown.
    void StartTimer();
    void StopTimer();
    /// Somebody is at the screen. Once the countdown runs, only an answer to it counts.
    void Touched();

signals:
    void CountingDown(int secondsLeft);
    /// The countdown is over, whichever way.
    void CountdownEnded();
    void TimedOut();

private:
    void StartCountdown();
    void Tick();

    QTimer FKioskTimer{this};
    QTimer FCountdownTimer{this};
    int FTimeOutValue = 0;
};

} // namespace harbane::checkin

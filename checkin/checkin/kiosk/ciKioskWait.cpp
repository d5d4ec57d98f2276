/*
 * Runs two timers in turn: a single shot waits out the interval without a touch, then a one-second
 * timer counts down to TimedOut().
 */
#include "checkin/checkin/kiosk/ciKioskWait.h"

namespace harbane::checkin {
namespace {

constexpr int CountdownSeconds = 10;

} // namespace

TKioskTimeOutSystem::TKioskTimeOutSystem(std::chrono::milliseconds kioskTimerInterval, QObject* parent)
    : QObject(parent)
{
    FKioskTimer.setSingleShot(true);
    FKioskTimer.setInterval(kioskTimerInterval);
    FCountdownTimer.setInterval(std::chrono::seconds(1));
    connect(&FKioskTimer, &QTimer::timeout, this, &TKioskTimeOutSystem::StartCountdown);
    connect(&FCountdownTimer, &QTimer::timeout, this, &TKioskTimeOutSystem::Tick);
}

void TKioskTimeOutSystem::StartTimer()
{
    StopTimer();
    FKioskTimer.start();
}

void TKioskTimeOutSystem::StopTimer()
{
    FKioskTimer.stop();
    if (FCountdownTimer.isActive()) {
        FCountdownTimer.stop();
        emit CountdownEnded();
    }
}

void TKioskTimeOutSystem::Touched()
{
    // The single shot is no longer active once the countdown runs, so a touch cannot restart it
    // then.
    if (FKioskTimer.isActive())
        FKioskTimer.start();
}

void TKioskTimeOutSystem::StartCountdown()
{
    FTimeOutValue = CountdownSeconds;
    FCountdownTimer.start();
    emit CountingDown(FTimeOutValue);
}

void TKioskTimeOutSystem::Tick()
{
    if (--FTimeOutValue > 0)
        return emit CountingDown(FTimeOutValue);
    // Comes first so that CountdownEnded() goes out before TimedOut(), whose handler may then call
    // StartTimer() without having it stopped again.
    StopTimer();
    emit TimedOut();
}

} // namespace harbane::checkin

#pragma once

#include "checkin/checkin/kiosk/ciKioskImages.h"
#include "checkin/checkin/kiosk/ui/ciCheckInModes.h"
#include "checkin/frame/security/ciRights.h"
#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXWait.h"
#include "tests/checkin/fixture/TestStation.h"
#include "tests/support/ui/TestWindows.h"

namespace harbane::test {

using TWindowStep = std::function<void(QWidget& window)>;

/// The lobby station with its windows, set up for every way of self check-in. The unlock password is 2468.
class TKioskTest : public TCheckInTest
{
protected:
    TKioskTest();
    ~TKioskTest() override;

    /// Starts the kiosk for the first page of today's events, with the background that is offered.
    void StartKiosk();
    /// Chooses the barcode method and scans the person's name tag.
    void Scan(const QString& indID);
    /// Clicks a control of the top window, and takes a step at each of the windows that this opens.
    static void Tap(const QString& control, const QList<TWindowStep>& steps = {});
    /// Ticks the person in that row of the check-in screen, and gives them the first event.
    static void TickForNursery(int row);

    /// The window that takes the user's input.
    static QWidget& Top();
    static QString Shown() { return TextOf(Top()); }
    static bool FamilyIsShown() { return Top().windowTitle() == "Check In Kiosk"; }
    QWidget& CheckInScreen() const;

    checkin::TRights Rights = checkin::TRights::From(checkin::TRightsStrings(true));
    checkin::TKioskImageSystem Backgrounds{Lobby.Data};
    TWaitSystem Wait;
    int OptionReviews = 0;
    int LostConnections = 0;
    QWidget MainWindow;
    checkin::TCheckInModes Modes{
        {Lobby.Engine, Lobby.Scanner, Lobby.Lists, Backgrounds, Rights, Wait, [this] { ++OptionReviews; }}, MainWindow};
};

/// Runs an action that waits at modal windows, and takes a step at each.
void Drive(const std::function<void()>& action, const QList<TWindowStep>& steps);
TWindowStep Clicks(const QStringList& controls);
TWindowStep Reads(const QString& text, const QString& button = "OK");

/// Lets the first of the object's own running timers run out at once, and returns the time that was skipped.
std::chrono::milliseconds SkipTimer(const QObject& owner);

} // namespace harbane::test

/*
 * Runs the kiosk for the tests by clicking through its modal windows. Drive queues one step for
 * each expected window and then starts the action; Clicks and Reads build such steps, and Tap
 * combines both for a control of the top window. The constructor sets up the station, but the
 * helpers act on the active modal window, so a test has to open one first, usually with
 * StartKiosk.
 */
#include "tests/checkin/kiosk/KioskFixture.h"

#include "checkin/checkin/kiosk/ui/frmCheckIn.h"

namespace harbane::test {

TKioskTest::TKioskTest()
{
    checkin::TAppConfiguration& config = Lobby.Config;
    config.KioskPass = "2468";
    config.CHECKINTYPE_ALLOW_SELF_CHECKIN = true;
    config.CHECKINTYPE_BARCODE = config.CHECKINTYPE_PASSCODE = true;
    config.CHECKINTYPE_ENVELOPE = config.CHECKINTYPE_FINGERPRINT = true;
    config.ActiveFormType = checkin::TActiveFormType::aftCheckOut;

    TActionGuard::Instance().DatabaseErrorHandler = [this](const EDatabaseError&) {
        ++LostConnections;
        emit Lobby.Hub.Logout();
    };
}

TKioskTest::~TKioskTest()
{
    // The guard is a shared instance and its handler captures this fixture, so the handler must be
    // gone before Lobby and the counter are destroyed.
    TActionGuard::Instance().DatabaseErrorHandler = nullptr;
}

void TKioskTest::StartKiosk()
{
    Drive([this] { Modes.StartSelfCheckIn(); }, {Clicks({"btnTagAll", "btnOK"}), Clicks({"Continue"})});
}

void TKioskTest::Scan(const QString& indID)
{
    Tap("Check in with Barcode");
    TypeKeys(Top(), "*I" + indID);
}

void TKioskTest::Tap(const QString& control, const QList<TWindowStep>& steps)
{
    Drive([&] { Clicks({control})(Top()); }, steps);
}

void TKioskTest::TickForNursery(int row)
{
    Tap(QString("PersonButton%1").arg(row));
    Tap(QString("EventButton%1").arg(row), {Clicks({"EventButton1", "btnOK"})});
}

QWidget& TKioskTest::Top()
{
    if (QWidget* window = QApplication::activeModalWidget())
        return *window;
    throw EError("No window is open.");
}

QWidget& TKioskTest::CheckInScreen() const
{
    return Find<checkin::TFormCheckIn>(MainWindow, {});
}

void Drive(const std::function<void()>& action, const QList<TWindowStep>& steps)
{
    TUser user;
    // Steps are queued before the action because a click that opens a modal window may not return
    // until that window has closed.
    for (const TWindowStep& step : steps)
        user.AtNextWindow(step);
    action();
}

TWindowStep Clicks(const QStringList& controls)
{
    return [=](QWidget& window) {
        for (const QString& name : controls) {
            // The dialogs that wait behind a screen use some of the same names.
            const QList<QWidget*> named = window.findChildren<QWidget*>(name);
            // The search also finds children of nested dialogs, so the match is the widget whose
            // own top-level window is this one.
            const auto own = std::ranges::find(named, &window, &QWidget::window);
            own != named.end() ? Click(**own) : Click(window, name);
        }
    };
}

TWindowStep Reads(const QString& text, const QString& button)
{
    return [=](QWidget& window) {
        EXPECT_THAT(TextOf(window), HasText(text));
        Click(window, button);
    };
}

std::chrono::milliseconds SkipTimer(const QObject& owner)
{
    QList<QTimer*> timers = owner.findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
    timers.removeIf([](const QTimer* timer) { return !timer->isActive(); });
    if (timers.isEmpty())
        throw EError("No timer is running.");

    QTimer* first = std::ranges::min(timers, {}, &QTimer::interval);
    // The full interval, not the time remaining. It is read before the event is sent, as the
    // timeout may delete the timer.
    const std::chrono::milliseconds skipped = first->intervalAsDuration();
    QTimerEvent due(first->timerId());
    QCoreApplication::sendEvent(first, &due);
    return skipped;
}

} // namespace harbane::test

/*
 * Drives the self check-in kiosk through its windows with a scripted user, and measures its start,
 * the recognition of a family, the first label and the growth of memory. TKiosk owns the print
 * server, the database and the application's objects. A figure calls Start first, then Identify,
 * and then Cancel or Complete, after which the next Identify expects the start screen on top
 * again. For the start and the recognition a painted window ends the timed step, so UntilPainted
 * watches the application's paint events.
 */
#include "bench/support/Figure.h"
#include "checkin/app/ui/ciLoader.h"
#include "checkin/checkin/kiosk/ui/ciCheckInModes.h"
#include "common/settings/VXIniFile.h"
#include "database/Congregation.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestPrintServer.h"
#include "tests/support/ui/TestWindows.h"

namespace harbane::bench {
namespace {

using namespace checkin;
using namespace test;

constexpr int LargeChurch = 20'000;
constexpr int SmallChurch = 1'000;
constexpr std::array BackEnds{TBackEnd::SQLite, TBackEnd::MariaDB};

QWidget& Top()
{
    // The kiosk's screens are reached as the active modal window, so the calls that click or type
    // need no pointer to a particular form. With no such window open, the error log goes into the
    // exception.
    if (QWidget* window = QApplication::activeModalWidget())
        return *window;
    throw EError("No window is open. " + ErrorLog());
}

/// Does `action`, and handles events until the window with that title has been painted.
void UntilPainted(const QString& title, const std::function<void()>& action)
{
    // Collects the titles of the windows in which something was painted. It is a local object, and
    // Qt drops an event filter when its object is destroyed, so the watch ends with the function,
    // also when that throws.
    struct TWatch : QObject
    {
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // A paint event goes to a single widget, often a child, so the title is taken from the
            // window that holds it.
            if (const auto* widget = qobject_cast<QWidget*>(watched); widget && event->type() == QEvent::Paint)
                Painted.insert(widget->window()->windowTitle());
            // False lets the event go on to its receiver; true would swallow it, and nothing would
            // be drawn.
            return false;
        }
        QSet<QString> Painted;
    } watch;
    // The filter must be in place before the action runs, since the action may handle events
    // itself and paint the window before it returns.
    qApp->installEventFilter(&watch);

    action();
    // The 30 seconds begin when the action has returned. The title is looked up before events are
    // handled, so a window that is already painted costs no further turn of the loop.
    for (const QDeadlineTimer patience(30'000); !watch.Painted.contains(title); QCoreApplication::processEvents()) {
        if (patience.hasExpired())
            throw EError(title + " was not painted. " + ErrorLog());
    }
}

/// DivazAr's objects on a sample congregation, whose first family of five comes to the kiosk again and again.
class TKiosk
{
public:
    TKiosk(TBackEnd backEnd, int people) : FDatabase(backEnd)
    {
        // The order counts: the congregation is written through the open connection, and the
        // loader initializes itself after that, with the people already in the database.
        FLoader.Data.Connect(FDatabase.Settings());
        FFamily = AddCongregation(FLoader.Data, people);
        FLoader.InitializeAfterConnect();
        FLoader.SecuritySystem.SetSecuritySystem(TRightsStrings(true));

        TAppConfiguration& config = FLoader.AppConfig;
        config.CheckAppConfigDirs();
        config.KioskPass = "2468";
        config.CHECKINTYPE_ALLOW_SELF_CHECKIN = config.CHECKINTYPE_BARCODE = true;
        config.UsePrinters = config.UseZebra1 = true;
        config.ZebraPrinter1 = "Badges";
        WriteIniBool(config.CIUserPrefINI, "CIAPPCONFIG", "CLAIMTICKET_PAPER_TICKET", true);
    }

    QString Name(const QString& figure) const { return figure + '/' + FLoader.Data.Dialect().Name(); }

    /// The milliseconds from the choice of the background to the painted start screen.
    double Start()
    {
        // Ends the mode of the round before, so that Start can be called again and again on the
        // same kiosk.
        FModes.EndMode();
        QElapsedTimer sinceChosen;
        // Two windows come up before the start screen. The scripted user accepts the events in the
        // first and chooses a background in the second, and the clock starts just before that
        // click, so the time spent on the events is left out.
        UntilPainted("Self Check-In", [&] {
            TUser user;
            user.AtNextWindow([](QWidget& events) {
                Click(events, "btnTagAll");
                dynamic_cast<QDialog&>(events).accept();
            });
            user.AtNextWindow([&](QWidget& backgrounds) {
                sinceChosen.start();
                Click(backgrounds, "Continue");
            });
            FModes.StartSelfCheckIn();
        });
        return double(sinceChosen.nsecsElapsed()) / 1e6;
    }

    /// The milliseconds from the last key of the scan to the painted family, whose three children are then ticked.
    double Identify()
    {
        // Removes the family's check-ins of earlier rounds, so that each scan meets the same
        // state.
        for (const QString table : {"cicheckin", "cicheckinevents"})
            FLoader.Data.Execute("delete from " + table + " where hbpersonid in (:ids)", {{"ids", FFamily.MemberIDs}});
        Click(Top(), "btnBarcode");
        // All of the scan but its last key is typed and handled before the clock starts. For a key
        // fob 12345 that is =K1234, and the 5 is typed inside the measurement.
        TypeKeys(Top(), "=K" + FFamily.KeyFob.chopped(1));
        QCoreApplication::processEvents();

        const double time =
            Milliseconds([&] { UntilPainted("Check In Kiosk", [&] { TypeKeys(Top(), FFamily.KeyFob.right(1)); }); });
        // The first two of the five members stay unticked and those at 2, 3 and 4 are ticked.
        // Somebody outside the family gets the index -1 and stays unticked too.
        for (TIndividual& person : FLoader.IndividualSystem.Individuals())
            person.Checked = FFamily.MemberIDs.indexOf(person.IndID) >= 2;
        return time;
    }

    // Taps the button that completes the check-in, and throws if a message came up on the way.
    void Complete()
    {
        // A message would wait for ever, and a check-in that needs one is not what is to be measured.
        QString message;
        // A timer of zero fires as soon as an event loop runs. If the click opens a modal message,
        // that window's own loop fires it, and the text is kept and the window rejected; otherwise
        // the click returns and the timer is stopped unfired.
        QTimer user;
        user.callOnTimeout([&] {
            message = TextOf(Top());
            Cancel();
        });
        user.start(0);
        Click(Top(), "btnComplete");
        user.stop();
        if (!message.isEmpty())
            throw EError(message + '\n' + ErrorLog());

        QCoreApplication::processEvents();
        // Objects given to deleteLater are deleted here at once. Otherwise they could pile up over
        // the rounds and count as growth in the memory figure.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The cast is to a reference, so a top window that is no dialog ends in std::bad_cast.
    void Cancel() { dynamic_cast<QDialog&>(Top()).reject(); }

    const TPrintServer Printers;

private:
    // Members are destroyed in reverse order, so the database outlives the loader connected to it,
    // and the modes go before the loader's systems that they were given.
    const TTestDatabase FDatabase;
    TLoader FLoader;
    TSampleFamily FFamily;
    QWidget FMainWindow;
    TCheckInModes FModes{{FLoader.CheckInSystem,
                          FLoader.ScannedDataHandler,
                          FLoader.DataLists,
                          FLoader.KioskImageSystem,
                          FLoader.SecuritySystem,
                          FLoader.WaitSystem,
                          {}},
                         FMainWindow};
};

double Median(int rounds, const std::function<double()>& measure)
{
    std::vector<double> values(rounds);
    std::ranges::generate(values, measure);
    std::ranges::sort(values);
    // Needs at least one round. With 9 rounds this is the value at index 4, which has four on
    // either side.
    return values[rounds / 2];
}

/// Holds a time against its budget, and against one and a half times what it is in a small church.
void ReportScaling(const QString& figure, double budget, const std::function<double(TKiosk&)>& measure)
{
    for (const TBackEnd backEnd : BackEnds) {
        std::optional<TKiosk> kiosk(std::in_place, backEnd, SmallChurch);
        const double small = measure(*kiosk);
        // emplace destroys the small kiosk with its database before it builds the large one, so
        // the two never run side by side.
        kiosk.emplace(backEnd, LargeChurch);
        // A small church at 200 ms allows the large one 300 ms, even where the fixed budget is 500
        // ms.
        Report(kiosk->Name(figure), measure(*kiosk), "ms", std::min(budget, 1.5 * small));
    }
}

const TFigure KioskStart("kiosk-start", [] {
    ReportScaling("kiosk-start", 500, [](TKiosk& kiosk) { return Median(9, [&] { return kiosk.Start(); }); });
});

const TFigure Identify("identify", [] {
    ReportScaling("identify", 25, [](TKiosk& kiosk) {
        kiosk.Start();
        return Median(51, [&] {
            const double time = kiosk.Identify();
            // Closes the family without checking it in, outside the time already taken, so that
            // the next round can scan again.
            kiosk.Cancel();
            return time;
        });
    });
});

const TFigure FirstLabel("first-label", [] {
    for (const TBackEnd backEnd : BackEnds) {
        TKiosk kiosk(backEnd, LargeChurch);
        kiosk.Start();
        const double time = Median(15, [&] {
            kiosk.Identify();
            // The number of jobs so far is also the index of the next one, which Complete is about
            // to cause.
            const qsizetype earlierJobs = kiosk.Printers.Jobs().size();
            const QDateTime tapped = QDateTime::currentDateTimeUtc();
            kiosk.Complete();
            // The print server gives a document its name in the spool when it has queued the job.
            return double(tapped.msecsTo(QFileInfo(kiosk.Printers.Jobs().at(earlierJobs).Pdf).metadataChangeTime()));
        });
        Report(kiosk.Name("first-label"), time, "ms", 100);
    }
});

const TFigure KioskMemory("kiosk-memory", [] {
    for (const TBackEnd backEnd : BackEnds) {
        TKiosk kiosk(backEnd, LargeChurch);
        kiosk.Start();
        const auto memoryAfter = [&](int families) {
            for (int family = 0; family < families; ++family) {
                kiosk.Identify();
                kiosk.Complete();
            }
            return ResidentMegabytes();
        };
        // The first 200 families fill caches and other memory that is taken once. What the next
        // 1800 add to that is the growth reported.
        const double atTwoHundred = memoryAfter(200);
        Report(kiosk.Name("kiosk-memory"), memoryAfter(1'800) - atTwoHundred, "MB", 5);
    }
});

} // namespace
} // namespace harbane::bench

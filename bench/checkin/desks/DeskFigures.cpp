/*
 * Times a scan at the speed check-in desk, from the last key to the painted confirmation, in a
 * small and a large church on both back ends. The check-ins that are already open are made through
 * the check-in system itself, and the people left over then arrive one by one. An event filter on
 * the prompt tells what was really painted, which both ends the wait for the window and proves
 * each scan.
 */
#include "bench/support/Figure.h"
#include "checkin/app/ui/ciLoader.h"
#include "checkin/checkin/desks/ui/frmSpeedCheckIn.h"
#include "database/Congregation.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/ui/TestWindows.h"

namespace harbane::bench {
namespace {

using namespace checkin;
using namespace test;

// Each round uses up one person who is still out, so a church needs at least this many beyond its
// open check-ins; the small one has about 500.
constexpr int Rounds = 51;

/// Remembers the text with which a label was last painted.
struct TPaintWatch : QObject
{
    bool eventFilter(QObject* label, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            Text = label->property("text").toString();
        // False passes the event on, so the label still paints itself.
        return false;
    }

    QString Text;
};

/// Opens `count` check-ins in the station's event, and returns the people who are still out.
QStringList OpenCheckIns(TLoader& loader, int count)
{
    TWriteTransaction transaction(loader.Data);
    loader.Data.Execute("delete from cicheckin");
    loader.Data.Execute("delete from cicheckinevents");

    QStringList people;
    for (const TRecord& row : loader.Data.Query("select ind_id from csind order by ind_id"))
        people += row.FieldAsString("ind_id");
    // There must be at least `count` people. The order by ind_id makes the split between those
    // inside and those arriving the same each time.
    for (const QString& indID : people.first(count)) {
        TIndividual person;
        person.IndID = indID;
        // Needs an active event, so the caller activates one first.
        person.EventIDList = {{.ID = loader.EventInformation.GetActiveEventDataByIndex(0)->EventID}};
        if (loader.CheckInSystem.SpeedCheckIn(person).Outcome != TCheckInOutcome::CheckedIn)
            throw EError("The check-ins could not be opened. " + ErrorLog());
    }
    transaction.Commit();
    return people.mid(count);
}

/// The median milliseconds from the last key of a scan to the painted "checked in.".
double MeasureScan(TBackEnd backEnd, int people, int openCheckIns)
{
    const TTestDatabase database(backEnd);
    TLoader loader;
    loader.Data.Connect(database.Settings());
    AddCongregation(loader.Data, people);
    loader.InitializeAfterConnect();
    loader.AppConfig.CheckAppConfigDirs();
    loader.EventInformation.CreateEventsListByDay();
    loader.EventInformation.SetEventActive(loader.EventInformation.Events().at(0).EventID, true);
    QStringList arriving = OpenCheckIns(loader, openCheckIns);

    TFormSpeedCheckIn desk(loader.CheckInSystem, loader.ScannedDataHandler, nullptr);
    TPaintWatch prompt;
    // Installed before the window is shown, so that the first painting is not missed.
    Find(desk, "lbPrompt").installEventFilter(&prompt);
    desk.show();
    if (!WaitUntil([&] { return !prompt.Text.isEmpty(); }))
        throw EError("The desk was not painted.");

    QString indID;
    return MedianMilliseconds(
        Rounds,
        [&] {
            TypeKeys(desk, indID.right(1));
            // The text was cleared before the scan, so a message left from the previous person
            // cannot pass. Somebody who was already checked in is refused too, as that is
            // different work.
            if (!prompt.Text.endsWith(" checked in.") || prompt.Text.contains("already"))
                throw EError("The desk shows: " + prompt.Text);
        },
        [&] {
            indID = arriving.takeLast();
            // For the person 1234 this types *I123, and the measured part then types the 4.
            TypeKeys(desk, "*I" + indID.chopped(1));
            QCoreApplication::processEvents();
            prompt.Text.clear();
        });
}

const TFigure SpeedCheckIn("speed-check-in", [] {
    for (const auto& [backEnd, name] : {std::pair{TBackEnd::SQLite, "sqlite"}, {TBackEnd::MariaDB, "mysql"}}) {
        const double small = MeasureScan(backEnd, 1'000, 500);
        // If the small church takes 20 ms, the large one may take 30; from 34 ms on, the limit is
        // 50.
        Report(QString("speed-check-in/") + name, MeasureScan(backEnd, 20'000, 2'000), "ms",
               std::min(50.0, 1.5 * small));
    }
});

} // namespace
} // namespace harbane::bench

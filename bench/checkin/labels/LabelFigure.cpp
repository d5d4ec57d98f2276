/*
 * Checks in a family's three children round after round on a test station, and measures how long
 * the first badge takes to reach the print queue. There is no direct signal for that moment, so a
 * monitor on the SQL statements recognizes it by the lookup that follows. Each round clears the
 * check-ins, identifies the father, chooses the event for the children and then completes the
 * check-in, and it waits for the printer before the next one begins.
 */
#include "bench/support/Figure.h"
#include "checkin/checkin/labels/ciBadgeTicketData.h"
#include "checkin/checkin/labels/ciReportListLoader.h"
#include "database/Congregation.h"
#include "tests/checkin/fixture/TestStation.h"
#include "tests/support/TestPrintServer.h"

#include <QElapsedTimer>

namespace harbane::bench {
namespace {

using namespace checkin;
using namespace test;

constexpr int People = 20'000;
constexpr int Rounds = 21;

void Measure(TBackEnd backEnd)
{
    const TPrintServer server;
    const TTestDatabase database(backEnd);
    TTestStation station(database.Settings(), "Lobby");
    TVXData& data = station.Data;
    AddCongregation(data, People);
    const TTestFamily family = AddFamily(data, 1, "Lee");
    const QStringList children{family.Son, family.Daughter, family.Baby};
    const TItemData allergy = AddAllergy(data, "Sesame");
    // Every child gets the allergy, so their badges have it to deal with as well.
    for (const QString& child : children)
        GiveAllergy(data, child, allergy);
    const int event = data.QueryValue("select rec_id from cieventschedule where eventdesc = 'Child Care' "
                                      "and eventday = :day",
                                      {{"day", EventDay(Today())}})
                          .toInt();

    TReportLoader catalogue(data, station.Config);
    TBadgeTicketData labels(data, station.Config, station.ClaimTickets, catalogue);
    station.Config.SQLFolder = station.Config.CIAppPath + "sql/" + data.Dialect().Name() + '/';
    station.Config.ZebraPrinter1 = "Badges";
    // The station keeps the address of a local object, which therefore has to live as long as
    // check-ins are made.
    station.Services.Labels = &labels;
    station.StartCheckIn();

    std::vector<double> times;
    for (int round = 0; round < Rounds; ++round) {
        data.ExecuteScript("delete from cicheckin; delete from cicheckinevents");
        station.Identify(family.Father);
        for (const QString& child : children)
            station.Choose(child, {event});

        // The first badge is queued by the time that the second child's events are looked up.
        QElapsedTimer timer;
        // The counter belongs to the lambda and starts at zero in each round. Its first match is
        // the first child's lookup and passes; the second adds the time, and later ones change
        // nothing.
        data.SetStatementMonitor([&, badges = 0](const QString& sql) mutable {
            if (sql.contains("e.badgepercount") && ++badges == 2)
                times.push_back(double(timer.nsecsElapsed()) / 1e6);
        });
        timer.start();
        const TCheckInResult result = station.Engine.DivazAr();
        // The monitor refers to this round's timer, so it is taken off before the timer goes out
        // of scope.
        data.SetStatementMonitor({});
        // Each round must add exactly one time. If the second lookup did not come, times would be
        // one short and the median would rest on fewer rounds.
        if (result.LabelsFailed || std::ssize(times) != round + 1)
            throw EError("The labels were not printed. " + ErrorLog());
        server.LastOutput("Badges"); // the next family comes when the printer is done
    }
    std::ranges::sort(times);
    Report("first-label/" + data.Dialect().Name(), times[Rounds / 2], "ms", 100);
}

const TFigure FirstLabel("first-label", [] {
    Measure(TBackEnd::SQLite);
    Measure(TBackEnd::MariaDB);
});

} // namespace
} // namespace harbane::bench

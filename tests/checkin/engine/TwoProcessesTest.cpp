/*
 * Runs two station processes against one database and lets them complete a check-in at nearly the
 * same moment. Race talks to them over standard input and output: it waits until both are ready,
 * releases both with a newline and gathers what they print. The tests then read the tables, and
 * their expectations hold whichever station wins.
 */
#include "tests/checkin/fixture/TestStation.h"
#include "tests/support/TestProcess.h"

namespace harbane::test {
namespace {

using namespace checkin;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class TwoProcesses : public TCheckInTest
{
protected:
    /// Each list is an adult and those whom they tick. Both stations load their family, and then complete together.
    /// Returns whom each was told to be checked in already.
    QStringList Race(int eventID, const QStringList& first, const QStringList& second)
    {
        Database.SaveAsStationDatabase();
        const QString program = BuildFolder() + "tests/RacingStation";
        const QStringList common{Sunday.toString("yyyy-MM-dd hh:mm"), QString::number(eventID)};
        TChildProcess stations[] = {{program, common + first}, {program, common + second}};

        // Both must be ready before either is released, or one could finish before the other has
        // loaded its family. A child that dies ends the wait early, and its error output then
        // explains the mismatch.
        for (TChildProcess& station : stations) {
            EXPECT_TRUE(WaitUntil([&] { return station.canReadLine() || !station.IsRunning(); }));
            EXPECT_EQ(station.readLine(), "ready\n") << station.readAllStandardError().toStdString();
        }
        for (TChildProcess& station : stations) {
            station.write("\n");
            station.waitForBytesWritten();
        }

        QStringList told;
        for (TChildProcess& station : stations) {
            EXPECT_TRUE(station.waitForFinished());
            EXPECT_EQ(station.exitCode(), 0) << ErrorLog().toStdString();
            told.append(station.readAllStandardOutput());
        }
        return told;
    }
};
ON_BOTH_BACK_ENDS(TwoProcesses);

TEST_P(TwoProcesses, SharedChildIsCheckedInOnceAndTheCodesDiffer)
{
    EXPECT_THAT(Race(Nursery, {Lees.Father, Lees.Son, Lees.Daughter}, {Lees.Mother, Lees.Son, Lees.Baby}),
                UnorderedElementsAre("", "Ben Lee"));

    EXPECT_THAT(Rows("select hbpersonid from cicheckin"), UnorderedElementsAre(Lees.Son, Lees.Daughter, Lees.Baby));
    EXPECT_EQ(Count("cicheckinevents"), 3);
    // Both stations draw ABC123 first, so the one that comes second has to draw again: exactly two
    // codes, one of them ABC123.
    EXPECT_THAT(Rows("select distinct securitycode from cicheckin"),
                UnorderedElementsAre("ABC123", testing::Ne("ABC123")));
}

TEST_P(TwoProcesses, LastPlaceIsTakenOnceAndTheAlertQueuedOnce)
{
    const TTestFamily parks = AddFamily(Data, 2, "Park");
    // With room for one, the winner gets Small and the loser goes on to the nursery room. Ordering
    // by rec_id therefore gives the same list whoever wins.
    const int small = AddRoom(Data, {.RoomName = "Small", .Capacity = 1, .Threshold = 1, .Alert = true});
    const int event = AddEvent(Data, "Toddlers", {small, NurseryRoom});

    Race(event, {Lees.Father, Lees.Baby}, {parks.Father, parks.Baby});

    EXPECT_THAT(Rows("select roomname from cicheckinevents e join cirooms r on r.rec_id = e.roomid order by e.rec_id"),
                ElementsAre("Small", "Room 101"));
    EXPECT_EQ(Count("cialerts"), 1);
}

} // namespace
} // namespace harbane::test

/*
 * Checks that a write transaction is all or nothing and that its lock never outlives it. The tests
 * work with two connections to one database: one writes, the other finds out whether the lock is
 * held and which rows can be seen. A transaction takes the lock when it is constructed, keeps its
 * rows only through Commit and undoes them when it goes out of scope without one. Failures are
 * told apart by the kind that the exception carries.
 */
#include "common/data/VXTables.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMariaDB.h"

namespace harbane::test {
namespace {

using namespace std::chrono_literals;

class Transactions : public TDatabaseTest
{
protected:
    Transactions() { OtherStation.Connect(Database.Settings()); }

    static int AddRoom(TVXData& data, const QString& name) { return data.InsertRow("cirooms", {{"roomname", name}}); }

    // The short timeout lets a refused lock show up quickly instead of holding up the run.
    TVXData OtherStation{{.BusyTimeout = 100ms}};
};
ON_BOTH_BACK_ENDS(Transactions);

auto FailsWith(TDatabaseFailure kind)
{
    // The matcher calls what it is given, so the failing code has to be passed as a lambda.
    return testing::Throws<EDatabaseError>(testing::Property(&EDatabaseError::Kind, kind));
}

TEST_P(Transactions, FailureAtAnyStatementLeavesNoRowAndNoLock)
{
    // The fault moves through the four steps of the block: opening, two inserts and the commit.
    for (int n = 1; n <= 4; ++n) {
        const TStatementFault fault(Data, n);
        EXPECT_THAT(
            [&] {
                TWriteTransaction transaction(Data);
                AddRoom(Data, "Nursery");
                AddRoom(Data, "Chapel");
                transaction.Commit();
            },
            FailsWith(TDatabaseFailure::Statement));
        EXPECT_EQ(Count("cirooms"), 0);
        // If the lock were still held, opening this transaction would fail as busy.
        EXPECT_NO_THROW(TWriteTransaction(OtherStation).Commit());
    }
}

TEST_P(Transactions, SecondStationWaitsForTheLockAndThenSeesWhatWasWritten)
{
    TWriteTransaction first(Data);
    // The first transaction has written nothing yet, so the lock must come from opening it and not
    // from the first insert.
    EXPECT_THAT([&] { TWriteTransaction second(OtherStation); }, FailsWith(TDatabaseFailure::Busy));
    EXPECT_TRUE(OtherStation.Connected());

    AddRoom(Data, "Nursery");
    first.Commit();
    const TWriteTransaction second(OtherStation);
    EXPECT_TRUE(OtherStation.Exists("select 1 from cirooms"));
}

TEST_P(Transactions, LockEndsWithItsConnectionAndNothingCommitsAfterReconnecting)
{
    TWriteTransaction transaction(Data);
    AddRoom(Data, "Nursery");
    Data.Connect();

    // This station keeps the default timeout, so it can wait until the lock of the dropped
    // connection is gone.
    TVXData patientStation;
    patientStation.Connect(Database.Settings());
    EXPECT_NO_THROW(TWriteTransaction(patientStation).Commit());
    // The new connection never saw this transaction, so a commit sent over it would report rows as
    // saved that are lost.
    EXPECT_THAT([&] { transaction.Commit(); }, FailsWith(TDatabaseFailure::ConnectionLost));
    EXPECT_EQ(Count("cirooms"), 0);
}

TEST_P(Transactions, InnerScopeUndoesOnlyItsOwnWorkAndCommitsOnlyIntoTheOuter)
{
    TWriteTransaction outer(Data);
    for (const bool keep : {true, false, true}) {
        // Each pass ends this scope. Without a commit it takes back its own row only, so the rows
        // kept before and after it stay.
        TWriteTransaction inner(Data);
        AddRoom(Data, keep ? "kept" : "dropped");
        if (keep)
            inner.Commit();
    }
    EXPECT_FALSE(OtherStation.Exists("select 1 from cirooms"));

    outer.Commit();
    EXPECT_EQ(Count("cirooms"), 2);
    EXPECT_EQ(Count("cirooms where roomname = 'kept'"), 2);
}

TEST_P(Transactions, SwallowedErrorCannotBeCommittedOver)
{
    {
        TWriteTransaction transaction(Data);
        AddRoom(Data, "Nursery");
        // The exception is caught here, so the transaction itself has to remember the failure and
        // refuse the commit.
        EXPECT_THROW(Data.Execute("delete from nosuchtable"), EDatabaseError);
        EXPECT_THROW(transaction.Commit(), EDatabaseError);
    }
    EXPECT_EQ(Count("cirooms"), 0);
}

TEST_P(Transactions, UpdateScriptIsAllOrNothing)
{
    // The semicolons in the string and in the comment, and the apostrophe in the comment, must not
    // be taken for the end of a statement or the start of a string.
    const QString insert = "insert into cirooms (roomname) values ('a;b'); -- it's a room; really\n";
    EXPECT_FALSE(RunUpdateScript(Data, insert + "delete from nosuchtable"));
    EXPECT_EQ(Count("cirooms"), 0);

    EXPECT_TRUE(RunUpdateScript(Data, insert + insert));
    EXPECT_EQ(Count("cirooms where roomname = 'a;b'"), 2);
}

TEST(StoppedServer, InMidTransactionIsALostConnectionAndLeavesNoRow)
{
    const TTestDatabase database(TBackEnd::MariaDB);
    TVXData data;
    data.Connect(database.Settings());

    EXPECT_THAT(
        [&] {
            TWriteTransaction transaction(data);
            data.InsertRow("cirooms", {{"roomname", "Nursery"}});
            TMariaDB::Shared().Kill();
            data.InsertRow("cirooms", {{"roomname", "Chapel"}});
        },
        FailsWith(TDatabaseFailure::ConnectionLost));
    EXPECT_FALSE(data.Connected());

    // The call is made for its effect: the server has to be running again before the connection
    // can be renewed.
    TMariaDB::Shared();
    data.Connect();
    EXPECT_FALSE(data.Exists("select 1 from cirooms"));
}

} // namespace
} // namespace harbane::test

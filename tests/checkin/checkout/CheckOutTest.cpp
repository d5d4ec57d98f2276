/*
 * Checks people out through the batch that staff use and compares messages, returned keys and row
 * counts with what should have happened. The fixture checks two children in at the Lobby station;
 * the Hall station then searches for them and checks them out, while a second check-out object on
 * Lobby's connection plays the competing station. Prompts are scripted, so a test can decline,
 * sign, or change the database in the middle of a confirmation. Most failure tests end by
 * comparing RowCounts with the untouched state, as a check-out must happen completely or not at
 * all.
 */
#include "checkin/checkin/checkout/ciCheckOutBatch.h"
#include "checkin/people/authorization/ciAuthorization.h"
#include "checkin/people/lists/ciRows.h"
#include "tests/checkin/fixture/TestStation.h"
#include "tests/support/TestProcess.h"

namespace harbane::test {
namespace {

using namespace checkin;
using namespace testing;

constexpr int MaritalStatus = 4;

// Stands in for the person at the screen: it records what was shown and answers from what the test
// has set up.
struct TScriptedPrompts : TCheckOutPrompts
{
    void Tell(const QString& title, const QString& text) override { Told += title + ": " + text; }

    bool Confirm(const QString&, const QString& instruction, const QString&) override
    {
        // The text is kept before the callback runs. AtConfirmation may do more than answer: a
        // test uses it to change data between the listing and the write.
        Asked = instruction;
        return AtConfirmation();
    }

    // Each call uses up one entry, so a test must supply as many as the pad will be opened;
    // takeFirst must not be called on an empty list. An entry of nullopt means that the pad was
    // cancelled.
    std::optional<QByteArray> CaptureSignature(const QString&) override { return Signatures.takeFirst(); }

    std::function<bool()> AtConfirmation = [] { return true; };
    QList<std::optional<QByteArray>> Signatures;
    QString Asked;
    QStringList Told;
};

class CheckOut : public TCheckInTest
{
protected:
    // This body runs after the member initializers below, so Search and Batch are built before the
    // folder is set. Changing Hall.Config later still reaches Search, as the missing folder in the
    // search test shows.
    CheckOut() { Hall.Config.SQLFolder = BuildFolder() + "bin/sql/" + Data.Dialect().Name() + '/'; }

    // Several tests take first() of this list and rely on it being Ben.
    QList<TOpenCheckIn> Everybody() { return ReadRows(Search.LoadAllCheckedIn(), TOpenCheckIn::FromRow); }

    static QStringList Names(const THBVirtualTable& table)
    {
        return ReadRows(table, [](const TRecord& row) { return row.FieldAsString("Name"); });
    }

    void AskForSignatures() { Data.Execute("update cieventschedule set usesignature = 1"); }

    // One string for the whole state, in the order check-ins, their events, log, log events,
    // signatures. For example "1|1|1|1|0" means one child still here and one logged, without a
    // signature.
    QString RowCounts()
    {
        return Rows("select (select count(*) from cicheckin), (select count(*) from cicheckinevents),"
                    " (select count(*) from cicheckoutlog), (select count(*) from cicheckoutlogevents),"
                    " (select count(*) from cicheckoutsignlog)")[0];
    }

    // Has to be declared before Ben and Eve, which take their session from it: members are
    // initialized in the order of declaration.
    const TSessionCodes Codes = Lobby.CheckIn(Lees.Father, {Lees.Son, Lees.Daughter}, Nursery);
    const TCheckOutKey Ben{Lees.Son, Codes.SessionID};
    const TCheckOutKey Eve{Lees.Daughter, Codes.SessionID};
    const TAuthorizedAdult Ann{.IndID = Lees.Mother, .Name = "Ann Lee"};
    // Two children with one event each, and nothing logged or signed.
    const QString Untouched = "2|2|0|0|0";

    TScriptedPrompts Prompts;
    TCheckedInSearch Search{Hall.Data, Hall.Config};
    TCheckOutBatch Batch{Hall.Data, Hall.Config, Prompts};
    // Uses Lobby's connection and settings, so its check-outs are logged under that kiosk's name.
    TCheckOut OtherStation{Lobby.Data, Lobby.Config};
};
ON_BOTH_BACK_ENDS(CheckOut);

TEST_P(CheckOut, LogSaysWhoTookWhomAndKeepsAnEventThatLeftTheSchedule)
{
    Data.Execute("update cicheckin set kiosknote = 'Shy'");
    // Event 999 is not in the schedule. Its log row must still keep the event and room numbers,
    // with description and start time left empty.
    Data.InsertRow("cicheckinevents",
                   {{"hbpersonid", Lees.Son}, {"eventid", 999}, {"roomid", 7}, {"checkinsessionid", Codes.SessionID}});
    // A second session of the same child, which has to survive the check-out of the first.
    for (const QString table : {"cicheckin", "cicheckinevents"})
        Data.InsertRow(table, {{"hbpersonid", Lees.Son}, {"checkinsessionid", "ANOTHER"}});
    Hall.Config.UserID = "greeter";
    SetNow("2024-03-10 10:30");

    EXPECT_THAT(Batch.RunCheckOut({Everybody().first()}, Ann), ElementsAre(Ben));

    EXPECT_EQ(Prompts.Asked, "Checking Out: Ben Lee\nChecked In by: Tom Lee\nTime: 03/10/2024 09:15:00 AM");
    EXPECT_THAT(Rows("select hbpersonid, authorizedid, kioskname, kioskcheckout, checkedinby, checkedoutby, kiosknote"
                     " from cicheckoutlog"),
                ElementsAre(Lees.Son + '|' + Lees.Mother + "|Lobby|Hall|admin|greeter|Shy"));
    EXPECT_EQ(ValueAsDateTime(Data.QueryValue("select checkedout from cicheckoutlog")), Now());
    EXPECT_THAT(Rows("select eventid, roomid, eventdesc, starttime from cicheckoutlogevents order by eventid"),
                ElementsAre(QString("%1|%2|Nursery|09:00 AM").arg(Nursery).arg(NurseryRoom), "999|7||"));
    // There were three check-ins and four event rows. Ben's session takes away one and two of
    // them, leaving two and two, and the log gains one row with two events.
    EXPECT_EQ(RowCounts(), "2|2|1|2|0");
}

TEST_P(CheckOut, NothingHappensWithoutOneSessionAnAdultAndAConfirmation)
{
    // Four attempts, two messages: a second session and a missing adult are explained, while a
    // declined confirmation, single or bulk, ends without a word.
    const QList<TOpenCheckIn> children = Everybody();
    EXPECT_THAT(Batch.RunCheckOut(children + QList{TOpenCheckIn{.Key = {Lees.Baby, "ANOTHER"}}}, Ann), IsEmpty());
    EXPECT_THAT(Batch.RunCheckOut(children, std::nullopt), IsEmpty());
    Prompts.AtConfirmation = [] { return false; };
    EXPECT_THAT(Batch.RunCheckOut(children, Ann), IsEmpty());
    EXPECT_FALSE(Batch.RunBulkCheckOut({Ben, Eve}));

    EXPECT_THAT(Prompts.Told, ElementsAre(HasText("Check-Out: You can use the Bulk"), HasText("Choose Guardian")));
    EXPECT_EQ(RowCounts(), Untouched);
}

TEST_P(CheckOut, AuthorisationWithdrawnDuringTheConfirmationStillStopsThatChild)
{
    // SetAuthorization returns true, so the lambda withdraws the right and confirms in one step.
    // The right must therefore be checked again after the confirmation; Ben is refused while Eve
    // still leaves.
    Prompts.AtConfirmation = [&] { return SetAuthorization(Data, Lees.Son, Lees.Mother, false); };

    EXPECT_THAT(Batch.RunCheckOut(Everybody(), Ann), ElementsAre(Eve));
    EXPECT_THAT(Prompts.Told, ElementsAre("Not Authorized: Ann Lee is not authorized to check out: Ben Lee. Untag them "
                                          "or choose another guardian."));

    // Without an adult Ben is refused as well. With Unchecked set, even his own number is
    // accepted.
    EXPECT_EQ(OtherStation.CheckOutIndividual(Ben, {}).Outcome, TCheckOutOutcome::NotAuthorized);
    EXPECT_EQ(OtherStation.CheckOutIndividual(Ben, {.AuthID = Lees.Son, .Unchecked = true}).Outcome,
              TCheckOutOutcome::Done);
}

TEST_P(CheckOut, SlowerStationWritesNothingAndSaysWhoWasFaster)
{
    AskForSignatures();
    // Read before the other station acts, so Hall works from a list that is out of date.
    const TOpenCheckIn listed = Everybody().first();
    ASSERT_EQ(OtherStation.CheckOutIndividual(Ben, {Lees.Father}).Outcome, TCheckOutOutcome::Done);
    SetNow("2024-03-10 10:30");
    Prompts.Signatures = {"ink"};

    // Ben is returned although Lobby was faster, because the result names whoever is no longer
    // checked in. The log keeps Lobby's row.
    EXPECT_THAT(Batch.RunCheckOut({listed}, Ann), ElementsAre(Ben));
    // Ben is counted as already gone and Eve is checked out. The key with an empty session is not
    // counted and does not stop the others.
    EXPECT_TRUE(Batch.RunBulkCheckOut({Ben, Eve, {Lees.Baby, ""}}));

    EXPECT_THAT(Prompts.Told, ElementsAre("Already Checked Out: Ben Lee was already checked out at 03/10/2024 09:15:00 "
                                          "AM on Lobby.",
                                          HasText("1 of the selected individuals had already been checked out.")));
    EXPECT_THAT(Rows("select authorizedid, kioskcheckout from cicheckoutlog order by hbpersonid"),
                ElementsAre(Lees.Father + "|Lobby", Lees.Father + "|Hall"));
    EXPECT_EQ(RowCounts(), "0|0|2|2|0");
}

TEST_P(CheckOut, OfTwoProgramsExactlyOneGetsTheChild)
{
    // The stations are separate processes, so they need a database that they can open themselves.
    Database.SaveAsStationDatabase();
    const QString program = BuildFolder() + "tests/LeavingStation";
    // A station waits for this newline. The write is flushed at once, since no event loop runs
    // here to send it.
    const auto start = [](TChildProcess& station) {
        station.write("\n");
        station.waitForBytesWritten();
    };

    // The second one gives the child to the father: by name, or in bulk as the adult who brought it.
    QString sessionID = Codes.SessionID;
    for (const QStringList& second : {QStringList{Lees.Father}, QStringList()}) {
        // In the first round of each pair West finishes before East is released; in the other they
        // run against each other. With two kinds of second station that makes four rounds.
        for (const bool together : {false, true}) {
            TChildProcess stations[] = {{program, {"East", Lees.Son, sessionID, Lees.Mother}},
                                        {program, QStringList{"West", Lees.Son, sessionID} + second}};
            for (TChildProcess& station : stations) {
                // Both must report ready before either is released, or the start-up time would
                // decide the race.
                ASSERT_TRUE(WaitUntil([&] { return station.canReadLine() || !station.IsRunning(); }));
                ASSERT_EQ(station.readLine(), "ready\n");
            }
            start(stations[1]);
            if (!together)
                stations[1].waitForFinished();
            start(stations[0]);
            for (TChildProcess& station : stations)
                station.waitForFinished();

            const QString east = stations[0].readAll();
            const QString west = stations[1].readAll();
            // The winner prints nothing and the loser says "already", so exactly one output is
            // empty. The single log row must then name the adult and kiosk of the silent one.
            EXPECT_NE(east.isEmpty(), west.isEmpty());
            EXPECT_THAT(east + west, HasText("already"));
            EXPECT_THAT(Rows("select authorizedid, kioskcheckout from cicheckoutlog where checkinsessionid = :session",
                             {{"session", sessionID}}),
                        ElementsAre(east.isEmpty() ? Lees.Mother + "|East" : Lees.Father + "|West"));
            // The child has left, so the next round needs a new check-in and its new session.
            sessionID = Lobby.CheckIn(Lees.Father, {Lees.Son}, Nursery).SessionID;
        }
    }
}

TEST_P(CheckOut, CancelledPadSkipsOnePersonAndASessionKeepsItsFirstSignature)
{
    // Also in a church's older database, which has no unique key for it.
    Data.ExecuteScript(Data.RDBMS() ? "drop index if exists cicheckoutsignlog_session on cicheckoutsignlog"
                                    : "drop index if exists cicheckoutsignlog_session");
    AskForSignatures();
    // Ben's pad is cancelled, so he stays and Eve leaves with "first". Ben follows in the second
    // run, and the session still has its one row with "first".
    Prompts.Signatures = {std::nullopt, "first", "second"};

    EXPECT_THAT(Batch.RunCheckOut(Everybody(), Ann), ElementsAre(Eve));
    EXPECT_THAT(Batch.RunCheckOut(Everybody(), Ann), ElementsAre(Ben));
    EXPECT_EQ(Count("cicheckoutsignlog"), 1);
    EXPECT_EQ(Data.QueryValue("select signature from cicheckoutsignlog").toByteArray(), "first");
}

TEST_P(CheckOut, SignatureIsStoredThoughTheFirstPersonFails)
{
    AskForSignatures();
    Prompts.Signatures = {"ink"};
    // Strikes while Ben is being checked out and rolls him back. The one scripted signature serves
    // Eve too, so it has to be stored with her, not lost with him.
    const TStatementFault fault(Hall.Data, "delete from cicheckinevents");

    EXPECT_THAT(Batch.RunCheckOut(Everybody(), Ann), ElementsAre(Eve));
    EXPECT_EQ(RowCounts(), "1|1|1|1|1");
}

TEST_P(CheckOut, FaultAtAnyStatementLeavesThePersonCheckedInAndIsShown)
{
    AskForSignatures();
    const TOpenCheckIn ben = Everybody().first();
    for (int n = 1;; ++n) {
        // Filled again each round, because it depends on n whether the previous round got as far
        // as the pad.
        Prompts.Signatures = {"ink"};
        const TStatementFault fault(Hall.Data, n);
        const TCheckOutList gone = Batch.RunCheckOut({ben}, Ann);
        if (!fault.Struck())
            break;
        EXPECT_THAT(gone, IsEmpty()) << n;
        // Takes the messages and empties the list, so each round is judged by its own message
        // alone.
        EXPECT_THAT(std::exchange(Prompts.Told, {}),
                    ElementsAre("Check Out Failed: The check out could not be saved for: Ben Lee. Search again and "
                                "repeat it."));
        // Stops at the first difference, since the next round presumes that Ben is still checked
        // in.
        ASSERT_EQ(RowCounts(), Untouched) << n;
    }
    EXPECT_EQ(RowCounts(), "1|1|1|1|1");
}

TEST_P(CheckOut, FaultAtAnyStatementOfABulkLeavesEverybodyCheckedIn)
{
    // A bulk check-out is one unit: wherever the fault strikes, Eve's rows must come back along
    // with Ben's. The last round has no fault and checks both out.
    for (int n = 1;; ++n) {
        const TStatementFault fault(Hall.Data, n);
        const bool done = Batch.RunBulkCheckOut({Ben, Eve});
        if (!fault.Struck())
            break;
        EXPECT_FALSE(done);
        EXPECT_THAT(std::exchange(Prompts.Told, {}), ElementsAre(HasText("saved for: the selected individuals.")));
        ASSERT_EQ(RowCounts(), Untouched) << n;
    }
    EXPECT_EQ(RowCounts(), "0|0|2|2|0");
}

TEST_P(CheckOut, LostConnectionNamesEverybodyWhoStaysBeforeItIsThrown)
{
    // Strikes at Ben's log entry. Eve's turn never comes, but the message names her too, because
    // she also stays checked in.
    const TStatementFault fault(Hall.Data, "insert into cicheckoutlog", TDatabaseFailure::ConnectionLost);

    EXPECT_THROW(Batch.RunCheckOut(Everybody(), Ann), EDatabaseError);
    EXPECT_THAT(Prompts.Told, ElementsAre(HasText("saved for: Ben Lee, Eve Lee.")));
    EXPECT_EQ(RowCounts(), Untouched);
}

TEST_P(CheckOut, SearchesListEachVisitOnceAndNobodyElse)
{
    const TTestFamily others = AddFamily(Data, 2, "Åberg");
    Lobby.CheckIn(others.Mother, {others.Father, others.Baby}, Worship);
    Data.Execute("update csind set prefername = 'Sunny' where ind_id = :id", {{"id", others.Baby}});
    // The adult who checked them in no longer has a person record; the visits must be listed all
    // the same.
    Data.Execute("delete from csind where ind_id = :id", {{"id", others.Mother}});
    // Ben now has two events in the same room, which must not list him twice.
    Data.InsertRow(
        "cicheckinevents",
        {{"hbpersonid", Lees.Son}, {"eventid", Worship}, {"roomid", NurseryRoom}, {"checkinsessionid", Ben.SessionID}});
    ASSERT_TRUE(SetAuthorization(Data, others.Baby, others.Father, false));
    ASSERT_TRUE(SetAuthorization(Data, others.Father, others.Father, false));
    ASSERT_TRUE(SetAuthorization(Data, Lees.Daughter, others.Father, true));

    const auto lees = ElementsAre("Ben Lee", "Eve Lee");
    EXPECT_THAT(Names(Search.LoadCheckedInByRoom(NurseryRoom)), lees);
    EXPECT_THAT(Names(Search.LoadCheckedInByEvent(Nursery)), lees);
    EXPECT_THAT(Names(Search.LoadCheckedInByCode(Codes.SecurityCode.toLower())), lees);
    EXPECT_THAT(Names(Search.LoadCheckedInByKeyFob(' ' + Lees.KeyFob.toLower())), lees);
    // The father's own visit is found although his right to himself is withdrawn, and so is Eve
    // Lee, for whom he is authorized. His own baby, whose authorization is withdrawn, is left out.
    EXPECT_THAT(Names(Search.LoadCheckedInByKeyFob(others.KeyFob)), UnorderedElementsAre("Tom Åberg", "Eve Lee"));
    // With every fob code empty, a blank scan would match everybody if it were compared after
    // trimming.
    Data.Execute("update ciindividuals set keyfobcode = ''");
    EXPECT_THAT(Names(Search.LoadCheckedInByKeyFob("  ")), IsEmpty());

    // A name matches from its start and without regard to case, also beyond ASCII: "åB" finds both
    // Åbergs, "sun" the preferred name, but "ee" nothing inside Lee. The percent sign is taken
    // literally, and empty text lists all four.
    const std::pair<QString, qsizetype> names[] = {{"", 4},   {"LE", 2}, {"ben l", 1}, {"sun", 1},
                                                   {"åB", 2}, {"ee", 0}, {"%", 0},     {"Lñe", 0}};
    for (const auto& [text, count] : names)
        EXPECT_EQ(Search.LoadCheckedInByName(text).RecordCount(), count) << text.toStdString();

    Hall.Config.SQLFolder += "missing/";
    EXPECT_THROW(Search.LoadAllCheckedIn(), EFileError);
}

TEST_P(CheckOut, AdultsAreListedOnceWithEveryVerificationValue)
{
    const TTestFamily neighbours = AddFamily(Data, 2, "Abel");
    ASSERT_TRUE(SetAuthorization(Data, Lees.Son, neighbours.Father, true));
    ASSERT_TRUE(SetAuthorization(Data, Lees.Son, Lees.Mother, false));
    // A second row for the same pair; the father must still appear once.
    Data.InsertRow("ciauthorized", {{"authpersonid", Lees.Father}, {"hbpersonid", Lees.Son}, {"authorized", 1}});
    // The person's record holds the id of a table entry, while the verification value has to be
    // its text, "Married".
    const QString married = Rows("select tbl_id from csreftbl where descs = 'Married'").value(0);
    Data.Execute("update csind set c_phone = '555-0101', w_phone = '555-0102', wedding_dt = '20100605',"
                 " mid_name = 'Jay', marital_cd = :married, email3 = 'lee@example.org'",
                 {{"married", married}});

    const auto adults = LoadAuthorizedForCheckOut(Data, Hall.Config, Hall.Dictionary, Lees.Son,
                                                  {83, 79, 77, 74, 21, 46, 47, 27, MaritalStatus, 99999});

    // The withdrawn mother is missing. Tom Lee comes before the neighbour although Abel sorts
    // first, and his relationship differs just by the star.
    ASSERT_EQ(adults.size(), 2);
    EXPECT_EQ(adults[0].Name, "Tom Lee");
    EXPECT_EQ(adults[0].Relationship, adults[1].Relationship + " *");
    // Values come in the order in which the ids were asked for. The unknown id 99999 yields an
    // empty string instead of shifting the rest.
    EXPECT_THAT(adults[0].Verification, ElementsAre("555-0101", "555-0100", "555-0102", "Jay", "04/12/1985",
                                                    Lees.EnvelopeNumber, "06/05/2010", "45402", "Married", ""));
    // The last choice joins all addresses. Empty ones are skipped, so a single address gives one
    // choice and no joined one.
    EXPECT_EQ(EmailChoices(adults[0].Emails, Hall.Dictionary).last().Recipients, "tom@example.org; lee@example.org");
    EXPECT_EQ(EmailChoices({"", "one@example.org", ""}, Hall.Dictionary).size(), 1);
}

TEST(CheckOutKeyBuffer, StaysInStepFromScanToScan)
{
    TCheckOutKeyBuffer buffer;
    QStringList scans;
    // The line feed after the first code and the return after the fob must not produce empty
    // scans. "XY" is dropped when "=K" begins a fob, and the unfinished "=K1234" at the end gives
    // nothing.
    for (const QChar key : QString("ABC123\r\nXY=KFOB000000000000001?\rDEF456\r=K1234")) {
        if (const auto scan = buffer.KeyPressed(key))
            scans += (scan->KeyFob ? "fob " : "code ") + scan->Code;
    }
    EXPECT_THAT(scans, ElementsAre("code ABC123", "fob FOB000000000000001", "code DEF456"));
}

} // namespace
} // namespace harbane::test

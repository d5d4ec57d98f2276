/*
 * Runs whole check-ins on test stations that share one database, then compares the notices
 * returned, the rows stored and the labels, e-tickets and alert passes recorded. The usual path
 * identifies an adult, chooses people with their events and badge options, and calls DivazAr,
 * which turns those choices into rows. Lobby is the main station, and Hall works on the same rows
 * as a second one. Rows are prepared and read through Data, apart from Lobby.Data, where most
 * faults are placed. The last test needs no database and looks at generated security codes alone.
 */
#include "common/settings/VXIniFile.h"
#include "tests/checkin/fixture/TestStation.h"

#include <QRegularExpression>
#include <QSet>

namespace harbane::test {
namespace {

using namespace checkin;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class CheckIn : public TCheckInTest
{
protected:
    /// Every row that a check-in may write.
    QStringList Everything()
    {
        // Lists compare element by element, so a snapshot taken before a failed check-in equals a
        // later one only if no row was added, lost or changed.
        QStringList rows;
        for (const QString table : {"ciindividuals", "csattr", "ciattributes", "ciindividualevents", "csattend",
                                    "cicheckinevents", "cicheckin", "cialerts"})
            rows += Rows("select * from " + table);
        return rows;
    }

    // A threshold of 1 is reached by the first child in a room. The e-ticket setting is written
    // before StartCheckIn so that the station starts with it.
    void TurnOnAlertsAndETickets()
    {
        Data.Execute("update cirooms set alert = 1, threshold = 1");
        WriteIniInteger(Lobby.Config.CIUserPrefINI, "CIAPPCONFIG", "CLAIMTICKET_ETICKET", 1);
        Lobby.StartCheckIn();
    }
};
ON_BOTH_BACK_ENDS(CheckIn);

// Matches the title and leaves the text open, so tests that use it do not depend on a notice's
// wording.
auto Titled(const QString& title)
{
    return Field(&TCheckInNotice::Title, title);
}

TEST_P(CheckIn, FamilySharesOneCodeAndEachEventGetsItsRows)
{
    TurnOnAlertsAndETickets();
    Lobby.Identify(Lees.Father);
    // Two events for the son and one for the baby must end as two check-in rows and three event
    // rows. The note is given to the son alone, to show that it does not spread to the baby.
    Lobby.Choose(Lees.Son, {Nursery, Worship}).Options.KioskNote = "Naps at ten";
    Lobby.Choose(Lees.Baby, {Nursery});
    int steps = 0;

    const TCheckInResult result = Lobby.Engine.DivazAr([&] { ++steps; });

    ASSERT_EQ(result.Outcome, TCheckInOutcome::CheckedIn);
    EXPECT_THAT(result.Notices(), IsEmpty());
    // Two people with three events between them give two steps, so progress does not count events.
    EXPECT_EQ(steps, 2);
    const auto [code, session] = result.Codes;
    // The session ID is the code followed by twelve hexadecimal digits, so the code can be read
    // back from its start.
    EXPECT_THAT(session.toStdString(), testing::MatchesRegex(code.toStdString() + "[0-9A-F]{12}"));

    // Both children's rows end in these seven values, in the column order of the query below. One
    // shared string therefore proves that family, code, authorizing adult and session are the same
    // for both.
    const QString visit = QStringList{Lees.FamilyID, code, Lees.Father, "0", session, "admin", "Lobby"}.join('|');
    EXPECT_THAT(Rows("select hbpersonid, kiosknote, hbfamilyid, securitycode, authorizedid, authlevel,"
                     " checkinsessionid, checkedinby, kioskname from cicheckin"),
                UnorderedElementsAre(Lees.Son + "|Naps at ten|" + visit, Lees.Baby + "||" + visit));
    EXPECT_EQ(Lobby.Engine.CheckedIn(Lees.Son).value().CheckedIn, Sunday);

    const auto place = [](const QString& person, int event, int room) {
        return QString("%1|%2|%3").arg(person).arg(event).arg(room);
    };
    // Worship has no room, yet its row is written all the same, with 0 as the room.
    EXPECT_THAT(
        Rows("select hbpersonid, eventid, roomid from cicheckinevents where checkinsessionid = :s", {{"s", session}}),
        UnorderedElementsAre(place(Lees.Son, Nursery, NurseryRoom), place(Lees.Son, Worship, 0),
                             place(Lees.Baby, Nursery, NurseryRoom)));
    EXPECT_THAT(
        Rows("select ind_id, class_id, attd_type, loc_id, create_by from csattend where attd_dt = :t", {{"t", Sunday}}),
        UnorderedElementsAre(Lees.Son + "|Nursery|SS|000|admin", Lees.Son + "|Worship|SS|000|admin",
                             Lees.Baby + "|Nursery|SS|000|admin"));

    // The two children belong to one session, so there is one label job and one e-ticket rather
    // than one per child.
    EXPECT_THAT(Lobby.Recorded.PrintedSessions, ElementsAre(session));
    EXPECT_THAT(Lobby.Recorded.ETickets, ElementsAre("tom@example.org|" + code + '|' + session));
    EXPECT_EQ(Lobby.Recorded.AlertPasses, 1);
}

TEST_P(CheckIn, ChoicesAreOfferedAgainOnTheSameWeekdayOnly)
{
    Lobby.Identify(Lees.Father);
    Lobby.Choose(Lees.Son, {Nursery, Worship});
    ASSERT_EQ(Lobby.Engine.DivazAr().Outcome, TCheckInOutcome::CheckedIn);
    // Removes the open check-in, so that what Hall offers next comes from the remembered choices
    // alone.
    Data.Execute("delete from cicheckin");

    // The 17th is a Sunday like the day of the first check-in. Worship is switched off at Hall, so
    // of the two remembered events Nursery alone comes back.
    SetNow("2024-03-17 09:00");
    Hall.Events.SetEventActive(Worship, false);
    Hall.Identify(Lees.Mother);
    EXPECT_TRUE(Hall.Person(Lees.Son).IsCheckingIn());
    EXPECT_THAT(Hall.Person(Lees.Son).EventIDList, ElementsAre(TItemData{Nursery, {}, "Nursery 09:00 AM-10:00 AM"}));
    EXPECT_FALSE(Hall.Person(Lees.Baby).Checked);

    // The 16th is a Saturday, so choices remembered on a Sunday must not appear.
    SetNow("2024-03-16 09:00");
    Hall.Identify(Lees.Mother);
    EXPECT_FALSE(Hall.Person(Lees.Son).Checked);
    EXPECT_FALSE(Hall.Person(Lees.Son).EventsFound());
}

TEST_P(CheckIn, FailureAtAnyStatementLeavesNothingAndCompleteThenWorks)
{
    TurnOnAlertsAndETickets();
    const TItemData nuts = AddAllergy(Data, "Nuts");
    const TItemData bag = AddReferenceItem(Data, TReferenceKind::DropOffItem, "Bag");
    GiveAllergy(Data, Lees.Baby, nuts);
    Lobby.Identify(Lees.Father);
    Lobby.Choose(Lees.Son, {Nursery, Worship}).Options = {{nuts}, {}, {bag}, "Shy", true};
    // The baby has an allergy on record and gets empty options, so completing must delete a csattr
    // row as well as add the son's. The loop below thus meets faults in both kinds of change.
    Lobby.Choose(Lees.Baby, {Nursery}).Options = {};
    const QStringList before = Everything();

    // Fails statement 1, then 2, and so on, without having to know how many a check-in runs. Once
    // n is beyond the last statement the fault does not strike, that attempt succeeds and the loop
    // ends.
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        const TStatementFault fault(Lobby.Data, n);
        const TCheckInResult result = Lobby.Engine.DivazAr();
        if (!fault.Struck()) {
            ASSERT_EQ(result.Outcome, TCheckInOutcome::CheckedIn);
            break;
        }
        ASSERT_THAT(result.Notices(), ElementsAre(Titled("Check-In Failed")));
        // A failed attempt is not finished and is no lost connection. The next round calls DivazAr
        // again without identifying or choosing anew, so the choices must survive the failure too.
        ASSERT_FALSE(result.IsFinished());
        ASSERT_NO_THROW(result.RethrowLostConnection());
        ASSERT_EQ(Everything(), before);
    }

    EXPECT_EQ(Count("cicheckin"), 2);
    EXPECT_THAT(Rows("select ind_id from csattr"), ElementsAre(Lees.Son));
    // The recorded lists span every attempt in the loop. One entry in each means that no failed
    // attempt printed, sent a ticket or started an alert pass.
    EXPECT_EQ(Lobby.Recorded.PrintedSessions.size(), 1);
    EXPECT_EQ(Lobby.Recorded.ETickets.size(), 1);
    EXPECT_EQ(Lobby.Recorded.AlertPasses, 1);
}

TEST_P(CheckIn, OnlyALostConnectionIsPassedOn)
{
    // The short timeout keeps the wait for the other station's transaction to 50 milliseconds.
    TTestStation impatient(Database.Settings(), "Porch", {.BusyTimeout = std::chrono::milliseconds(50)});
    impatient.Identify(Lees.Father);
    impatient.Choose(Lees.Son, {Nursery});
    {
        // The open transaction blocks writes until the end of this block. A busy database is
        // reported as Failed, but RethrowLostConnection stays silent because the connection still
        // works.
        const TWriteTransaction otherStation(Data);
        const TCheckInResult busy = impatient.Engine.DivazAr();
        EXPECT_EQ(busy.Outcome, TCheckInOutcome::Failed);
        EXPECT_NO_THROW(busy.RethrowLostConnection());
    }

    // Here the fault is chosen by statement text instead of by number. DivazAr still returns
    // Failed and does not throw; the exception comes out when the caller asks for it with
    // RethrowLostConnection.
    const TStatementFault fault(impatient.Data, "csattend", TDatabaseFailure::ConnectionLost);
    const TCheckInResult lost = impatient.Engine.DivazAr();
    EXPECT_EQ(lost.Outcome, TCheckInOutcome::Failed);
    EXPECT_THROW(lost.RethrowLostConnection(), EDatabaseError);
    EXPECT_EQ(Count("ciindividualevents"), 0);
}

TEST_P(CheckIn, FailedPrintUndoesNothingAndShowsTheCode)
{
    TurnOnAlertsAndETickets();
    // The printer refuses, throws, or is missing altogether. Each case takes another child,
    // because a child who is already checked in would be skipped and nothing would be printed.
    const std::pair<QString, std::function<void()>> cases[] = {
        {Lees.Son, [&] { Lobby.Recorded.Printer = [] { return false; }; }},
        {Lees.Daughter, [&] { Lobby.Recorded.Printer = []() -> bool { throw EError("Out of labels"); }; }},
        {Lees.Baby, [&] { Lobby.Services.Labels = nullptr; }}};

    for (const auto& [child, breakPrinter] : cases) {
        breakPrinter();
        Lobby.Identify(Lees.Father);
        Lobby.Choose(child, {Nursery});
        const TCheckInResult result = Lobby.Engine.DivazAr();

        EXPECT_EQ(result.Outcome, TCheckInOutcome::CheckedIn);
        ASSERT_THAT(result.Notices(), ElementsAre(Titled("Labels Not Printed")));
        // The first six characters of the session ID are the security code, which the family needs
        // when it has no label.
        EXPECT_THAT(result.Notices()[0].Text, HasText(Lobby.Engine.CheckedIn(child).value().SessionID.left(6)));
    }
    // E-tickets go out although no label was printed. Three children in the same room still lead
    // to one alert pass.
    EXPECT_EQ(Lobby.Recorded.ETickets.size(), 3);
    EXPECT_EQ(Lobby.Recorded.AlertPasses, 1);
    EXPECT_THAT(ErrorLog(), HasText("Out of labels"));

    // Labels is still null from the last case. With printing turned off that is no failure, so no
    // notice appears.
    Lobby.Config.UsePrinters = false;
    Lobby.Identify(Lees.Father);
    Lobby.Choose(Lees.Father, {Worship});
    EXPECT_THAT(Lobby.Engine.DivazAr().Notices(), IsEmpty());
}

TEST_P(CheckIn, NothingIsPrintedWithoutAnEventOrWithoutAnybody)
{
    TurnOnAlertsAndETickets();
    // Marks everybody as checked without giving them an event, which is the state that must be
    // refused before any row is written.
    Data.Execute("update ciindividuals set checked0 = 1");
    Lobby.Identify(Lees.Father);
    const QStringList before = Everything();
    EXPECT_THAT(Lobby.Engine.DivazAr().Notices(), ElementsAre(Titled("Events Not Selected")));
    EXPECT_EQ(Everything(), before);

    Lobby.People.SetPersonChecked(0, false);
    const TCheckInResult result = Lobby.Engine.DivazAr();
    EXPECT_THAT(result.Notices(), ElementsAre(Titled("Nobody Checked In")));
    // Completing with nobody checked counts as finished, unlike a failure. The unchecking itself
    // is stored: five rows go from 1 back to 0.
    EXPECT_TRUE(result.IsFinished());
    EXPECT_EQ(Count("ciindividuals where checked0 = 0"), 5);
    EXPECT_THAT(Lobby.Recorded.PrintedSessions + Lobby.Recorded.ETickets, IsEmpty());
}

TEST_P(CheckIn, ChildIsCheckedInOnceWhoeverIsFasterAndHoweverOftenCompleteIsTapped)
{
    Lobby.Identify(Lees.Father);
    Lobby.Choose(Lees.Son, {Nursery});
    Lobby.Choose(Lees.Baby, {Nursery});
    // Hall takes the son after Lobby has loaded and chosen him, so Lobby completes with outdated
    // data and must find the newer row by itself. The baby is still checked in.
    Hall.CheckIn(Lees.Mother, {Lees.Son}, Worship);

    const TCheckInResult result = Lobby.Engine.DivazAr();
    EXPECT_THAT(result.Notices(), ElementsAre(TCheckInNotice{"Already Checked In", "Ben Lee is already checked in."}));
    // A second tap adds nothing: one attendance row per child and one print at Lobby remain.
    EXPECT_EQ(Lobby.Engine.DivazAr().Outcome, TCheckInOutcome::NobodyCheckedIn);

    EXPECT_THAT(Rows("select hbpersonid, kioskname from cicheckin"),
                UnorderedElementsAre(Lees.Son + "|Hall", Lees.Baby + "|Lobby"));
    EXPECT_EQ(Count("csattend"), 2);
    EXPECT_EQ(Lobby.Recorded.PrintedSessions.size(), 1);
}

TEST_P(CheckIn, WhatAnotherStationAddedMeanwhileSurvives)
{
    const TItemData eggs = AddAllergy(Data, "Eggs");
    const TItemData milk = AddAllergy(Data, "Milk");
    const TItemData nuts = AddAllergy(Data, "Nuts");
    const TItemData aid = AddReferenceItem(Data, TReferenceKind::SpecialNeed, "Hearing Aid");
    const TItemData bag = AddReferenceItem(Data, TReferenceKind::DropOffItem, "Bag");
    const TItemData coat = AddReferenceItem(Data, TReferenceKind::DropOffItem, "Coat");
    GiveAllergy(Data, Lees.Son, eggs);
    GiveReferenceItem(Data, Lees.Son, bag);

    // Lobby loads the son with eggs and bag, and the user changes that to milk and coat. What
    // other stations add after this point is unknown to Lobby.
    Lobby.Identify(Lees.Father);
    Lobby.Choose(Lees.Son, {Nursery}).Options = {.AllergyIDList = {milk}, .ItemsIDList = {coat}};
    GiveAllergy(Data, Lees.Son, milk);
    GiveAllergy(Data, Lees.Son, nuts);
    GiveReferenceItem(Data, Lees.Son, aid);
    ASSERT_EQ(Lobby.Engine.DivazAr().Outcome, TCheckInOutcome::CheckedIn);

    Hall.Identify(Lees.Mother);
    // Eggs and bag were seen and dropped, so they go. Nuts and aid were never seen here, so they
    // stay. Milk was added on both sides and must be stored once, which leaves two csattr rows.
    EXPECT_EQ(Hall.Person(Lees.Son).Options, (TBadgeOptions{{milk, nuts}, {aid}, {coat}}));
    EXPECT_EQ(Count("csattr"), 2);
}

TEST_P(CheckIn, NoteIsKeptForNextTimeOnlyWhenAsked)
{
    // Stored is the note and its flag afterwards; the note is "Old" beforehand in every case. The
    // first and last cases type the same text without saving and differ in WasSaved: unsaved
    // before, the row stays as it was, while clearing a set flag empties the note.
    const struct
    {
        bool WasSaved;
        QString Typed;
        bool Save;
        QString Stored;
    } cases[] = {{false, "Old", false, "Old|0"},
                 {true, "Old", true, "Old|1"},
                 {false, "New", true, "New|1"},
                 {false, "New", false, "|0"},
                 {true, "Old", false, "|0"}};

    for (const auto& [wasSaved, typed, save, stored] : cases) {
        Data.Execute("delete from cicheckin");
        Data.Execute("update ciindividuals set kiosknote = 'Old', savekiosknote = :saved", {{"saved", wasSaved}});
        Lobby.Identify(Lees.Father);
        TBadgeOptions& options = Lobby.Choose(Lees.Father, {Worship}).Options;
        options.KioskNote = typed;
        options.SaveKioskNote = save;
        ASSERT_EQ(Lobby.Engine.DivazAr().Outcome, TCheckInOutcome::CheckedIn);

        // The visit keeps the typed note whether or not it is saved for next time. The filter on
        // passcode below picks the father's row.
        EXPECT_THAT(Rows("select kiosknote from cicheckin"), ElementsAre(typed));
        EXPECT_THAT(Rows("select kiosknote, savekiosknote from ciindividuals where passcode <> ''"),
                    ElementsAre(stored));
    }
}

TEST_P(CheckIn, SpeedCheckInRedrawsATakenCodeAndRemembersNothing)
{
    const QString taken = Hall.CheckIn(Lees.Mother, {Lees.Baby}, Nursery).SecurityCode;
    // The first code is in use at Hall, so it must be drawn again. The list holds two codes for
    // the failed attempt and the retry together; a third draw would call takeFirst on an empty
    // list, which Qt does not allow.
    Lobby.Engine.SetCodeSource([codes = QStringList{taken, "XYZ789"}]() mutable { return codes.takeFirst(); });
    TurnOnAlertsAndETickets();
    ASSERT_TRUE(Lobby.People.AddSingleIndividual(Lees.Son, true));
    const TIndividual& son = Lobby.Choose(Lees.Son, {Nursery, Worship});
    {
        const TStatementFault fault(Lobby.Data, "csattend");
        EXPECT_EQ(Lobby.Engine.SpeedCheckIn(son).Outcome, TCheckInOutcome::Failed);
        // The queued alert is undone together with the failed check-in.
        EXPECT_EQ(Count("cialerts"), 0);
    }

    EXPECT_EQ(Lobby.Engine.SpeedCheckIn(son).Codes.SecurityCode, "XYZ789");
    EXPECT_THAT(Lobby.Engine.SpeedCheckIn(son).AlreadyCheckedIn, ElementsAre("Ben Lee"));

    // Two events were chosen, but speed check-in stores one, and the son stands as his own
    // authorized person.
    EXPECT_THAT(Rows("select c.authorizedid, e.eventid from cicheckin c join cicheckinevents e"
                     " on e.checkinsessionid = c.checkinsessionid where c.securitycode = 'XYZ789'"),
                ElementsAre(Lees.Son + '|' + QString::number(Nursery)));
    EXPECT_EQ(Count("ciindividualevents where hbpersonid = :son", {{"son", Lees.Son}}), 0);
    EXPECT_THAT(Lobby.Recorded.PrintedSessions, IsEmpty());
    EXPECT_EQ(Lobby.Recorded.AlertPasses, 1);
}

TEST(SecurityCode, NeverBeginsItsLettersOrDigitsWithAPair)
{
    // The first letter must differ from the second, and the first digit from the second; later
    // repeats are allowed. ABB122 passes, while AAB123 and ABC112 do not.
    const QRegularExpression form(R"(^([A-Z])(?!\1)[A-Z]{2}(\d)(?!\2)\d{2}$)");
    QSet<QString> codes;
    for (int i = 0; i < 1000; ++i)
        codes.insert(GenerateSecurityCode());

    EXPECT_EQ(codes.values().filter(form).size(), codes.size());
    // The set drops repeats. The form allows 26*25*26 letter groups and 10*9*10 digit groups,
    // about 15 million codes, so 1000 even draws should hardly ever repeat.
    EXPECT_GT(codes.size(), 990);
}

} // namespace
} // namespace harbane::test

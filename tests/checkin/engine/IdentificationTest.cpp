/*
 * Checks how a person is recognized, by pass code, envelope number, finger or scan, and what the
 * check-in screen then shows. Kiosk works in two steps: a number or code finds a person, and last
 * name letters or a finger must confirm that person before an ID is handed out.
 * PrepareCheckInScreenData takes an ID, loads the people that person may check in and announces
 * the result through the hub, whose signals the fixture collects. A session stays open until
 * EndSession, and further persons and scans are turned away meanwhile.
 */
#include "checkin/checkin/engine/ciIdentification.h"
#include "checkin/people/authorization/ciAuthorization.h"
#include "tests/checkin/fixture/TestStation.h"

namespace harbane::test {
namespace {

using namespace checkin;
using enum TIdentifyStep;
using testing::ElementsAre;
using testing::IsEmpty;

class Identification : public TCheckInTest
{
protected:
    Identification()
    {
        QObject::connect(&Lobby.Hub, &TMessageHub::DisplayCheckIn,
                         [this](int count) { Signals << QString::number(count); });
        QObject::connect(&Lobby.Hub, &TMessageHub::NotAuthorized, [this] { Signals << "not authorized"; });
        // Both scan signals feed one list, so a test sees a result whichever signal carried it,
        // and sees it twice if both fired.
        for (const auto signal : {&TMessageHub::ScanResult, &TMessageHub::KeyFobScan})
            QObject::connect(&Lobby.Hub, signal, [this](const TScanOutcome& scan) { Scans << scan; });
    }

    // Changes every row of csind, so the name holds for whichever family member the code finds.
    void Rename(const QString& lastName) { Data.Execute("update csind set last_name = :name", {{"name", lastName}}); }

    // Keeps the order of the screen, which the tests compare as well.
    QStringList FirstNames() const
    {
        QStringList names;
        for (const TIndividual& person : Lobby.People.Individuals())
            names << person.NameFirst;
        return names;
    }

    TKioskIdentification Kiosk{Lobby.Engine};
    QStringList Signals;
    QList<TScanOutcome> Scans;
};
ON_BOTH_BACK_ENDS(Identification);

TEST_P(Identification, OnlyTheRightLettersOpenAFamily)
{
    // Three characters are needed, or the whole name if it is shorter: "sm" for Smith asks again,
    // while "lu" for Li is already wrong. Case is ignored, also beyond ASCII. A blank counts as a
    // character, so "de " opens De Vries but "sm " does not open Smith.
    const std::tuple<QString, QString, TIdentifyStep> cases[] = {
        {"Smith", "smi", Identified},   {"Smith", "sm", AskLetters},     {"Smith", "smy", WrongLetters},
        {"Smith", "   ", WrongLetters}, {"Smith", "sm ", WrongLetters},  {"Li", "LI", Identified},
        {"Li", "lu", WrongLetters},     {"Ångström", "ång", Identified}, {"De Vries", "de ", Identified}};

    for (const auto& [lastName, typed, step] : cases) {
        SCOPED_TRACE((lastName + ": " + typed).toStdString());
        Rename(lastName);
        // The code is entered afresh for each case, since an answer may end the verification.
        // Lower case shows that the case of a pass code does not matter.
        ASSERT_EQ(Kiosk.EnterPassCode(Lees.PassCode.toLower()).Step, AskLetters);
        const TIdentifyResult result = Kiosk.CheckLastNameLetters(typed);
        EXPECT_EQ(result.Step, step);
        EXPECT_EQ(result.IndID, step == Identified ? Lees.Father : "");
    }

    // A blank last name offers nothing to compare, so the person is reported as Incomplete, and
    // typing blanks must not match it.
    Rename(" ");
    EXPECT_EQ(Kiosk.EnterEnvelopeNumber(Lees.EnvelopeNumber).Step, Incomplete);
    EXPECT_EQ(Kiosk.CheckLastNameLetters("   ").Step, WrongLetters);
}

TEST_P(Identification, HalfFinishedVerificationIsNotLeftForTheNextPerson)
{
    // Each action must end the pending verification: forgetting, wrong letters, right letters, an
    // unknown code, a finger, and a lookup that throws.
    const std::function<void()> interruptions[] = {[&] { Kiosk.Forget(); },
                                                   [&] { std::ignore = Kiosk.CheckLastNameLetters("abc"); },
                                                   [&] { std::ignore = Kiosk.CheckLastNameLetters("lee"); },
                                                   [&] { std::ignore = Kiosk.EnterPassCode("unknown"); },
                                                   [&] { std::ignore = Kiosk.IdentifyByFinger(); },
                                                   [&] {
                                                       // The first statement fails, so the old person must
                                                       // be dropped before or despite the failing lookup.
                                                       const TStatementFault fault(Lobby.Data, 1);
                                                       EXPECT_THROW(std::ignore = Kiosk.EnterEnvelopeNumber("7"),
                                                                    EDatabaseError);
                                                   }};

    for (const auto& interrupt : interruptions) {
        ASSERT_EQ(Kiosk.EnterEnvelopeNumber(Lees.EnvelopeNumber).Step, AskLetters);
        interrupt();
        EXPECT_FALSE(Kiosk.AwaitsLetters());
        // These are the right letters for the family, so they would open it if the earlier person
        // were still remembered.
        EXPECT_EQ(Kiosk.CheckLastNameLetters("lee").Step, WrongLetters);
    }
}

TEST_P(Identification, LettersNeverReplaceAFinger)
{
    Lobby.Config.CHECKINTYPE_VERIFY_WITH_FINGERPRINT = true;
    // With finger verification on, even the correct letters are refused, and so is an empty entry.
    for (const QString letters : {"lee", "   ", ""}) {
        ASSERT_EQ(Kiosk.EnterPassCode(Lees.PassCode).Step, AskFinger);
        EXPECT_EQ(Kiosk.CheckLastNameLetters(letters).Step, WrongLetters);
    }

    // The mother's finger does not confirm the father's pass code. Used without a code, the same
    // finger identifies her.
    Lobby.Recorded.FingerOf = Lees.Mother;
    ASSERT_EQ(Kiosk.EnterPassCode(Lees.PassCode).Step, AskFinger);
    EXPECT_EQ(Kiosk.VerifyFinger().Step, WrongFinger);
    EXPECT_EQ(Kiosk.IdentifyByFinger().IndID, Lees.Mother);

    Lobby.Recorded.FingerOf = Lees.Father;
    ASSERT_EQ(Kiosk.EnterPassCode(Lees.PassCode).Step, AskFinger);
    EXPECT_EQ(Kiosk.VerifyFinger().IndID, Lees.Father);

    // A missing reader counts as a wrong finger, so verification is refused and not skipped.
    Lobby.Services.Fingerprints = nullptr;
    ASSERT_EQ(Kiosk.EnterPassCode(Lees.PassCode).Step, AskFinger);
    EXPECT_EQ(Kiosk.VerifyFinger().Step, WrongFinger);
}

TEST_P(Identification, BlankCodeFindsNobody)
{
    // Plants rows whose codes and IDs are blank. A lookup that compared blank input with the
    // tables would find them.
    Data.Execute("update ciindividuals set passcode = '', keyfobcode = ''");
    Data.Execute("update csind set env_no = ''");
    Data.InsertRow("ciauthorized", {{"authpersonid", ""}, {"hbpersonid", Lees.Son}, {"authorized", 1}});
    Data.InsertRow("csind", {{"ind_id", ""}});

    for (const QString blank : {"", "   "}) {
        EXPECT_EQ(Kiosk.EnterPassCode(blank).Step, NotFound);
        EXPECT_EQ(Kiosk.EnterEnvelopeNumber(blank).Step, NotFound);
        EXPECT_FALSE(Lobby.Engine.GetHBIndIDFromPasscode(blank, TCodeKind::KeyFob));
        EXPECT_FALSE(Lobby.People.AddSingleIndividual(blank, true));
        Lobby.Engine.PrepareCheckInScreenData(blank);
    }
    // Both entries come from PrepareCheckInScreenData, one per blank; the other lookups send no
    // signal.
    EXPECT_THAT(Signals, ElementsAre("not authorized", "not authorized"));
}

TEST_P(Identification, AdultComesFirstAndSeesEachAuthorizedPersonOnce)
{
    ASSERT_TRUE(SetAuthorization(Data, Lees.Daughter, Lees.Mother, false));
    // A second authorization row for the son and two pictures of the mother would multiply people
    // in a plain join. The count of 4 and the name list show that each person appears once.
    Data.InsertRow("ciauthorized", {{"authpersonid", Lees.Mother}, {"hbpersonid", Lees.Son}, {"authorized", 1}});
    for (int copy = 0; copy < 2; ++copy)
        Data.InsertRow("cspicture", {{"owner_id", Lees.Mother}, {"pict", QByteArray("portrait")}});
    Hall.CheckIn(Lees.Father, {Lees.Baby}, Nursery);

    Lobby.Engine.PrepareCheckInScreenData(Lees.Mother);
    Lobby.Engine.PrepareCheckInScreenData(Lees.Father); // too early: the mother is still at the screen

    EXPECT_THAT(Signals, ElementsAre("4"));
    EXPECT_THAT(FirstNames(), ElementsAre("Ann", "Tom", "Ben", "Zoe"));
    EXPECT_TRUE(Lobby.Person(Lees.Baby).CheckedIn);
    EXPECT_EQ(Lobby.People.GetPicture(Lees.Mother), "portrait");

    // Ending the session empties the list and lets the next person in. The son is then turned
    // away, as a child cannot open a session here.
    Lobby.Engine.EndSession();
    EXPECT_THAT(FirstNames(), IsEmpty());
    Lobby.Engine.PrepareCheckInScreenData(Lees.Son);
    EXPECT_THAT(Signals, ElementsAre("4", "not authorized"));
}

TEST_P(Identification, FamilyThatCannotBeReadWhollyIsNotShown)
{
    // Each round fails a later statement, until one runs through and DisplayCheckIn fills Signals,
    // which ends the loop.
    for (int n = 1; Signals.isEmpty(); ++n) {
        const TStatementFault fault(Lobby.Data, n);
        try {
            Lobby.Engine.PrepareCheckInScreenData(Lees.Father);
            // Reaching this line after the fault struck would mean that a family with something
            // missing was shown as complete.
            ASSERT_FALSE(fault.Struck()) << "The failure of statement " << n << " was swallowed.";
        } catch (const EDatabaseError&) {
            ASSERT_THAT(FirstNames(), IsEmpty());
            // If the flag stayed set, the next attempt would be ignored as too early, just as a
            // second person is during an open session.
            ASSERT_FALSE(Lobby.Config.CheckInSessionInProgress);
        }
    }
}

TEST_P(Identification, ScanMeansWhatTheActiveWindowNeeds)
{
    using enum TActiveFormType;
    using enum TScanKind;
    const QString fob = "=K" + Lees.KeyFob;
    const QString blankFob = "=K" + QString(18, ' ');
    const QString foreign = "=X" + Lees.KeyFob;
    // Gives the mother a blank key fob code, so a blank fob would find her if it were looked up.
    Data.InsertRow("ciindividuals", {{"hbpersonid", Lees.Mother}, {"keyfobcode", ""}});

    // A person barcode is a two-character prefix and 16 characters, padded with blanks: "*I42" and
    // 14 blanks give "42". A new prefix drops an unfinished scan, and "?" or a line break inside a
    // fob is ignored. The same fob yields a person at the kiosk and the speed window, but the bare
    // code at aftScanKeyFob. No value for the kind means that nothing is announced.
    const std::tuple<TActiveFormType, QString, std::optional<TScanKind>, QString> cases[] = {
        {aftKiosk, "*S" + Lees.Mother + "\r\n", PersonBarcode, Lees.Mother},
        {aftKiosk, "*I42" + QString(14, ' '), PersonBarcode, "42"},
        {aftKiosk, "*I" + QString(16, ' '), PersonNotFound, ""},
        {aftKiosk, "*S" + Lees.Mother.left(15), std::nullopt, ""},
        {aftKiosk, "*S123" + QString(fob).insert(9, "?\n"), KeyFob, Lees.Father},
        {aftKiosk, "*S123%" + QString(40, '7'), std::nullopt, ""},
        {aftKiosk, blankFob, ScanError, ""},
        {aftKiosk, foreign, UnknownData, ""},
        {aftCheckInStaff, foreign, std::nullopt, ""},
        {aftCheckInStaff, "=K" + QString(18, '7'), PersonNotFound, ""},
        {aftCheckInStaff, blankFob, ScanError, ""},
        {aftCheckInSpeed, blankFob, ScanError, ""},
        {aftCheckInSpeed, fob, KeyFob, Lees.Father},
        {aftAuthInd, fob, KeyFob, ""},
        {aftScanKeyFob, fob, KeyFob, Lees.KeyFob},
        {aftScanKeyFob, blankFob, ScanError, ""},
        {aftDriversLic, fob, std::nullopt, ""}};

    for (const auto& [window, keys, kind, data] : cases) {
        Scans.clear();
        Lobby.Config.ActiveFormType = window;
        // The loop does not reset the scanner, so what an unfinished scan leaves behind is still
        // there when the next case starts.
        for (const QChar key : keys)
            Lobby.Scanner.KeyPressed(key);
        QList<TScanOutcome> expected;
        if (kind)
            expected.append({window, *kind, data});
        EXPECT_EQ(Scans, expected) << keys.toStdString();
    }
}

TEST_P(Identification, ScanDuringACheckInIsDiscarded)
{
    Lobby.Identify(Lees.Father);
    // One complete scan and half of another arrive during the session. The other half follows
    // after it, and the two halves must not join into a valid barcode.
    Lobby.Scanner.KeyPressed("*S" + Lees.Mother + "*S" + Lees.Mother.left(8));
    Lobby.Engine.EndSession();
    Lobby.Scanner.KeyPressed(Lees.Mother.mid(8));
    EXPECT_THAT(Scans, IsEmpty());
}

} // namespace
} // namespace harbane::test

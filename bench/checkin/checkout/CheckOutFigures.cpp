/*
 * Times three jobs of a check-out desk through its real windows: scanning a code and checking a
 * family out, showing the cards of a room, and checking everybody out at once. The first two run
 * on a small and a large church, and the large one may take at most 1.5 times as long as the
 * small. The bulk job is held against plain SQL that moves the same kind of rows to the logs. All
 * of them work on a desk that fills its own database, and they check what the window shows, so
 * that a quick failure does not count as a good time.
 */
#include "bench/support/Figure.h"
#include "checkin/checkin/checkout/ciCheckOutBatch.h"
#include "checkin/checkin/checkout/ui/ciCardFlow.h"
#include "checkin/checkin/checkout/ui/frmCheckOutCardView.h"
#include "checkin/checkin/checkout/ui/frmCheckOutListView.h"
#include "checkin/checkin/checkout/ui/frmMassCheckOut.h"
#include "checkin/checkin/labels/ciBadgeTicketData.h"
#include "checkin/checkin/labels/ciReportListLoader.h"
#include "common/grid/ui/VXGrid.h"
#include "database/Congregation.h"
#include "tests/checkin/fixture/TestStation.h"
#include "tests/support/ui/TestWindows.h"

#include <QTest>

namespace harbane::bench {
namespace {

using namespace checkin;
using namespace test;

struct TChurchSize
{
    int People = 0;
    int OpenCheckIns = 0;
};

// Large has twenty times the people and four times the open check-ins of Small, so work that grows
// with the tables breaks the limit of 1.5 times.
constexpr TChurchSize Small{1'000, 500};
constexpr TChurchSize Large{20'000, 2'000};
// Has to stay within the 500 check-ins of Small, so that the room holds equally many cards in both
// churches.
constexpr int PeopleInRoom = 200;
constexpr int Turns = 7;

void Require(bool condition, const QString& what)
{
    if (!condition)
        throw EError(what + ' ' + ErrorLog());
}

/// A check-out desk in a church whose service is about to end.
struct TBusyDesk
{
    TBusyDesk(TBackEnd backEnd, TChurchSize size) : Database(backEnd), Size(size)
    {
        // The SQL files lie in one folder per dialect, so the path depends on the back end and is
        // set before the check-in starts.
        Station.Config.SQLFolder = BuildFolder() + "bin/sql/" + Data.Dialect().Name() + '/';
        Station.StartCheckIn();
        CheckEverybodyIn();
    }

    /// People with pictures, in sessions of two, of whom the first are in the one room.
    void CheckEverybodyIn()
    {
        // The sample family is left out because ScanAndCheckOut checks its members in itself. The
        // fixed order picks the same people in every round.
        const QStringList people = RowTexts(Data,
                                            "select owner_id from cspicture where owner_id not in (:family)"
                                            " order by owner_id limit "
                                                + QString::number(Size.OpenCheckIns),
                                            {{"family", Family.MemberIDs}});
        TWriteTransaction transaction(Data);
        // The security codes repeat from round to round, so the round is added to the session's
        // identifier to keep it apart from those already logged.
        const QString round = QString::number(++Rounds);
        for (int i = 0; i < people.size(); ++i) {
            // Two neighbours share a code and the first of them is authorised for both: people 4
            // and 5 get code 100002, authorised by person 4, and in round 3 the session 1000023.
            const QString code = QString::number(100'000 + i / 2);
            const TParams visit{{"hbpersonid", people[i]}, {"checkinsessionid", code + round}};
            TParams checkIn{{"securitycode", code}, {"authorizedid", people[i - i % 2]}, {"checkedin", Now()}};
            // The first 200 people go to the room, the others to room 0.
            TParams event{{"eventid", Event}, {"roomid", i < PeopleInRoom ? Room : 0}};
            for (TParams* row : {&checkIn, &event})
                row->insert(row->end(), visit.begin(), visit.end());
            Data.InsertRow("cicheckin", checkIn);
            Data.InsertRow("cicheckinevents", event);
        }
        transaction.Commit();
    }

    // Members are initialised in this order and lean on those above them: the station needs the
    // database, the family, room and event need Data, and Services needs nearly everything. The
    // constructor's body checks people in after that, when the event and the room exist.
    const TTestDatabase Database;
    const TChurchSize Size;
    TTestStation Station{Database.Settings(), "Desk"};
    TVXData& Data = Station.Data;
    const TSampleFamily Family = AddCongregation(Data, Size.People);
    const int Room = AddRoom(Data, {.RoomName = "Ark", .Capacity = 500});
    const int Event = AddEvent(Data, "Class", {Room});
    int Rounds = 0;

    TReportLoader Catalogue{Data, Station.Config};
    TBadgeTicketData Labels{Data, Station.Config, Station.ClaimTickets, Catalogue};
    THBProfileLoader Profiles;
    const TCheckOutServices Services{Data, Station.Config, Station.Dictionary, Station.ClaimTickets, Labels, Profiles};
};

void Show(QWidget& form)
{
    // Opening the window is over when this returns, so it does not weigh on a time taken
    // afterwards.
    form.show();
    Require(QTest::qWaitForWindowActive(&form), "The window did not open.");
    QCoreApplication::processEvents();
}

void Paint(QWidget& form)
{
    // Pending events go first, so that the changes they make are in the picture that is then
    // painted.
    QCoreApplication::processEvents();
    form.repaint();
}

/// The time from the user's answer in the dialog that `button` opens to the painted window.
double FromAnswer(QWidget& form, const QString& button, const std::function<void(QWidget&)>& answer)
{
    QElapsedTimer watch;
    TUser user;
    // The answer must be arranged before the click that brings up the dialog. The watch starts
    // once the dialog is there, so opening it is left out, while the answer, the work that follows
    // and the painting count.
    user.AtNextWindow([&](QWidget& dialog) {
        watch.start();
        answer(dialog);
    });
    Click(form, button);
    Paint(form);
    return double(watch.nsecsElapsed()) / 1e6;
}

double FromConfirmation(QWidget& form)
{
    return FromAnswer(form, "checkOut", [](QWidget& dialog) { Click(dialog, "Continue and Check Out"); });
}

// Sorts its own copy and takes the middle: the fourth of seven times. An even number gives the
// upper of the two middle ones; an empty list is not allowed.
double Median(std::vector<double> times)
{
    std::ranges::sort(times);
    return times[times.size() / 2];
}

double Median(int rounds, const std::function<double()>& measure)
{
    std::vector<double> times(rounds);
    std::ranges::generate(times, measure);
    return Median(times);
}

double ScanAndCheckOut(TBusyDesk& desk)
{
    TFormCheckOutV2 form(desk.Services, nullptr);
    Show(form);
    Click(form, "Barcode");
    // The first two members are left out; the first one brings the others and collects them.
    const QStringList children = desk.Family.MemberIDs.mid(2);
    const TCheckOut checks(desk.Data, desk.Station.Config);

    return Median(5, [&] {
        // Each round checks the children in again, outside the measured time, because the round
        // before checked them out.
        const TSessionCodes codes = desk.Station.CheckIn(desk.Family.MemberIDs[0], children, desk.Event);
        // All but the last character is typed beforehand. With a code such as AB12 the time starts
        // at the 2, the key that completes the scan.
        TypeKeys(form, codes.SecurityCode.chopped(1));
        const double found = Milliseconds([&] {
            TypeKeys(form, codes.SecurityCode.right(1));
            Paint(form);
            // The window asks these before its confirmation opens, where the watch cannot tell them from the dialog.
            for (const QString& child : children)
                checks.MayCollect(desk.Family.MemberIDs[0], child);
            checks.SignatureNeeded(codes.SessionID);
        });
        // The opening of the confirmation dialog falls between the two parts and is in neither.
        return found + FromConfirmation(form);
    });
}

double FirstScreenOfCards(TBusyDesk& desk)
{
    TFormCheckOutCardView form(desk.Services, nullptr);
    Show(form);
    return Median(3, [&] {
        const double time = FromAnswer(form, "Room", [](QWidget& dialog) {
            Find<QListWidget>(dialog, "items").setCurrentRow(0);
            Click(dialog, "OK");
        });
        const QList<TCheckedInCard*>& cards = Find<TCardFlow>(form, "cards").Cards();
        // A screen with missing cards, or whose first card has no picture yet, must not pass for a
        // fast one.
        Require(cards.size() == PeopleInRoom && !cards.first()->Picture().isNull(), "The cards are not shown.");
        return time;
    });
}

// The measure has to leave the desk fit for another call, since it runs seven times on each. It
// returns a median of its own rounds, and the report takes the median of those.
void ReportAgainstSmallChurch(const QString& name, double budget, double (*measure)(TBusyDesk&))
{
    for (const TBackEnd backEnd : {TBackEnd::SQLite, TBackEnd::MariaDB}) {
        TBusyDesk small(backEnd, Small);
        TBusyDesk large(backEnd, Large);
        std::vector<double> smallTimes;
        std::vector<double> largeTimes;
        // They take turns, so that whatever else the machine does weighs on both alike.
        for (int turn = 0; turn < Turns; ++turn) {
            smallTimes.push_back(measure(small));
            largeTimes.push_back(measure(large));
        }
        // With a budget of 150 ms, a small church at 60 ms allows 90 ms, and one at 120 ms allows
        // 150 rather than 180.
        Report(name + '/' + large.Data.Dialect().Name(), Median(largeTimes), "ms",
               std::min(budget, 1.5 * Median(smallTimes)));
    }
}

void BareBulkCheckOut(TVXData& data)
{
    // Used for both the insert and the select, since arg() replaces every %1, so the two column
    // lists cannot drift apart.
    const QString kept = "hbfamilyid, hbpersonid, securitycode, authorizedid, authlevel, checkedin, checkinsessionid,"
                         " checkedinby, kioskname, kiosknote";
    TWriteTransaction transaction(data);
    data.Execute(QString("insert into cicheckoutlog (%1, checkedout, kioskcheckout, checkedoutby)"
                         " select %1, :time, 'Desk', 'admin' from cicheckin")
                     .arg(kept),
                 {{"time", Now()}});
    // The left join also logs events that have no schedule row, with nulls in the schedule's
    // columns.
    data.Execute("insert into cicheckoutlogevents"
                 " (hbpersonid, eventdesc, eventday, eventid, roomid, starttime, endtime, checkinsessionid)"
                 " select hbpersonid, eventdesc, eventday, eventid, roomid, starttime, endtime, checkinsessionid"
                 " from cicheckinevents e left join cieventschedule s on s.rec_id = e.eventid");
    // The rows may go only after both copies are made; the transaction holds the four steps
    // together.
    data.Execute("delete from cicheckin");
    data.Execute("delete from cicheckinevents");
    transaction.Commit();
}

void MeasureBulk(TBackEnd backEnd)
{
    TBusyDesk desk(backEnd, Large);
    std::vector<double> real;
    std::vector<double> bare;
    // They take turns, so that the growing logs weigh on both alike.
    for (int turn = 0; turn < Turns; ++turn) {
        // A new window each turn, so that it lists the people who have just been checked in again.
        TFormMassCheckOut form(desk.Data, desk.Station.Config, nullptr);
        Show(form);
        const TGridModel& list = Find<TGrid>(form, "gridTableCheckedIn").Model();
        // Everybody must be tagged from the start, as nothing here tags them before the check-out.
        Require(list.TaggedCount() == Large.OpenCheckIns, "Not everybody is listed.");
        real.push_back(FromConfirmation(form));
        Require(list.RecordCount() == 0, "Somebody is still checked in.");

        // Both ways of checking out empty the tables, so they are filled again after each, outside
        // the measured time.
        desk.CheckEverybodyIn();
        bare.push_back(Milliseconds([&] { BareBulkCheckOut(desk.Data); }));
        desk.CheckEverybodyIn();
    }
    // A bare median of 400 ms allows 1,200 ms; from 667 ms upwards the limit is 2,000 ms.
    Report("bulk-check-out/" + desk.Data.Dialect().Name(), Median(real), "ms", std::min(2000.0, 3 * Median(bare)));
}

const TFigure CheckOut("check-out", [] { ReportAgainstSmallChurch("check-out", 150, ScanAndCheckOut); });
const TFigure CardView("card-view", [] { ReportAgainstSmallChurch("card-view", 300, FirstScreenOfCards); });
const TFigure Bulk("bulk-check-out", [] {
    MeasureBulk(TBackEnd::SQLite);
    MeasureBulk(TBackEnd::MariaDB);
});

} // namespace
} // namespace harbane::bench

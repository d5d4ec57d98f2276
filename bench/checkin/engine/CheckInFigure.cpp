/*
 * Compares the engine's check-in of a family of three children with the bare inserts and updates
 * for the same family, in a church with 20,000 people and 2,000 open check-ins. Before each of the
 * two, the children's earlier rows are removed and the family is identified and given its event
 * again, so both begin alike. The engine may take twice as long as the bare rows.
 */
#include "bench/support/Figure.h"
#include "database/Congregation.h"
#include "tests/checkin/fixture/TestStation.h"

namespace harbane::bench {
namespace {

using namespace checkin;
using namespace test;

constexpr int People = 20'000;
constexpr int OpenCheckIns = 2'000;
constexpr int EventCount = 10;
// An odd number, so that index 50 is the true middle, with fifty times on either side.
constexpr int Rounds = 101;

struct TPlace
{
    int EventID = 0;
    int RoomID = 0;
};

void InsertVisit(TVXData& data, const QString& indID, const QString& code, TPlace place)
{
    // The event row and the check-in row are tied by this session. It differs from the code by a
    // fixed ending, so people who share a code share the session as well.
    const QString session = code + "0123456789AB";
    data.InsertRow("csattend", {{"loc_id", "000"},
                                {"ind_id", indID},
                                {"attd_dt", Now()},
                                {"class_id", "Class"},
                                {"attd_type", "SS"},
                                {"create_ts", Now()},
                                {"create_by", "admin"}});
    data.InsertRow(
        "cicheckinevents",
        {{"hbpersonid", indID}, {"eventid", place.EventID}, {"roomid", place.RoomID}, {"checkinsessionid", session}});
    data.InsertRow("cicheckin", {{"hbfamilyid", indID},
                                 {"hbpersonid", indID},
                                 {"securitycode", code},
                                 {"authorizedid", indID},
                                 {"authlevel", 0},
                                 {"checkedin", Now()},
                                 {"checkinsessionid", session},
                                 {"checkedinby", "admin"},
                                 {"kioskname", "Lobby"},
                                 {"kiosknote", ""}});
}

/// Spreads the open check-ins over new events, and returns one of those.
TPlace FillTheChurch(TVXData& data)
{
    AddCongregation(data, People);

    TWriteTransaction transaction(data);
    QList<TPlace> places;
    // Every event gets a room of its own, and its place keeps the two numbers together.
    while (places.size() < EventCount) {
        const int room = AddRoom(data, {.RoomName = "Room", .Capacity = 500, .Threshold = 450, .Alert = true});
        places.append({AddEvent(data, "Class", {room}), room});
    }
    const QStringList present = RowTexts(data, QString("select ind_id from csind limit %1").arg(OpenCheckIns));
    // Dealt out in turn, 2,000 people make 200 for each of the ten events. With the three children
    // it is 203 in the first, well under the threshold of 450 and the capacity of 500.
    for (int i = 0; i < present.size(); ++i)
        InsertVisit(data, present[i], GenerateSecurityCode(), places[i % EventCount]);
    transaction.Commit();
    return places.first();
}

/// The rows of the loaded family's check-in, with nothing read or decided.
void BareCommit(TTestStation& station, TPlace place)
{
    TVXData& data = station.Data;
    const int day = EventDay(Today());
    const QString code = GenerateSecurityCode();

    TWriteTransaction transaction(data);
    // The family must have been identified and its events chosen beforehand; the loop takes the
    // people and their marks from the station's memory.
    for (const TIndividual& person : station.People.Individuals()) {
        // Written for every member, so that those who stay out are marked as well; the other rows
        // are for the checked ones.
        data.Execute("update ciindividuals set " + CheckedColumn(day) + " = :checked where hbpersonid = :person",
                     {{"checked", person.Checked}, {"person", person.IndID}});
        if (!person.Checked)
            continue;
        data.InsertRow("ciindividualevents",
                       {{"hbpersonid", person.IndID}, {"eventid", place.EventID}, {"eventday", day}});
        InsertVisit(data, person.IndID, code, place);
    }
    transaction.Commit();
}

void Measure(TBackEnd backEnd)
{
    const TTestDatabase database(backEnd);
    TTestStation station(database.Settings(), "Lobby");
    const TPlace place = FillTheChurch(station.Data);
    // Added after the church is filled, so none of the family is among those already checked in.
    const TTestFamily family = AddFamily(station.Data, 1, "Lee");
    const QStringList children{family.Son, family.Daughter, family.Baby};
    station.StartCheckIn();

    // Runs before every measured check-in and is not timed. Without the deletions the children
    // would still be checked in from the round before.
    const auto arrive = [&] {
        for (const QString table : {"cicheckin", "cicheckinevents", "ciindividualevents"})
            station.Data.Execute("delete from " + table + " where hbpersonid in (:children)", {{"children", children}});
        station.Identify(family.Father);
        for (const QString& child : children)
            station.Choose(child, {place.EventID});
    };
    const auto checkIn = [&] {
        // Tested in every round, so that a refused check-in cannot lower the median.
        if (station.Engine.DivazAr().Outcome != TCheckInOutcome::CheckedIn)
            throw EError("The check-in failed. " + ErrorLog());
    };

    // They take turns, so that whatever else the machine does weighs on both alike.
    std::vector<double> real;
    std::vector<double> bare;
    for (int round = 0; round < Rounds; ++round) {
        arrive();
        real.push_back(Milliseconds(checkIn));
        arrive();
        bare.push_back(Milliseconds([&] { BareCommit(station, place); }));
    }
    std::ranges::sort(real);
    std::ranges::sort(bare);
    // There is no fixed ceiling here: a bare median of 4 ms allows 8 ms, and a slower machine
    // allows more.
    Report("check-in/" + station.Data.Dialect().Name(), real[Rounds / 2], "ms", 2 * bare[Rounds / 2]);
}

const TFigure CheckIn("check-in", [] {
    Measure(TBackEnd::SQLite);
    Measure(TBackEnd::MariaDB);
});

} // namespace
} // namespace harbane::bench

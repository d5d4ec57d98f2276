/*
 * Writes a year of Sunday visits for the sample families. The chance of attendance is worked out
 * once from the number of active young children; then the Sundays are walked from oldest to
 * latest, and each family that comes is handed to one shared writer. That writer adds a log row,
 * an event row and an attendance row for each child, so its three queues fill in step. All random
 * choices draw on a single dice, so adding or moving a draw shifts those after it.
 */
#include "database/sample/Dice.h"
#include "database/sample/RowWriter.h"
#include "database/sample/Topics.h"

#include <algorithm>

namespace harbane::sample {
namespace {

constexpr int Sundays = 52;

/// Keeps a very large sample quick to make: its families simply come less often.
constexpr qint64 MostVisits = 150'000;

bool Attends(const TPerson& person)
{
    return person.IsYoungChild() && person.IsActive();
}

/// The chance, in ten-thousandths, that a family comes on a given Sunday.
int Attendance(const TFamilies& families)
{
    // With 10,000 children the chance is 1,500,000,000 / 520,000 = 2,884, or about 29 percent. Up
    // to about 4,100 children the ceiling of 70 percent applies. The inner maximum avoids dividing
    // by zero when there are no children.
    qint64 children = 0;
    for (const TFamily& family : families)
        children += std::ranges::count_if(family.Members, Attends);
    return static_cast<int>(
        std::clamp<qint64>(MostVisits * 10'000 / std::max<qint64>(1, children * Sundays), 1, 7'000));
}

/// As at the kiosk, neither the letters nor the digits begin with a pair.
QString SecurityCode(TDice& dice)
{
    const auto three = [&dice](char first, int count) {
        const int a = dice.Between(0, count - 1);
        // The step is at least 1 and less than `count`, so the second character differs from the
        // first: Z with a step of 1 wraps to A.
        const int b = (a + dice.Between(1, count - 1)) % count;
        const int c = dice.Between(0, count - 1);
        return QString(QChar(first + a)) + QChar(first + b) + QChar(first + c);
    };
    const QString letters = three('A', 26);
    return letters + three('0', 10);
}

class TVisitWriter
{
public:
    TVisitWriter(TVXData& data, const TChurch& church)
        : FChurch(church),
          FLog(data, "cicheckoutlog",
               "hbfamilyid, hbpersonid, securitycode, authorizedid, checkedin, checkedout, checkinsessionid, "
               "checkedinby, kioskname, kioskcheckout, checkedoutby"),
          FEvents(data, "cicheckoutlogevents",
                  "hbpersonid, eventdesc, eventday, eventid, roomid, starttime, endtime, checkinsessionid"),
          FAttendance(data, "csattend", "ind_id, attd_dt, class_id, attd_type, loc_id")
    {
    }

    /// One session: the family's young children, brought and collected together.
    void Add(const TFamily& family, QDate sunday, TDice& dice)
    {
        const QString code = SecurityCode(dice);
        // The running number, as 12 hexadecimal digits, keeps sessions apart even when two draw
        // the same code.
        const QString session = code + QString::number(++FSessions, 16).toUpper().rightJustified(12, '0');
        const TPerson* spouse = family.Spouse();
        const TPerson& adult = spouse != nullptr && spouse->IsActive() && dice.Percent(50) ? *spouse : family.Head();
        const QDateTime in(sunday, QTime(9, 5).addSecs(dice.Between(0, 1800)));
        const QDateTime out(sunday, QTime(11, 0).addSecs(dice.Between(0, 1200)));
        const QString kiosk = dice.Percent(60) ? "LOBBY-1" : "LOBBY-2";

        for (const TPerson& child : family.Members) {
            // This also leaves out children not yet born on that Sunday, whose day count is
            // negative.
            if (!Attends(child) || child.Born.daysTo(sunday) < 14)
                continue;
            const QString id = child.ID();
            // Age in whole years, as four years have 1,461 days: 1,460 days give 3, and 1,461 give
            // 4.
            const TEvent& event = FChurch.SundayEvent(static_cast<int>(child.Born.daysTo(sunday) * 4 / 1461));
            FLog.Add({family.ID(), id, code, adult.ID(), in, out, session, Author, kiosk, "WELCOME-DESK", Author});
            FEvents.Add({id, event.Name, 0, event.ID, event.RoomID, event.StartTime, event.EndTime, session});
            FAttendance.Add({id, in, event.Code, event.Type, "000"});
        }
    }

    void Finish()
    {
        FLog.Finish();
        FEvents.Finish();
        FAttendance.Finish();
    }

private:
    const TChurch& FChurch;
    TRowWriter FLog;
    TRowWriter FEvents;
    TRowWriter FAttendance;
    int FSessions = 0;
};

} // namespace

void WriteVisits(TVXData& data, const TChurch& church, const TFamilies& families, QDate today)
{
    const int attendance = Attendance(families);
    // Sunday is day 7, so a Sunday goes back a full week and today is never included; a Wednesday
    // goes back 3 days.
    const QDate lastSunday = today.addDays(-today.dayOfWeek());
    TVisitWriter visits(data, church);
    TDice dice(6);
    for (qint64 weeksAgo = Sundays - 1; weeksAgo >= 0; --weeksAgo) {
        for (const TFamily& family : families) {
            // Family number 1 comes every Sunday, without a draw, provided it has an active young
            // child.
            const bool comes = family.Number == 1 || dice.Between(1, 10'000) <= attendance;
            if (comes && std::ranges::any_of(family.Members, Attends))
                visits.Add(family, lastSunday.addDays(-7 * weeksAgo), dice);
        }
    }
    // Up to 31 rows may still be waiting for each table.
    visits.Finish();
}

} // namespace harbane::sample

#pragma once

#include "checkin/checkin/desks/ciSpeedDesk.h"
#include "checkin/checkin/kiosk/ciKioskEntry.h"
#include "tests/checkin/fixture/TestStation.h"
#include "tests/soak/SoakJournal.h"

#include <random>

namespace harbane::soak {

/// What one station is to do, from its command line.
struct TSoakOptions
{
    TTOLMDBSettings Database;
    /// Short and unique among the stations of a run, as "M03".
    QString Name;
    /// How often the station has been started, so that its attempts keep unique names after a restart.
    int Life = 1;
    QString Journal;
    /// The adults who may check somebody in, a line each: "id|pass code|last name".
    QString Adults;
    int Seconds = 60;
    /// Family check-ins to attempt; it stops at whichever limit comes first.
    int Count = std::numeric_limits<int>::max();
    quint32 Seed = 1;
    /// Most of the time a station picks one of the first `Hot` adults, so that the stations meet.
    int Hot = 40;
    /// Only check-ins, every adult of this station's share once: station `Index` of `Of` takes every `Of`th adult.
    bool Rush = false;
    int Index = 0;
    int Of = 1;
    /// Waits for a line on standard input before it begins.
    bool WaitForStart = false;
    /// Connects through a database of views of its own, and so holds a write lock that no other station shares.
    bool WithoutLock = false;
};

/// A station at work: it identifies adults, ticks some of their people, checks them in and out, scans adults at the
/// speed desk, and writes down what the product told it, as the checker of scripts/soak.sh wants it.
///
/// Every attempt gives the station a name of its own, "soak:M03/2/17", which the product writes into the rows of the
/// check-in or check-out; that is how the checker finds what each attempt left behind.
class TSoakStation
{
public:
    explicit TSoakStation(const TSoakOptions& options);

    /// Returns the number of family check-ins that it attempted.
    int Run();

private:
    enum class TStep { CheckIn, CheckOut, BulkCheckOut, SpeedDesk };

    struct TAdult
    {
        QString IndID;
        QString PassCode;
        QString LastName;
    };

    TStep NextStep();
    void CheckInFamily(const TAdult& adult);
    /// Half of the time as at a kiosk, by pass code; the rest as at a desk, which knows the adult.
    void Identify(const TAdult& adult);
    void CheckOutOne();
    void CheckOutSeveral();
    /// Scans the adult at the speed desk, which checks them in or out, whichever they are not.
    void ScanAtSpeedDesk(const TAdult& adult);

    /// Names the next attempt, and gives the station that name.
    QString BeginAttempt();
    /// "commit-lost" when the connection was lost while the commit was on its way, which may have taken effect.
    QString LostOutcome() const;
    /// The last line that the product logged since the attempt began.
    QString FailureReason() const;
    void Reconnect();

    bool Chance(double probability);
    qsizetype Pick(qsizetype count);
    const TAdult& PickAdult();

    const TSoakOptions FOptions;
    test::TTestStation FStation;
    TSoakJournal FJournal;
    QList<TAdult> FAdults;
    checkin::TKioskEntry FKiosk{FStation.Engine};
    checkin::TSpeedDesk FSpeedDesk{FStation.Engine};
    std::mt19937 FRandom;
    int FAttempts = 0; ///< of family check-ins
    int FSteps = 0;
    qsizetype FNextRushAdult = 0;
    QString FLastStatement;
    qint64 FLogSizeAtStart = 0;
};

/// The same database with a view in the place of each table, made for this station, so that its write lock has a name
/// of its own. MariaDB only.
TTOLMDBSettings DatabaseOfViews(const TTOLMDBSettings& shared, const QString& station);

} // namespace harbane::soak

/*
 * Drives one simulated station against a database that other stations may use at the same time.
 * Run draws steps until the time or the number of family check-ins is used up. A step that finds
 * something to do names an attempt, journals what it is about to try, calls the product and
 * journals the outcome. BeginAttempt has to precede the product call, because it resets the last
 * statement and the log position from which LostOutcome and FailureReason work. Database errors
 * that leave a step end up in Run, which reconnects after a lost connection and goes on with the
 * next step.
 */
#include "tests/soak/SoakStation.h"

#include "checkin/checkin/checkout/ciAuthorizedAdults.h"
#include "checkin/checkin/checkout/ciCheckOutSearch.h"
#include "common/system/VXCodePage.h"
#include "common/system/VXErrorSystem.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <iostream>

namespace harbane::soak {
namespace {

using namespace checkin;

/// Codes that every station draws now and then, so that two stations often want the same code at the same moment.
const QStringList LuckyCodes{"ABC123", "KTK470", "MNP905", "ZYX321"};

/// Stands in for what the pad draws; the product stores it as it comes.
const QByteArray Signature("\xFF\xD8 signed at the desk \xFF\xD9");

QString ErrorLogFile()
{
    return CheckInSettingsFolder() + "errorlog.txt";
}

QString CheckOutOutcome(TCheckOutOutcome outcome)
{
    switch (outcome) {
    case TCheckOutOutcome::Done:
        return "done";
    case TCheckOutOutcome::AlreadyOut:
        return "already";
    case TCheckOutOutcome::NotAuthorized:
        return "refused";
    case TCheckOutOutcome::Failed:
        break;
    }
    // Reached by Failed, and by a value outside the enumeration, so the journal gets a word in
    // either case.
    return "failed";
}

bool IsLost(const EDatabaseError& error)
{
    return error.Kind() == TDatabaseFailure::ConnectionLost;
}

} // namespace

// Without the lock, the database of views is dropped and built anew each time a station is
// constructed, before FStation gets its settings.
TSoakStation::TSoakStation(const TSoakOptions& options)
    : FOptions(options),
      FStation(options.WithoutLock ? DatabaseOfViews(options.Database, options.Name) : options.Database, options.Name),
      FJournal(options.Journal),
      FRandom(options.Seed)
{
    FStation.Config.UsePrinters = false;
    FStation.Config.SQLFolder = test::BuildFolder() + "bin/sql/" + FStation.Data.Dialect().Name() + '/';
    // Keeps just the latest statement, which LostOutcome compares with "commit" once a connection
    // has gone.
    FStation.Data.SetStatementMonitor([this](const QString& sql) { FLastStatement = sql; });
    // The rush measures the draws of a church.
    if (!options.Rush) {
        // Three draws in ten take one of the four shared codes, so each of those comes up in about
        // 7.5% of draws.
        FStation.Engine.SetCodeSource(
            [this] { return Chance(0.3) ? LuckyCodes[Pick(LuckyCodes.size())] : GenerateSecurityCode(); });
    }
    for (const QString& line : DecodeTextFile(ReadFileBytes(options.Adults)).split('\n', Qt::SkipEmptyParts)) {
        // Missing fields become empty strings: "17||Smith" gives an adult without a pass code,
        // whom Identify never sends through the kiosk.
        const QStringList fields = line.split('|');
        FAdults.append({fields.value(0), fields.value(1), fields.value(2)});
    }
    // An empty list would leave Pick without a valid range.
    if (FAdults.isEmpty())
        throw EError("There is nobody in " + options.Adults + '.');
    // With index 1 of 4, the station takes the adults at positions 1, 5, 9 and so on.
    FNextRushAdult = options.Index;
}

int TSoakStation::Run()
{
    if (FOptions.WaitForStart) {
        // The flush matters when output goes to a pipe: a starter that waits for "ready" would
        // otherwise not see it while the station blocks on its input. The clock starts only after
        // the wait.
        std::cout << "ready" << std::endl;
        std::string line;
        std::getline(std::cin, line);
    }

    QElapsedTimer clock;
    clock.start();
    // Both limits are looked at between steps, so a step under way finishes even when the time is
    // up. FAttempts grows only when somebody was ticked.
    while (clock.elapsed() < FOptions.Seconds * 1000 && FAttempts < FOptions.Count) {
        try {
            switch (NextStep()) {
            case TStep::CheckIn:
                // PickAdult does not check the end of the list in a rush, so this test has to come
                // before it.
                if (FOptions.Rush && FNextRushAdult >= FAdults.size())
                    return FAttempts;
                CheckInFamily(PickAdult());
                break;
            case TStep::CheckOut:
                CheckOutOne();
                break;
            case TStep::BulkCheckOut:
                CheckOutSeveral();
                break;
            case TStep::SpeedDesk:
                ScanAtSpeedDesk(PickAdult());
                break;
            }
        } catch (const EDatabaseError& error) {
            // Looking somebody up failed before anything was attempted; only a lost connection stops the station.
            LogException(error);
            if (IsLost(error))
                Reconnect();
        }
    }
    return FAttempts;
}

TSoakStation::TStep TSoakStation::NextStep()
{
    if (FOptions.Rush)
        return TStep::CheckIn;
    // The thresholds add up: 50% check-ins, 38% single check-outs, 7% bulk check-outs and 5% speed
    // desk. A draw of 0.9 is a bulk check-out, 0.97 the speed desk.
    const double draw = std::uniform_real_distribution(0.0, 1.0)(FRandom);
    if (draw < 0.5)
        return TStep::CheckIn;
    if (draw < 0.88)
        return TStep::CheckOut;
    return draw < 0.95 ? TStep::BulkCheckOut : TStep::SpeedDesk;
}

void TSoakStation::Identify(const TAdult& adult)
{
    // Also clears a session left over when an earlier Identify threw, before CheckInFamily had set
    // its guard.
    FStation.Engine.EndSession();
    if (adult.PassCode.isEmpty() || Chance(0.5))
        return FStation.Engine.PrepareCheckInScreenData(adult.IndID);

    FKiosk.SetCheckInMethod(TSelfCheckInType::CHECKINTYPE_PASSCODE);
    FKiosk.ProcessEntry(adult.PassCode);
    FKiosk.CheckLastNameLetters(adult.LastName.left(3));
}

void TSoakStation::CheckInFamily(const TAdult& adult)
{
    // The time journalled covers identification, ticking and the journal lines before the
    // check-in, not just the call to DivazAr.
    QElapsedTimer timer;
    timer.start();
    Identify(adult);
    // Ends the session on every way out from here, the early return and exceptions included.
    auto endSession = qScopeGuard([this] { FStation.Engine.EndSession(); });

    const QList<TEventInfo> events = FStation.Events.ActiveEvents();
    if (events.isEmpty())
        throw EError("There is no event today; \"SoakStation prepare\" adds some.");
    const TItemDataList& allergies = FStation.Lists.ListAllergies;
    QList<QStringList> ticked;
    for (TIndividual& person : FStation.People.Individuals()) {
        // People already checked in are left alone; of the others a rush ticks everybody, and a
        // normal run about seven in ten.
        person.Checked = !person.CheckedIn && (FOptions.Rush || Chance(0.7));
        if (!person.Checked)
            continue;

        person.EventIDList = {*FStation.Events.ActiveEventItem(events[Pick(events.size())].EventID)};
        // The second draw can hit the same event again, so the journal takes the number of events
        // from the list instead of assuming two.
        if (Chance(0.25))
            SetItemChosen(person.EventIDList, *FStation.Events.ActiveEventItem(events[Pick(events.size())].EventID),
                          true);
        QString allergy;
        if (!allergies.isEmpty() && !FOptions.Rush && Chance(0.1)) {
            const TItemData& added = allergies[Pick(allergies.size())];
            SetItemChosen(person.Options.AllergyIDList, added, true);
            allergy = added.StringID;
        }
        // The attempt has no name yet, so its field stays empty until the loop below fills it in.
        // Naming it earlier would use up a name even when nobody is ticked.
        ticked.append({"ticked", {}, person.IndID, QString::number(person.EventIDList.size()), allergy});
    }
    if (ticked.isEmpty())
        return;

    ++FAttempts;
    const QString attempt = BeginAttempt();
    // Written before the product is called, so that a station killed in the middle still leaves a
    // record of what it was trying.
    FJournal.Write({"checkin", attempt, "begin", FStation.Engine.AuthorizedIndividual()});
    for (QStringList& line : ticked) {
        line[1] = attempt;
        FJournal.Write(line);
    }

    const TCheckInResult result = FStation.Engine.DivazAr();
    // Milliseconds with one decimal: 12,345,678 ns becomes "12.3".
    const QString took = QString::number(double(timer.nsecsElapsed()) / 1e6, 'f', 1);
    switch (result.Outcome) {
    case TCheckInOutcome::CheckedIn:
        FJournal.Write({"checkin", attempt, "done", result.Codes.SessionID, took});
        break;
    case TCheckInOutcome::NobodyCheckedIn:
        FJournal.Write({"checkin", attempt, "nobody", {}, took});
        break;
    case TCheckInOutcome::EventsNotSelected:
        FJournal.Write({"checkin", attempt, "unselected", {}, took});
        break;
    case TCheckInOutcome::Failed:
        FJournal.Write(
            {"checkin", attempt, result.LostConnection ? LostOutcome() : "failed", {}, took, FailureReason()});
        break;
    }
    // Comes after the journal line, since statements run while connecting could replace the one
    // that LostOutcome looks at.
    if (result.LostConnection)
        Reconnect();
}

void TSoakStation::CheckOutOne()
{
    const THBVirtualTable open = TCheckedInSearch(FStation.Data, FStation.Config).LoadAllCheckedIn();
    if (open.IsEmpty())
        return;
    // Half of the time one of the first few, which the other stations see first too.
    const qsizetype count = open.RecordCount();
    // With 200 open visits, each of the first 20 is picked with a chance of 0.5/20 + 0.5/200 =
    // 2.75%, each later one with 0.25%. The list is a snapshot, so another station may have
    // checked the child out by now, which gives "already".
    const TOpenCheckIn visit = TOpenCheckIn::FromRow(open[Pick(Chance(0.5) ? std::min<qsizetype>(count, 20) : count)]);
    const QList<TAuthorizedAdult> adults =
        LoadAuthorizedForCheckOut(FStation.Data, FStation.Config, FStation.Dictionary, visit.Key.IndID, {});
    // Now and then somebody whom the desk has not checked, who may well not be allowed to take the child.
    const QString adult =
        adults.isEmpty() || Chance(0.1) ? FAdults[Pick(FAdults.size())].IndID : adults[Pick(adults.size())].IndID;
    const bool signs = Chance(0.5);

    // Named only after the lookups, so an error in those reaches Run without leaving an attempt
    // that has a beginning and no outcome.
    const QString attempt = BeginAttempt();
    FJournal.Write(
        {"checkout", attempt, signs ? "begin-signed" : "begin", visit.Key.IndID, visit.Key.SessionID, adult});
    try {
        const TCheckOutResult result =
            TCheckOut(FStation.Data, FStation.Config)
                .CheckOutIndividual(visit.Key, {.AuthID = adult, .Signature = signs ? Signature : QByteArray()});
        FJournal.Write({"checkout",
                        attempt,
                        CheckOutOutcome(result.Outcome),
                        {},
                        {},
                        result.Outcome == TCheckOutOutcome::Failed ? FailureReason() : QString()});
    } catch (const EDatabaseError& error) {
        FJournal.Write({"checkout", attempt, IsLost(error) ? LostOutcome() : "failed", {}, {}, error.Reason()});
        // The outcome is journalled here, while logging and reconnecting are left to Run.
        throw;
    }
}

void TSoakStation::CheckOutSeveral()
{
    const THBVirtualTable open = TCheckedInSearch(FStation.Data, FStation.Config).LoadAllCheckedIn();
    if (open.IsEmpty())
        return;
    TCheckOutList visits;
    // Takes two to five visits from the first 30 rows, with repeats allowed: if one visit is open,
    // its key appears in the list several times.
    for (qsizetype n = 2 + Pick(4); n > 0; --n)
        visits.append(TOpenCheckIn::FromRow(open[Pick(std::min<qsizetype>(open.RecordCount(), 30))]).Key);

    const QString attempt = BeginAttempt();
    FJournal.Write({"bulk", attempt, "begin"});
    for (const TCheckOutKey& visit : visits)
        FJournal.Write({"bulkitem", attempt, visit.IndID, visit.SessionID});
    try {
        const std::optional<int> alreadyOut = TCheckOut(FStation.Data, FStation.Config).CheckOutIndividualPlain(visits);
        // What counts is whether there is a number, not its value: zero already out is still
        // "done", and only an empty optional is "failed".
        FJournal.Write(
            {"bulk", attempt, alreadyOut ? "done" : "failed", {}, {}, alreadyOut ? QString() : FailureReason()});
    } catch (const EDatabaseError& error) {
        FJournal.Write({"bulk", attempt, IsLost(error) ? LostOutcome() : "failed", {}, {}, error.Reason()});
        throw;
    }
}

void TSoakStation::ScanAtSpeedDesk(const TAdult& adult)
{
    FStation.Engine.EndSession();
    const QString attempt = BeginAttempt();
    FJournal.Write({"speed", attempt, "begin", adult.IndID});
    try {
        FSpeedDesk.ProcessScan({TActiveFormType::aftCheckInSpeed, TScanKind::PersonBarcode, adult.IndID});
    } catch (const EDatabaseError& error) {
        FJournal.Write({"speed", attempt, IsLost(error) ? LostOutcome() : "failed", {}, {}, error.Reason()});
        throw;
    }
    // A failure is a refusal too, with a message that says so.
    switch (FSpeedDesk.Prompt().Kind) {
    case TSpeedPrompt::TKind::CheckedIn:
        return FJournal.Write({"speed", attempt, "in"});
    case TSpeedPrompt::TKind::CheckedOut:
        return FJournal.Write({"speed", attempt, "out"});
    default:
        return FJournal.Write({"speed", attempt, "refused", {}, {}, FSpeedDesk.Prompt().Text});
    }
}

QString TSoakStation::BeginAttempt()
{
    // FSteps counts attempts of every kind, unlike FAttempts, so no two attempts in one life share
    // a name.
    FStation.Config.WorkStationName = QString("soak:%1/%2/%3").arg(FOptions.Name).arg(FOptions.Life).arg(++FSteps);
    FLastStatement.clear();
    // A log that does not exist yet has size 0, and FailureReason then reads it from the start.
    FLogSizeAtStart = QFileInfo(ErrorLogFile()).size();
    return FStation.Config.WorkStationName;
}

QString TSoakStation::LostOutcome() const
{
    return FLastStatement == "commit" ? "commit-lost" : "lost";
}

QString TSoakStation::FailureReason() const
{
    QFile log(ErrorLogFile());
    if (!log.open(QIODevice::ReadOnly) || !log.seek(FLogSizeAtStart))
        return {};
    // Only text added after BeginAttempt is read, so an older error is not taken for the reason of
    // this one.
    const QStringList lines = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last().left(300);
}

void TSoakStation::Reconnect()
{
    // The timer starts on the first pass, and a live connection skips the loop altogether. The two
    // minutes are checked only after a failed try, so one slow try can run past them; the EError
    // then ends Run.
    for (QElapsedTimer patience; !FStation.Data.Connected(); QThread::msleep(100)) {
        if (!patience.isValid())
            patience.start();
        try {
            FStation.Data.Connect();
        } catch (const EDatabaseError& error) {
            if (patience.hasExpired(120'000))
                throw EError("The database has not come back: " + error.Message());
        }
    }
}

bool TSoakStation::Chance(double probability)
{
    return std::bernoulli_distribution(probability)(FRandom);
}

qsizetype TSoakStation::Pick(qsizetype count)
{
    // Both ends of the range are included, hence the minus one; count must be at least 1.
    return std::uniform_int_distribution<qsizetype>(0, count - 1)(FRandom);
}

const TSoakStation::TAdult& TSoakStation::PickAdult()
{
    if (FOptions.Rush) {
        const TAdult& adult = FAdults[FNextRushAdult];
        FNextRushAdult += FOptions.Of;
        return adult;
    }
    const qsizetype hot = std::min<qsizetype>(FOptions.Hot, FAdults.size());
    // With 40 hot adults out of 1000, each hot one has a chance of 0.7/40 + 0.3/1000 = 1.78%, each
    // other one 0.03%.
    return FAdults[Pick(Chance(0.7) ? hot : FAdults.size())];
}

TTOLMDBSettings DatabaseOfViews(const TTOLMDBSettings& shared, const QString& station)
{
    if (!shared.RDBMS)
        throw EError("Only a station on MariaDB can do without the write lock; SQLite keeps stations apart by itself.");

    TVXData data;
    data.Connect(shared);
    TTOLMDBSettings own = shared;
    // For database "church" and station "M03" this gives "church_views_m03"; server and login stay
    // those of the shared database.
    own.DBDatabase = shared.DBDatabase + "_views_" + station.toLower();
    data.ExecuteScript("drop database if exists `" + own.DBDatabase + "`; create database `" + own.DBDatabase
                       + "` character set utf8mb4");
    for (const TRecord& table :
         data.Query("select table_name from information_schema.tables where table_schema = database()")) {
        const QString name = table.Value(0).toString();
        // Each view selects straight from the shared table, so the station works on the same rows
        // as the others, under a different database name.
        data.ExecuteScript(
            QString("create view `%1`.`%2` as select * from `%3`.`%2`").arg(own.DBDatabase, name, shared.DBDatabase));
    }
    return own;
}

} // namespace harbane::soak

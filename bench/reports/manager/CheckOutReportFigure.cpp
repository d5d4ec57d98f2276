/*
 * Times the check-out log report for a single Sunday, once in a log that holds only that day's
 * 20,000 check-outs and once in a log of 500,000. Each measurement builds its own database, fills
 * the log with SQL, looks up the report and then times the query and the page preparation
 * together. The short log's time sets the budget for the long one, so the figure shows whether the
 * cost follows the chosen range or the whole log. This is done for SQLite and for MariaDB.
 */
#include "bench/support/Figure.h"
#include "checkin/frame/ciAppConfig.h"
#include "common/data/VXData.h"
#include "database/Congregation.h"
#include "reports/engine/prepare/uPrepare.h"
#include "reports/manager/uCheckedInReports.h"
#include "reports/manager/uDateRange.h"
#include "reports/manager/uReportSystem.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFolders.h"

namespace harbane::bench {
namespace {

using namespace reports;
using namespace test;

constexpr int InRange = 20'000;
constexpr int Rounds = 3;
const QDate Sunday(2026, 3, 8);

/// A log of `total` check-outs of the church's people, of which the 20,000 whose number is a multiple of total / 20,000
/// were on the Sunday, and the others on earlier days. Made by the database itself, from a table of digits.
void FillLog(TVXData& data, int total)
{
    // Every step-th number falls on the Sunday: 500,000 / 20,000 = 25 picks 0, 25, 50 up to
    // 499,975, which is 20,000 rows. The total must be a multiple of InRange and not zero, or the
    // count checked later would not come out.
    const int step = total / InRange;
    const bool server = data.RDBMS();
    // The other check-outs lie 1 to 400 days before the Sunday, so none shares its date. Number
    // 401 gives 1 + 1 = 2 days, which is 6 March.
    const QString when = server ? "date_add(timestamp('2026-03-08 11:00:00'), interval -(1 + n.i %% 400) day)"
                                : "datetime('2026-03-08 11:00:00', '-' || (1 + n.i %% 400) || ' days')";
    const QString onSunday = server ? "timestamp('2026-03-08 11:00:00')" : "'2026-03-08 11:00:00.000'";
    // Six copies of the ten digits, joined without a condition, yield each number from 0 to
    // 999,999 once. A total above a million would therefore be cut short.
    const QString numbers = "(select a.d + 10 * b.d + 100 * c.d + 1000 * e.d + 10000 * f.d + 100000 * g.d as i "
                            "from digits a, digits b, digits c, digits e, digits f, digits g) n ";
    // The check-outs go round the 1,000 entries of the people table, so numbers 7 and 1007 belong
    // to the same person.
    const QString person = "(select ind_id from people p where p.k = n.i %% 1000)";
    TWriteTransaction transaction(data);
    // The sample's own history goes, so that the log holds these check-outs and no others.
    data.ExecuteScript("delete from cicheckoutlog; delete from cicheckoutlogevents");
    data.ExecuteScript("create table digits (d integer); insert into digits values (0), (1), (2), (3), (4), (5), (6), "
                       "(7), (8), (9); create table people (k integer primary key, ind_id varchar(16))");
    const THBQuery ids = data.Query("select ind_id from csind order by ind_id");
    // The modulo starts again at the first id when the church has fewer than 1,000 people, so
    // every k gets a person. There must be at least one.
    for (int k = 0; k < 1000; ++k)
        data.InsertRow("people", {{"k", k}, {"ind_id", ids[k % ids.RecordCount()].FieldAsString("ind_id")}});
    const int event =
        data.InsertRow("cieventschedule",
                       {{"hbeventid", QString("LOG")}, {"eventdesc", QString("Children's Church")}, {"eventday", 0}});
    // The three-argument arg() fills its places in one pass and leaves the inserted SQL alone. It
    // does not shorten a doubled percent sign, so the replace() after it makes the SQL modulo
    // operator. The last replace() turns concat into the || operator for SQLite.
    data.Execute(
        QString("insert into cicheckoutlog (hbpersonid, authorizedid, securitycode, checkedin, checkedout, "
                "checkinsessionid, checkedoutby) select %1, %1, 'ABC123', %2, %2, concat('S', n.i), 'bench' "
                "from %3 where n.i < :total")
            .arg(person, QString("case when n.i %% %1 = 0 then %2 else %3 end").arg(step).arg(onSunday, when), numbers)
            .replace("%%", "%")
            .replace("concat('S', n.i)", server ? "concat('S', n.i)" : "'S' || n.i"),
        {{"total", total}});
    // Person and session are built from n.i just as in the first insert, so row i here belongs to
    // check-out i there.
    data.Execute(QString("insert into cicheckoutlogevents (hbpersonid, eventdesc, eventday, eventid, roomid, "
                         "checkinsessionid) select %1, 'Children''s Church', 0, %2, 0, concat('S', n.i) from %3 "
                         "where n.i < :total")
                     .arg(person, QString::number(event), numbers)
                     .replace("%%", "%")
                     .replace("concat('S', n.i)", server ? "concat('S', n.i)" : "'S' || n.i"),
                 {{"total", total}});
    // The helper tables go before the timing starts, and only the log and its event remain.
    data.ExecuteScript("drop table digits; drop table people");
    transaction.Commit();
}

/// From "Print Preview" until every page of the log by name is prepared, for the check-outs of the Sunday.
double LogMilliseconds(TBackEnd backEnd, int total)
{
    const TTestDatabase database(backEnd);
    TVXData data;
    data.Connect(database.Settings());
    AddCongregation(data, 1'000);
    FillLog(data, total);
    checkin::TAppConfiguration config;
    TReportCatalogue catalogue(data, config, TestFolder() + "hb8PrintUserPref.ini");
    catalogue.Initialize();
    const checkin::TReportInfo* log = nullptr;
    for (const checkin::TReportInfo& report : catalogue.Reports().Reports())
        if (report.ReportName == "Check-Out Log by Name")
            log = &report;
    if (!log)
        throw EError("There is no check-out log.");
    const TDateRange day = WholeDays(Sunday, Sunday);

    return MedianMilliseconds(Rounds, [&] {
        const TDataSetList dataSets = CheckOutDataSets(data, config, log->Option, {}, day.Start, day.End);
        // An exact count shows that the date range took in the whole Sunday and nothing from the
        // earlier days.
        if (const int rows = dataSets.Find(u"CheckOutData")->RowCount(); rows != InRange)
            throw EError(QString("The range holds %1 check-outs, not 20,000 (%2 in the log).")
                             .arg(rows)
                             .arg(data.QueryValue("select count(*) from cicheckoutlog").toInt()));
        // The template is loaded anew in each round, so reading it is part of the time.
        const TPreparedPages pages = PrepareReport(LoadReport(catalogue, *log), dataSets).TakePages();
        if (pages.PageCount() < 100)
            throw EError("The log has too few pages.");
    });
}

const TFigure CheckOutReport("check-out-report", [] {
    for (const TBackEnd backEnd : {TBackEnd::SQLite, TBackEnd::MariaDB}) {
        const QString name = backEnd == TBackEnd::SQLite ? "sqlite" : "mariadb";
        const double alone = LogMilliseconds(backEnd, InRange);
        const double inLog = LogMilliseconds(backEnd, 500'000);
        Report("check-out-report/" + name + "/range-alone", alone, "ms", 10'000);
        // If the short log takes 4,000 ms, the long one may take 6,000 ms; from about 6,667 ms on,
        // the cap of 10,000 ms applies.
        Report("check-out-report/" + name + "/in-500000", inLog, "ms", std::min(10'000.0, 1.5 * alone));
    }
});

} // namespace
} // namespace harbane::bench

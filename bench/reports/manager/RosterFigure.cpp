/*
 * Times the room roster from the data query to a painted preview, for the same 500 check-ins in a
 * church of 1,000 people and in one of 20,000. Each measurement fills a fresh database, finds the
 * report in the catalogue and then repeats the whole path of loading, preparing and showing. Since
 * the roster's size stays the same, the comparison shows what the size of the church costs. It
 * runs on SQLite and on MariaDB.
 */
#include "bench/support/Figure.h"
#include "checkin/frame/ciAppConfig.h"
#include "common/data/VXData.h"
#include "database/Congregation.h"
#include "reports/engine/prepare/uPrepare.h"
#include "reports/engine/ui/uPreviewControl.h"
#include "reports/manager/uCheckedInReports.h"
#include "reports/manager/uReportSystem.h"
#include "reports/manager/ui/frmPrintPreview.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFolders.h"

namespace harbane::bench {
namespace {

using namespace reports;
using namespace test;

constexpr int CheckIns = 500;
constexpr int Rooms = 20;
constexpr int Rounds = 11;

/// 500 of the church's people checked in to one event, 25 in each room, every tenth with an allergy.
void CheckInPeople(TVXData& data)
{
    TWriteTransaction transaction(data);
    const int event =
        data.InsertRow("cieventschedule",
                       {{"hbeventid", QString("ROSTER")}, {"eventdesc", QString("Sunday School")}, {"eventday", 0}});
    std::vector<int> rooms;
    for (int n = 1; n <= Rooms; ++n)
        rooms.push_back(data.InsertRow("cirooms", {{"roomname", QString("Room %1").arg(n, 2, 10, QChar('0'))}}));
    // Defines the allergy that the csattr rows below refer to by the same tbl_name and tbl_id.
    data.InsertRow("csreftbl",
                   {{"tbl_name", QString("UDF3")}, {"tbl_id", QString("RST")}, {"descs", QString("Sesame")}});
    const THBQuery people = data.Query("select ind_id from csind order by ind_id");
    // One more than the check-ins, because the first person is the adult who is authorized for all
    // the others and is not checked in.
    if (people.RecordCount() < CheckIns + 1)
        throw EError("The church is too small.");
    const QString adult = people[0].FieldAsString("ind_id");
    for (int n = 1; n <= CheckIns; ++n) {
        const QString person = people[n].FieldAsString("ind_id");
        // The number is padded to 15 digits, as in RST000000000000001. It is unique for each
        // check-in and ties the cicheckin row to its cicheckinevents row.
        const QString session = QString("RST%1").arg(n, 15, 10, QChar('0'));
        data.InsertRow("cicheckin", {{"hbpersonid", person},
                                     {"authorizedid", adult},
                                     {"securitycode", QString("RST%1").arg(n % 1000, 3, 10, QChar('0'))},
                                     {"checkedin", QDateTime::currentDateTime()},
                                     {"checkinsessionid", session}});
        // The remainder deals people out in turn, 500 / 20 = 25 to a room. Person 1 goes to Room
        // 02, and person 20 to Room 01.
        data.InsertRow(
            "cicheckinevents",
            {{"hbpersonid", person}, {"eventid", event}, {"roomid", rooms[n % Rooms]}, {"checkinsessionid", session}});
        // This marks 50 people. As multiples of 10 leave 0 or 10 when divided by 20, they are
        // exactly the people of Room 01 and Room 11.
        if (n % 10 == 0)
            data.InsertRow("csattr", {{"ind_id", person}, {"tbl_name", QString("UDF3")}, {"tbl_id", QString("RST")}});
    }
    // Everything is written in one transaction, and an exception before this point leaves it
    // uncommitted.
    transaction.Commit();
}

/// From "Print Preview" to the first page on screen, with every event and room ticked.
double RosterMilliseconds(TBackEnd backEnd, int people)
{
    const TTestDatabase database(backEnd);
    TVXData data;
    data.Connect(database.Settings());
    AddCongregation(data, people);
    CheckInPeople(data);
    checkin::TAppConfiguration config;
    TReportCatalogue catalogue(data, config, TestFolder() + "hb8PrintUserPref.ini");
    catalogue.Initialize();
    const checkin::TReportInfo* roster = nullptr;
    for (const checkin::TReportInfo& report : catalogue.Reports().Reports())
        if (report.ReportName == "Room Roster")
            roster = &report;
    if (!roster)
        throw EError("There is no room roster.");

    return MedianMilliseconds(Rounds, [&] {
        const TReportTemplate reportTemplate = LoadReport(catalogue, *roster);
        TPreparedPages pages =
            PrepareReport(reportTemplate, CheckedInDataSets(data, config, roster->Option, {})).TakePages();
        // Fewer pages than rooms would mean that some rooms are missing, and the time would be
        // that of a smaller report.
        if (pages.PageCount() < Rooms)
            throw EError("The roster has too few pages.");
        TFormPrintPreview preview(std::move(pages), roster->ReportName, "Bench", TestFolder() + "forms.ini", nullptr);
        preview.show();
        // grab() renders the preview straight away, so the painting is timed without waiting for
        // the event loop.
        preview.Preview().grab();
    });
}

const TFigure Roster("roster", [] {
    for (const TBackEnd backEnd : {TBackEnd::SQLite, TBackEnd::MariaDB}) {
        const QString name = backEnd == TBackEnd::SQLite ? "sqlite" : "mariadb";
        const double small = RosterMilliseconds(backEnd, 1'000);
        const double large = RosterMilliseconds(backEnd, 20'000);
        Report("roster/" + name + "/1000-people", small, "ms", 1000);
        // If the small church takes 400 ms, the large one may take 600 ms; the cap of 1000 ms
        // still holds.
        Report("roster/" + name + "/20000-people", large, "ms", std::min(1000.0, 1.5 * small));
    }
});

} // namespace
} // namespace harbane::bench

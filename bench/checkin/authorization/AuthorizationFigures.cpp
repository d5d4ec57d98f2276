/*
 * Times two jobs on a church of 100,000 people, on SQLite and then on MariaDB: writing the pairs
 * that the automatic authorisation yields, and opening the window that lists them. Each job is set
 * against bare SQL run on the same data, and its budget is derived from that time, so the limit
 * follows the speed of the machine. The constructor of the church leaves the authorisation table
 * empty, which is why the list figure has to authorise people before it measures.
 */
#include "bench/support/Figure.h"
#include "checkin/frame/ciAppConfig.h"
#include "checkin/people/authorization/ciAuthorization.h"
#include "checkin/people/authorization/ui/frmViewAuthorized.h"
#include "checkin/people/ciIndividualSystem.h"
#include "common/grid/ui/VXGrid.h"
#include "common/ui/dialogs/VXWait.h"
#include "database/Congregation.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/ui/TestWindows.h"

#include <QLabel>

namespace harbane::bench {
namespace {

using namespace checkin;
using namespace test;

constexpr int People = 100'000;

struct TLargeChurch
{
    explicit TLargeChurch(TBackEnd backEnd) : Database(backEnd)
    {
        Data.Connect(Database.Settings());
        AddCongregation(Data, People);
        Data.Execute("delete from ciauthorized");
        TAppConfiguration().CheckAppConfigDirs();
    }

    QString Name() const { return Data.Dialect().Name(); }

    // Declared before Data, so that Data is destroyed first, while its database is still there.
    TTestDatabase Database;
    TVXData Data;
};

const TAutoAuthorizeRule BothOptions{.HeadsAndSpouses = true, .FromAge = 17};

/// The same pairs in one statement, which need not look for those that are there already.
void InsertAllPairs(TVXData& data)
{
    TWriteTransaction transaction(data);
    // A family of a head, a spouse and a child of ten gives 2 x 3 = 6 rows, since adults are also
    // paired with themselves. Without the test for an empty family, people who have none would all
    // be paired with each other. The age of 17 has to stay equal to FromAge in BothOptions.
    data.Execute("insert into ciauthorized (authpersonid, hbpersonid, authorized)"
                 " select adult.ind_id, kin.ind_id, 1"
                 " from csind adult join csind kin on kin.family_id = adult.family_id"
                 " where adult.family_id <> '' and (adult.relat_cd in (:relations)"
                 " or adult.ind_id in (select ind_id from vage where age >= 17))",
                 {{"relations", QStringList{HeadRelationCode, SpouseRelationCode}}});
    transaction.Commit();
}

void MeasureAutoAuthorize(TLargeChurch& church)
{
    TVXData& data = church.Data;
    const auto empty = [&] { data.Execute("delete from ciauthorized"); };
    const double bare = MedianMilliseconds(
        3, [&] { InsertAllPairs(data); }, empty);
    // Clearing comes ahead of a round, so the pairs of the last one can still be counted.
    const int pairs = ValueAsString(data.QueryValue("select count(*) from ciauthorized")).toInt();
    const double real = MedianMilliseconds(
        3,
        [&] {
            if (!AutoAuthorize(data, BothOptions))
                throw EError("The run failed.");
        },
        empty);
    // A run that is quick because it wrote fewer rows ends here instead of reporting a time.
    if (ValueAsString(data.QueryValue("select count(*) from ciauthorized")).toInt() != pairs)
        throw EError("The run wrote other pairs than the bare statement.");
    // A bare time of 4,000 ms allows 12,000 ms; one of 15,000 ms would allow 45,000 and is cut to
    // 30,000.
    Report("auto-authorise/" + church.Name(), real, "ms", std::min(30'000.0, 3 * bare));
    std::printf("  (%d pairs; the bare statement took %.0f ms)\n", pairs, bare);
}

void MeasureList(TLargeChurch& church)
{
    TVXData& data = church.Data;
    const double bare = MedianMilliseconds(3, [&] {
        const THBQuery rows = data.Query(
            "select a.authorized, adult.first_name, adult.last_name, adult.family_id, p.first_name, p.last_name,"
            " p.family_id, p.birth_dt, f.fam_name, r.descs"
            " from ciauthorized a join csind adult on adult.ind_id = a.authpersonid"
            " join csind p on p.ind_id = a.hbpersonid left join csfamily f on f.family_id = p.family_id"
            " left join csreftbl r on r.tbl_id = p.relat_cd");
        // Without rows the bare time, and the budget taken from it, would mean nothing.
        if (rows.IsEmpty())
            throw EError("Nobody is authorised.");
    });

    TWaitSystem wait;
    // Optional, so that the old window can be destroyed between rounds and the new one built
    // inside the measured time.
    std::optional<TFormViewAuthorized> form;
    const double real = MedianMilliseconds(
        3,
        [&] {
            form.emplace(data, wait, nullptr);
            form->show();
            auto& count = Find<QLabel>(*form, "lbCount");
            // Text in this label is taken as the sign that the list has loaded; events must be
            // processed meanwhile for the window to get on with it.
            while (count.text().isEmpty())
                QCoreApplication::processEvents();
            // Unlike update(), repaint() draws before it returns, so the drawing is part of the
            // time.
            Find<TGrid>(*form, "gridAuthorized").repaint();
        },
        [&] { form.reset(); });
    Report("authorised-list/" + church.Name(), real, "ms", std::min(6'000.0, 3 * bare));
}

const TFigure AutoAuthorise("auto-authorise", [] {
    for (const TBackEnd backEnd : {TBackEnd::SQLite, TBackEnd::MariaDB}) {
        TLargeChurch church(backEnd);
        MeasureAutoAuthorize(church);
    }
});

const TFigure AuthorisedList("authorised-list", [] {
    for (const TBackEnd backEnd : {TBackEnd::SQLite, TBackEnd::MariaDB}) {
        TLargeChurch church(backEnd);
        if (!AutoAuthorize(church.Data, BothOptions))
            throw EError("The church could not be authorised.");
        MeasureList(church);
    }
});

} // namespace
} // namespace harbane::bench

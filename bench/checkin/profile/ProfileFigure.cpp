/*
 * Measures how long the profile of one child takes to open, with every tab page shown and painted,
 * in a small and in a large church. RegularChild gives the child a fixed history in both, so the
 * size of the church is what differs between them. TChurch holds the database and the objects that
 * the form is built on, and Measure compares the medians of the two. The large church must stay
 * within a fixed limit and within one and a half times the small one.
 */
#include "bench/support/Figure.h"
#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/ciDataDictionary.h"
#include "checkin/frame/ciMessageHub.h"
#include "checkin/frame/security/ciRights.h"
#include "checkin/people/ciMembershipSettings.h"
#include "checkin/people/profile/ui/frmIndividualProfile.h"
#include "checkin/people/search/ciProfileLoader.h"
#include "common/system/VXClock.h"
#include "common/ui/dialogs/VXWait.h"
#include "database/Congregation.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/ui/TestWindows.h"

#include <QTabWidget>

namespace harbane::bench {
namespace {

using namespace checkin;
using namespace test;

constexpr int Visits = 200;
constexpr int Rounds = 21;

/// A child with a picture, who has been to Sunday school exactly `Visits` times.
QString RegularChild(TVXData& data)
{
    // The lowest ind_id makes the choice repeatable: the same data gives the same child.
    const QString child = data.QueryValue("select min(ind_id) from csind join cspicture on owner_id = ind_id"
                                          " where relat_cd = '0000000000000004'")
                              .toString();
    TWriteTransaction transaction(data);
    // Visits that the congregation already brought along are removed from both tables first;
    // otherwise the count would be higher than the 200 written below.
    for (const QString table : {"cicheckoutlog", "cicheckoutlogevents"})
        data.Execute("delete from " + table + " where hbpersonid = :child", {{"child", child}});
    // Week 1 is seven days ago and week 200 is 1400 days ago. The session, WEEK1 to WEEK200, ties
    // the row of a visit to the row of its event.
    for (int week = 1; week <= Visits; ++week) {
        const TParam person{"hbpersonid", child};
        const TParam session{"checkinsessionid", QString("WEEK%1").arg(week)};
        const QDateTime arrival = Now().addDays(-7 * week);
        data.InsertRow(
            "cicheckoutlog",
            {person, session, {"authorizedid", child}, {"checkedin", arrival}, {"checkedout", arrival.addSecs(3600)}});
        data.InsertRow("cicheckoutlogevents", {person, session, {"eventdesc", "Sunday School"}, {"eventday", 0}});
    }
    transaction.Commit();
    return child;
}

struct TChurch
{
    TChurch(TBackEnd backEnd, int people) : Database(backEnd)
    {
        // The child is looked for among the people just added, so the congregation has to come
        // before it, and the connection before both.
        Data.Connect(Database.Settings());
        AddCongregation(Data, people);
        Child = RegularChild(Data);
        Config.CheckAppConfigDirs();
        Config.SQLFolder = Config.CIAppPath + "sql/" + Data.Dialect().Name() + '/';
        Dictionary.Load(Data);
    }

    double OpenProfile()
    {
        // The form is declared outside the timed part and built inside it, so building it counts
        // and destroying it does not.
        std::optional<TFormIndividualProfile> form;
        return Milliseconds([&] {
            form.emplace(TProfileContext{Data, Config, Dictionary, Settings, Rights, Hub, Wait, List, Services},
                         nullptr);
            if (!form->LoadProfile(Child))
                throw EError("The profile did not load.");
            form->show();
            auto& pages = Find<QTabWidget>(*form, "tbIndividualProfile");
            // A page may put off its work until it is first shown, so each one is brought to the
            // front. Handling the events lets that work run, and repaint draws at once instead of
            // leaving a paint event for later.
            for (int page = 0; page < pages.count(); ++page) {
                pages.setCurrentIndex(page);
                QCoreApplication::processEvents();
                form->repaint();
            }
        });
    }

    // Declared first and so destroyed last, after the connection that uses it.
    TTestDatabase Database;
    TVXData Data;
    TAppConfiguration Config;
    TDataDictionary Dictionary;
    THBSettings Settings;
    TRights Rights = TRights::From(TRightsStrings(true));
    TMessageHub Hub;
    TWaitSystem Wait;
    THBProfileLoader List;
    TCheckInFrameServices Services;
    QString Child;
};

void Measure(TBackEnd backEnd)
{
    // Both churches exist before the first round, so filling them falls outside the measured
    // times.
    TChurch small(backEnd, 1'000);
    TChurch large(backEnd, 100'000);

    // They take turns, so that whatever else the machine does weighs on both alike.
    std::vector<double> inSmall;
    std::vector<double> inLarge;
    for (int round = 0; round < Rounds; ++round) {
        inSmall.push_back(small.OpenProfile());
        inLarge.push_back(large.OpenProfile());
    }
    std::ranges::sort(inSmall);
    std::ranges::sort(inLarge);
    // With a median of 200 ms in the small church the large one may take 300 ms; from 500 ms
    // upwards the limit stays at 750 ms.
    Report("profile-open/" + large.Data.Dialect().Name(), inLarge[Rounds / 2], "ms",
           std::min(750.0, 1.5 * inSmall[Rounds / 2]));
}

const TFigure ProfileOpen("profile-open", [] {
    Measure(TBackEnd::SQLite);
    Measure(TBackEnd::MariaDB);
});

} // namespace
} // namespace harbane::bench

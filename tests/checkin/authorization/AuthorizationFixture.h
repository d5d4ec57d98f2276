/*
 * Gives the authorization and action code tests a station with two families, a user's rights and
 * the services their forms need. A test that wants other rights changes Rights before it creates
 * the form. Open then shows the form and hands it over ready for input.
 */
#pragma once

#include "checkin/frame/security/ciRights.h"
#include "checkin/people/authorization/ui/ciAuthorizationServices.h"
#include "checkin/people/search/ciProfileLoader.h"
#include "common/ui/dialogs/VXWait.h"
#include "tests/checkin/fixture/TestStation.h"
#include "tests/support/ui/TestWindows.h"

#include <QTest>

namespace harbane::test {

/// The Lees, and the Parks from across the road, with a user who holds every right.
class TAuthorizationTest : public TCheckInTest
{
protected:
    // ScanKey captures this, so a form that holds these services must not outlive the fixture.
    checkin::TAuthorizationServices Services()
    {
        return {.Grids = {Lobby.Data, Lobby.Dictionary, Lobby.Config, Wait},
                .Config = Lobby.Config,
                .Rights = Rights,
                .Profiles = Profiles,
                .Hub = Lobby.Hub,
                .ScanKey = [this](const QString& text) { Lobby.Scanner.KeyPressed(text); }};
    }

    template <class TForm>
    std::unique_ptr<TForm> Open(auto&&... arguments)
    {
        // The last argument is a null parent, which leaves the returned pointer as the only owner.
        auto form = std::make_unique<TForm>(arguments..., nullptr);
        form->show();
        // Focus and key presses need an active window, and events queued by showing the form are
        // handled before the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QCoreApplication::processEvents();
        return form;
    }

    /// Who may collect the person, as `authpersonid|authorized`.
    QStringList Pairs(const QString& indID)
    {
        return Rows("select authpersonid, authorized from ciauthorized where hbpersonid = :person"
                    " order by authpersonid",
                    {{"person", indID}});
    }

    const checkin::TRights NoRights = checkin::TRights::From(checkin::TRightsStrings(false));
    checkin::TRights Rights = checkin::TRights::From(checkin::TRightsStrings(true));
    TWaitSystem Wait;
    checkin::THBProfileLoader Profiles;
    const TTestFamily Parks = AddFamily(Data, 2, "Park");
    TUser User;
};

} // namespace harbane::test

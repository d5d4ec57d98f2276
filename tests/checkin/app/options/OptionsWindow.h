#pragma once

#include "checkin/app/options/ui/frmSystemOptions.h"
#include "checkin/frame/ciAppConfig.h"
#include "tests/support/ui/TestWindows.h"

namespace harbane::test {

/// A station that has just been set up, and the user at its options window.
class TOptionsStation
{
protected:
    explicit TOptionsStation(TVXData& data) : Services{data, Config}
    {
        Config.SetupAppConfig();
        Config.UserID = "admin";
    }

    /// Opens the window, lets `steps` work in it, and closes it by its frame if they have not. True when it saved.
    bool Open(checkin::TOptionsPageIndex page, const std::function<void(QWidget& window)>& steps)
    {
        User.AtNextWindow([&](QWidget& window) {
            const auto close = qScopeGuard([&] { window.close(); });
            steps(window);
        });
        return ShowSystemOptions(nullptr, Services, page);
    }

    checkin::TAppConfiguration Config;
    checkin::TOptionsServices Services;
    TUser User;
};

} // namespace harbane::test

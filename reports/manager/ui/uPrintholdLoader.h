#pragma once

#include "checkin/frame/ciAppConfig.h"
#include "common/data/VXData.h"
#include "common/settings/TOLMDB.h"
#include "common/ui/controls/VXPopHint.h"
#include "common/ui/dialogs/VXWait.h"
#include "common/ui/theme/VXThemeStyle.h"
#include "reports/manager/sharing/uReportsAPI.h"
#include "reports/manager/uReportCatalogue.h"
#include "reports/manager/uReportRights.h"

#include <QObject>

namespace harbane::reports {

/// The objects of one call into the report library, each after those that it needs. The library keeps nothing
/// between two calls, and shares no connection with the program that called it.
struct TPrintholdLoader
{
    explicit TPrintholdLoader(const QString& userID);

    /// Connects, and reads the user's rights and the catalogue. False, after a message, when there is no connection.
    bool Initialize(QWidget* owner);

    /// Where the user's default reports and the report windows' geometry are kept.
    QString UserPrefINI() const { return Config.HBWinAppData + "hb8PrintUserPref.ini"; }
    QString FormsINI() const { return Config.HBWinAppData + "hb8PrintForms.ini"; }
    /// Whether the tools that change reports are shown.
    bool ShowReportTools() const;

    checkin::TAppConfiguration Config;
    TTOLMDBSettings DBSettings{HB8DatabaseSection};
    TVXData Data;
    TReportCatalogue Catalogue;
    TReportRights Rights;
    /// The shared-report service, for the windows of this call.
    std::unique_ptr<TReportsAPI> ReportsAPI = TReportsAPI::FromInstallation();
    TWaitSystem WaitSystem;
    TVXPopHintSystem PopHints;
    /// The windows take the theme of the Check-In station that opened them, and leave the host's alone.
    TThemeStyle Style{CheckInThemeOptionsForLibrary(Config.CIUserPrefINI), TThemeScope::OwnWindows};
};

/// Shows the report manager with the categories of `selection`, or all of them, and returns when it closes.
/// Nothing is thrown: whatever fails has been shown.
void RunReportManager(const QString& extraParameter, const QString& userID, const QString& selection);

} // namespace harbane::reports

/*
 * Connects the program's long-lived objects with each other and fills them after a connection. The
 * constructor loads theme and configuration and hands out callbacks, so that lower parts can open
 * dialogs or pass on scans without knowing TLoader. InitializeAfterConnect then loads what depends
 * on the database and must run again after each new connection.
 */
#include "checkin/app/ui/ciLoader.h"

#include "checkin/checkin/fingerprints/ui/frmAssignFingerPrints.h"
#include "checkin/people/actioncodes/ui/ciActionCodeDialogs.h"
#include "checkin/people/profile/ui/frmIndividualProfile.h"
#include "checkin/people/search/ui/frmSearchDlg.h"

namespace harbane::checkin {

// The callbacks hold the address of this TLoader, so it must stay where it was made. They build
// contexts and grid sources when called, not here.
TLoader::TLoader()
{
    Style.LoadCurrentAppTheme();
    AppConfig.SetupAppConfig();

    ProfileLoader.ShowProfile = [this](const QString& indID) { ShowIndividualProfile(ProfileContext(), indID); };
    CheckInFrameServices.ScanKey = [this](const QString& text) { ScannedDataHandler.KeyPressed(text); };
    CheckInFrameServices.SearchIndividualID = [this](QWidget* owner) {
        return SearchIndividualID(GridSources(), owner);
    };
    CheckInFrameServices.EditActionCodeList = [this](const QString& name, const QString& indID,
                                                     const QList<TActionCode>& selected, QWidget* owner) {
        return checkin::EditActionCodeList(ActionCodeSystem, SecuritySystem, name, indID, selected, owner);
    };
    CheckInFrameServices.ShowAssignFingerprints = [this](const QString& indID, QWidget* owner) {
        return checkin::ShowAssignFingerprints(Fingerprints, indID, owner);
    };
    CheckInFrameServices.UnlinkFingerprints = [this](const QString& indID) { Fingerprints.DeleteFingerprints(indID); };

    Fingerprints.Progress = {
        .Show =
            [this](const QString& caption, const QString& text, int rows) {
                // With a known number of rows, say 40, the bar runs up to 40; with 0 it only shows
                // that work is going on.
                WaitSystem.ShowWait({.Caption = caption,
                                     .TextLine1 = text,
                                     .TextLine2 = QObject::tr("Please wait."),
                                     .BarStyle = rows > 0 ? TWaitBarStyle::Normal : TWaitBarStyle::Marquee,
                                     .ProgressMax = rows});
            },
        .Step = [this](int done) { WaitSystem.SetProgressPos(done); },
        .Hide = [this] { WaitSystem.Hide(); },
    };
}

// Scans from these dialogs go to the same handler as those from the check-in frames.
TAuthorizationServices TLoader::AuthorizationServices()
{
    return {.Grids = GridSources(),
            .Config = AppConfig,
            .Rights = SecuritySystem,
            .Profiles = ProfileLoader,
            .Hub = Hub,
            .ScanKey = [this](const QString& text) { ScannedDataHandler.KeyPressed(text); }};
}

TProfileContext TLoader::ProfileContext()
{
    return {Data, AppConfig,  DataDictionary, HBSettings,          SecuritySystem,
            Hub,  WaitSystem, ProfileLoader,  CheckInFrameServices};
}

void TLoader::InitializeAfterConnect()
{
    // The parts are joined as they are, so CIAppPath must end with a separator. The dialect is
    // known only once connected, which is why the folder is set here, ahead of the loading.
    AppConfig.SQLFolder = AppConfig.CIAppPath + "sql/" + Data.Dialect().Name() + '/';
    DataDictionary.Load(Data);
    HBSettings.Load(Data, AppConfig);
    ActionCodeSystem.Initialize();
    Rooms.Initialize();
    ReportLoader.Initialize();
    // People are not loaded in advance; clearing drops those kept from an earlier connection.
    IndividualSystem.Clear();
    // Three of the four titles are descriptions from the dictionary, so it must have been loaded
    // above.
    AppConfig.EventTitles = {QObject::tr("Worship Service"), DataDictionary.GetDescription(7),
                             DataDictionary.GetDescription(10), DataDictionary.GetDescription(579)};
}

} // namespace harbane::checkin

/*
 * Takes the station from idle into one check-in mode and back. A mode's checks come first; Start()
 * then marks the mode in the shared configuration, asks for the events and, at a kiosk, the
 * picture, and only after that are the engine prepared and the windows made. The mode in FConfig
 * is what tells whether the station is busy. A cancelled question, a closed start screen and a
 * logout all lead to EndMode(), which sets it back to inactive.
 */
#include "checkin/checkin/kiosk/ui/ciCheckInModes.h"

#include "checkin/checkin/engine/ciCheckIn.h"
#include "checkin/checkin/events/ui/frmSelectEvents.h"
#include "checkin/checkin/kiosk/ciKioskImages.h"
#include "checkin/checkin/kiosk/ui/frmCheckIn.h"
#include "checkin/checkin/kiosk/ui/frmKiosk.h"
#include "checkin/frame/security/ciRights.h"
#include "checkin/frame/ui/ciMessages.h"
#include "checkin/people/lists/ciDataLists.h"
#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

namespace harbane::checkin {

using enum TCheckScreenInTypes;

// FConfig is reached through the member FServices, as the argument has been moved from by then;
// FServices must therefore stay declared before it.
TCheckInModes::TCheckInModes(TModeServices services, QWidget& mainWindow)
    : FServices(std::move(services)), FConfig(FServices.Engine.Station().Config), FMainWindow(mainWindow)
{
    OnSignal(&FServices.Engine.Station().Hub, &TMessageHub::Logout, this, [this] { EndMode(); });
}

// Defined here, where TFormCheckIn is a complete type, as the unique_ptr needs that to delete it.
TCheckInModes::~TCheckInModes() = default;

void TCheckInModes::StartSelfCheckIn()
{
    // The checks stop at the first that fails, so the user gets one reason at a time.
    if (!CheckNoScreenActive() || !CheckKioskOptions()
        || !CheckRight(FServices.Rights.bSelfCheckIn, tr("Self Check-In")))
        return;

    Start(CHECKINSCREEN_SELF, [this](QWidget* owner) {
        const TKioskImageSystem& backgrounds = FServices.Backgrounds;
        // This runs late in Start(), after ciChooseKioskImage(), so CurrentID is read only once
        // that choice is over. The picture may be null.
        return std::make_unique<TFormKiosk>(FServices.Engine, FServices.Scanner,
                                            backgrounds.ciLoadKioskImage(backgrounds.CurrentID), owner);
    });
}

void TCheckInModes::StartStaffCheckIn(const TScreenMaker& makeDesk)
{
    if (CheckNoScreenActive() && CheckRight(FServices.Rights.bStaffCheckIn, tr("Staff Check-In")))
        Start(CHECKINSCREEN_STAFF, makeDesk);
}

void TCheckInModes::StartSpeedCheckIn(const TScreenMaker& makeDesk)
{
    if (CheckNoScreenActive() && CheckRight(FServices.Rights.bSpeedCheckIn, tr("Speed Check-In")))
        Start(CHECKINSCREEN_SPEED, makeDesk);
}

void TCheckInModes::ManageKioskImages()
{
    ciManageKioskImages(ImageServices(), &FMainWindow);
}

// What has to hold before a mode starts. Each tells the user when it does not.

bool TCheckInModes::CheckNoScreenActive() const
{
    const TCheckScreenInTypes active = FConfig.CheckScreenInTypes;
    if (active == CHECKINSCREEN_INACTIVE)
        return true;

    const QString name = active == CHECKINSCREEN_SELF    ? tr("Self Check-In")
                         : active == CHECKINSCREEN_STAFF ? tr("Staffed Check-In")
                                                         : tr("Speed Mode Check-In");
    InfoMessage(
        tr("Check-In System Active"),
        tr("The check-in mode %1 is already active. You cannot start another check-in mode while one is active.")
            .arg(name),
        {}, {}, &FMainWindow);
    return false;
}

// Hands `right` back unchanged, so that callers can use the check as a condition.
bool TCheckInModes::CheckRight(bool right, const QString& systemName) const
{
    if (!right) {
        ShowSecurityAccess(
            tr("Your current user security level does not allow access to start the %1 system.").arg(systemName),
            &FMainWindow);
    }
    return right;
}

bool TCheckInModes::CheckKioskOptions() const
{
    if (!SelfCheckInMethodsSet(FConfig)) {
        const QString title = tr("Check-In Methods");
        InfoMessage(title,
                    tr("You do not have any self check-in methods selected, "
                       "you cannot user use Self Check-in at this kiosk."),
                    {}, {}, &FMainWindow);
        // The question is put only to users who may open the options. Whatever they answer, the
        // check fails, and self check-in has to be started again after the review.
        if (FServices.Rights.bAccessSystemOptions
            && ConfirmYesNo(title, tr("Do you want to review options for self-check in?"), {}, &FMainWindow)
                   == FirstButton)
            FServices.ReviewSelfCheckInOptions();
        return false;
    }

    // Nobody could ever end a kiosk that has no password.
    if (FConfig.KioskPass.isEmpty()) {
        InfoMessage(tr("Password Error"), tr("You must enter a password for disabling the Self Check-In kiosk."), {},
                    {}, &FMainWindow);
        return false;
    }
    return true;
}

// The life of a mode

void TCheckInModes::Start(TCheckScreenInTypes mode, const TScreenMaker& makeStartScreen)
{
    const TStation& station = FServices.Engine.Station();
    // The check-in screen was made with the start screen as its owner, so it goes first; the other
    // way round, its owner could delete it while FCheckInScreen still points to it.
    FCheckInScreen.reset();
    FStartScreen.reset();

    FConfig.CheckScreenInTypes = mode;
    // Covers each early return below, and exceptions too: the mode is already marked as active,
    // and without EndMode() the station would stay busy with no window to close.
    auto unlessStarted = qScopeGuard([this] { EndMode(); });
    if (!ChooseKioskEvents(station.Events, mode, &FMainWindow))
        return;
    if (mode == CHECKINSCREEN_SELF && !ciChooseKioskImage(ImageServices(), &FMainWindow))
        return;

    // Speed check-in gets no check-in screen, which is what the lists are handed to.
    if (mode != CHECKINSCREEN_SPEED)
        FServices.Lists.Initialize(station.Data);
    station.Events.SaveStaffingVerificationLog();
    ShowCheckInScreen(makeStartScreen);
    unlessStarted.dismiss();
}

void TCheckInModes::ShowCheckInScreen(const TScreenMaker& makeStartScreen)
{
    // Paired with PrepareData(false) in EndMode(), and done before the start screen is made.
    FServices.Engine.PrepareData(true);
    FStartScreen = makeStartScreen(&FMainWindow);
    if (FConfig.CheckScreenInTypes != CHECKINSCREEN_SPEED)
        CreateKioskScreens();

    // EndMode() itself closes this window, so the signal can call it a second time while it is
    // still running.
    OnSignal(FStartScreen.get(), &QDialog::finished, this, [this] { EndMode(); });
    FStartScreen->show();
}

/// The check-in screen, its dialogs and its time-out are made once for all families of the morning.
void TCheckInModes::CreateKioskScreens()
{
    FCheckInScreen =
        std::make_unique<TFormCheckIn>(FServices.Engine, FServices.Lists, FServices.Wait, FStartScreen.get());
}

void TCheckInModes::EndMode()
{
    // The mode is set to inactive before any window closes. done() emits finished(), which calls
    // EndMode() again; that inner call finds the mode inactive and returns, so the windows and the
    // engine are dealt with once.
    if (std::exchange(FConfig.CheckScreenInTypes, CHECKINSCREEN_INACTIVE) == CHECKINSCREEN_INACTIVE)
        return;
    for (QDialog* window : std::array<QDialog*, 2>{FCheckInScreen.get(), FStartScreen.get()}) {
        if (window && window->isVisible())
            window->done(mrCancel);
    }
    FServices.Engine.PrepareData(false);
}

TKioskImageServices TCheckInModes::ImageServices() const
{
    return {FServices.Backgrounds, FConfig, FServices.Rights, FServices.Wait};
}

} // namespace harbane::checkin

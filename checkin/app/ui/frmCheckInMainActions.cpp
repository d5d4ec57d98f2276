/*
 * Connects the tiles and the action bar buttons with what they start. TileActions returns the map
 * that the constructor wires to the tiles, and the two bar methods build their buttons with the
 * actions attached. The free functions above them gather members of the loader into the service
 * bundles that the dialogs take. Options, user security and updates have methods of their own,
 * because they need a check before the dialog or a step after it.
 */
#include "checkin/app/ciStartup.h"
#include "checkin/app/ui/about/ciHelp.h"
#include "checkin/app/ui/about/frmAbout.h"
#include "checkin/app/ui/ciLoader.h"
#include "checkin/app/ui/frmCheckInMain.h"
#include "checkin/app/ui/tiles/ciTileControl.h"
#include "checkin/checkin/checkout/ui/frmCheckOutCardView.h"
#include "checkin/checkin/checkout/ui/frmCheckOutListView.h"
#include "checkin/checkin/checkout/ui/frmMassCheckOut.h"
#include "checkin/checkin/desks/ui/frmSpeedCheckIn.h"
#include "checkin/checkin/desks/ui/frmStaffCheckIn.h"
#include "checkin/checkin/labels/ui/ciReportLibrary.h"
#include "checkin/checkin/labels/ui/frmClaimTicketOptions.h"
#include "checkin/checkin/messages/ui/frmMessageDialog.h"
#include "checkin/checkin/schedule/ui/frmManageEvents.h"
#include "checkin/checkin/schedule/ui/frmManageRooms.h"
#include "checkin/checkin/schedule/ui/frmRoomView.h"
#include "checkin/checkin/schedule/ui/frmTeacherHelperManagement.h"
#include "checkin/frame/security/ui/frmManageUsers.h"
#include "checkin/frame/ui/ciMessages.h"
#include "checkin/people/actioncodes/ui/ciActionCodeDialogs.h"
#include "checkin/people/authorization/ui/frmAuthInd.h"
#include "checkin/people/authorization/ui/frmBulkAuth.h"
#include "checkin/people/authorization/ui/frmBulkManageCodes.h"
#include "checkin/people/authorization/ui/frmViewAuthorized.h"
#include "checkin/people/profile/ui/ciNewVisitor.h"
#include "checkin/people/search/ui/frmSearchDlg.h"
#include "common/system/VXFolders.h"
#include "common/ui/VXIcons.h"
#include "common/ui/forms/VXPanel.h"

#include <QFile>
#include <QToolButton>

namespace harbane::checkin {
namespace {

// Returns a button without a parent, so the caller has to place it in a layout. The action runs on
// each click and must not capture anything that goes before the button does.
QToolButton* BarButton(const QString& caption, const QString& icon, std::function<void()> action)
{
    auto* button = new QToolButton;
    button->setText(caption);
    button->setIcon(Icon(icon));
    button->setIconSize({20, 20});
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setMinimumHeight(44);
    OnClick(button, std::move(action));
    return button;
}

TVXPanel* ActionBar(const TLayoutItem& buttons)
{
    auto* bar = new TVXPanel;
    // Both bars are built here and so share their margins. With the 44 pixel minimum height of a
    // button and 2 pixels above and below, a bar needs at least 48 pixels.
    SetContent(bar, buttons.Spacing(8).Margins({8, 2, 8, 2}));
    return bar;
}

TScheduleServices ScheduleServices(TLoader& loader)
{
    // Filled by position, so the order must follow the fields of TScheduleServices; exchanging two
    // members of the same type would still compile.
    return {loader.Data,  loader.AppConfig,    loader.SecuritySystem,     loader.EventInformation,
            loader.Rooms, loader.ReportLoader, loader.ClaimTicketSettings};
}

TCheckOutServices CheckOutServices(TLoader& loader)
{
    // The two callbacks below keep a reference to the message system, so the loader must outlive
    // any view that holds them.
    TCheckInMessageSystem& messages = loader.MessageSystem;
    const auto sendMessage = [&messages](const QString& to, QWidget* owner) { ShowSendMessage(messages, to, owner); };
    // Fixes the message kind, so a check-out view supplies only the recipient, the code and the
    // session.
    const auto sendETicket = [&messages](const QString& to, const QString& code, const QString& sessionID) {
        messages.SendWebMessage(TWebMessageKind::ETicket, to, code, sessionID);
    };
    return {.Data = loader.Data,
            .Config = loader.AppConfig,
            .Dictionary = loader.DataDictionary,
            .ClaimTickets = loader.ClaimTicketSettings,
            .Labels = loader.Labels,
            .Profiles = loader.ProfileLoader,
            .ShowSendMessage = sendMessage,
            .SendETicket = sendETicket};
}

// Builds the staff desk when the check-in modes call for it, not when the tile map is made. The
// caller owns the result.
std::unique_ptr<QDialog> StaffDesk(TLoader& loader, QWidget* owner)
{
    // The desk passes itself as the owner of the visitor dialog. The form type marks the request
    // as coming from the staff desk; the AddVisitor tile leaves that argument at its default.
    const auto addVisitor = [&loader](QWidget* desk) {
        AddNewVisitor(loader.ProfileContext(), desk, TActiveFormType::aftCheckInStaff);
    };
    // The device is asked for its description only if GetFingerprintDevices() finds one; otherwise
    // the desk gets a null string as the reader's name.
    TFingerprintSystem& fingerprints = loader.Fingerprints;
    return std::make_unique<TFormStaffCheckIn>(
        TStaffDeskServices{.Engine = loader.CheckInSystem,
                           .Scanner = loader.ScannedDataHandler,
                           .Grids = loader.GridSources(),
                           .Rights = loader.SecuritySystem,
                           .Profiles = loader.ProfileLoader,
                           .AddNewVisitor = addVisitor,
                           // The first capture opens it.
                           .FingerprintReader =
                               fingerprints.GetFingerprintDevices() ? fingerprints.Device().Description : QString()},
        owner);
}

// Has the same signature as StaffDesk, so that TileActions can bind the loader to either and leave
// the owner open. The std::ref there matters: bind_front would otherwise try to store a copy of
// the loader.
std::unique_ptr<QDialog> SpeedDesk(TLoader& loader, QWidget* owner)
{
    return std::make_unique<TFormSpeedCheckIn>(loader.CheckInSystem, loader.ScannedDataHandler, owner);
}

} // namespace

/// A tile that is not named here is shown disabled.
TFormCheckInMain::TTileActions TFormCheckInMain::TileActions()
{
    using T = TTileID;
    // The actions capture the window and read its members on the click, so a service bundle is put
    // together afresh each time. An ID listed twice would keep just one of its actions, without
    // any error.
    return {
        {T::StartCheckIn, [this] { FTiles->ShowDetail(TTilePlace::CheckIn); }},
        {T::StartCheckOut, [this] { FTiles->ShowDetail(TTilePlace::CheckOut); }},
        {T::ActiveRooms,
         [this] {
             ShowRoomView(FLoader.Data, FLoader.AppConfig, FLoader.DataDictionary, FLoader.MessageSystem, this);
         }},
        {T::LoginLogout, [this] { FSession.ToggleLogin(); }},

        {T::EventSchedule, [this] { ShowManageEvents(ScheduleServices(FLoader), this); }},
        {T::ManageRooms, [this] { ShowRoomManagement(ScheduleServices(FLoader), this); }},
        {T::ClaimTicketOptions,
         [this] {
             ShowClaimTicketOptions(FLoader.AppConfig, FLoader.ClaimTicketSettings, FLoader.ReportLoader, this);
         }},
        {T::ViewUsers, [this] { ShowViewUsers(this); }},
        {T::TeacherHelperManagement,
         [this] { ShowTeacherHelperManagement(FLoader.GridSources(), FLoader.SecuritySystem, this); }},
        {T::Authorization, [this] { FTiles->ShowDetail(TTilePlace::Authorization); }},
        {T::ReportManager,
         [this] {
             // The reload below is useful only because this call does not return before the user
             // has finished there.
             ShowReportManager(FLoader.SecuritySystem, FLoader.AppConfig, this);
             // A label may have been copied there, and can then be chosen at once.
             FLoader.ReportLoader.Initialize();
         }},
        {T::FindIndividuals, [this] { SearchAndShowProfile(FLoader.GridSources(), FLoader.ProfileLoader, this); }},
        {T::AddVisitor, [this] { AddNewVisitor(FLoader.ProfileContext(), this); }},
        {T::SystemOptions, [this] { ShowOptions(); }},
        {T::SecuritySystem, [this] { ShowUserSecurity(); }},
        {T::KioskImages, [this] { FModes.ManageKioskImages(); }},

        {T::SelfCheckIn, [this] { FModes.StartSelfCheckIn(); }},
        {T::StaffCheckIn, [this] { FModes.StartStaffCheckIn(std::bind_front(StaffDesk, std::ref(FLoader))); }},
        {T::SpeedCheckIn, [this] { FModes.StartSpeedCheckIn(std::bind_front(SpeedDesk, std::ref(FLoader))); }},

        {T::ActionCodes,
         [this] { ShowActionCodes(FLoader.ActionCodeSystem, FLoader.GridSources(), FLoader.SecuritySystem, this); }},
        {T::ManageAuthorization, [this] { ShowManageAuthorization(FLoader.AuthorizationServices(), this); }},
        {T::ViewAuthorized, [this] { ShowViewAuthorized(FLoader.Data, FLoader.WaitSystem, this); }},
        {T::ManageIndividuals, [this] { ShowManageSelfCheckInMethods(FLoader.AuthorizationServices(), this); }},
        {T::AutoAuthorize, [this] { ShowAutoAuthorize(FLoader.Data, FLoader.WaitSystem, this); }},

        {T::CheckOutListView, [this] { ShowCheckOutListView(CheckOutServices(FLoader), this); }},
        {T::CheckOutCardView, [this] { ShowCheckOutCardView(CheckOutServices(FLoader), this); }},
        {T::MassCheckOut, [this] { ShowMassCheckOut(FLoader.Data, FLoader.AppConfig, this); }},
    };
}

// Called while FModes is being initialised, before the tiles and bars exist. It may therefore read
// FLoader but nothing declared after FModes; the callback uses the window only later.
TModeServices TFormCheckInMain::ModeServices()
{
    return {.Engine = FLoader.CheckInSystem,
            .Scanner = FLoader.ScannedDataHandler,
            .Lists = FLoader.DataLists,
            .Backgrounds = FLoader.KioskImageSystem,
            .Rights = FLoader.SecuritySystem,
            .Wait = FLoader.WaitSystem,
            .ReviewSelfCheckInOptions = [this] { ShowOptions(TOptionsPageIndex::SelfCheckIn); }};
}

TVXPanel* TFormCheckInMain::TopActionBar()
{
    // The constructor calls this from its initialiser list, when the status bar does not exist
    // yet. The buttons only capture the window here and use it on a click. The stretch keeps Exit
    // and About on the left and pushes the others to the right.
    return ActionBar(Row{
        BarButton(tr("Exit"), "power", [this] { FSession.EndApp(); }),
        BarButton(tr("About"), "info-circle", [this] { ShowAbout(this); }),
        Stretch(),
        BarButton(tr("Help"), "question-circle", [this] { ShowHelp(FLoader.AppConfig); }),
        BarButton(tr("Theme"), "palette", [this] { FLoader.Style.ShowThemeOptions(this); }),
        BarButton(tr("Options"), "sliders", [this] { ShowOptions(); }),
    });
}

TVXPanel* TFormCheckInMain::BottomActionBar()
{
    QToolButton* update = BarButton(tr("Check for Update"), "cloud-download", [this] { CheckForUpdate(); });
    // Looked up once, while the window is built; a Freshen file that appears later does not enable
    // the button in this run.
    update->setEnabled(QFile::exists(ProgramFile("Freshen")));
    return ActionBar(Row{
        update,
        BarButton(tr("Configure Database"), "database-gear", [this] { FSession.ConfigureDatabase(); }),
        Stretch(),
    });
}

// Reached from the tile, from the top bar and from the self check-in modes, so the right is tested
// here and not by each caller.
void TFormCheckInMain::ShowOptions(TOptionsPageIndex page)
{
    // A reference, so the test sees the rights as they are now. MayManageRooms below, in contrast,
    // hands the dialog the value at the time it opens.
    const TRights& rights = FLoader.SecuritySystem;
    if (!rights.bAccessSystemOptions)
        return ShowSecurityAccess(
            tr("Your current user security level does not allow access to Check-In System Options."), this);

    // The configuration is set up again only if the dialog returns true. Room management opened
    // from the dialog gets the owner that the dialog passes, not this window.
    if (ShowSystemOptions(
            this,
            {.Data = FLoader.Data,
             .Config = FLoader.AppConfig,
             .MayManageRooms = rights.bManageRooms,
             .ShowRoomManagement = [this](QWidget* owner) { ShowRoomManagement(ScheduleServices(FLoader), owner); },
             .FindFingerprintReader = [this]() -> std::optional<QString> {
                 // Searched whenever the dialog asks. An empty optional means that there is no
                 // reader, which keeps that case apart from a reader whose description is empty.
                 TFingerprintSystem& fingerprints = FLoader.Fingerprints;
                 if (!fingerprints.GetFingerprintDevices())
                     return std::nullopt;
                 return fingerprints.Device().Description;
             }},
            page))
        FLoader.AppConfig.SetupAppConfig();
}

void TFormCheckInMain::ShowUserSecurity()
{
    const auto showReport = [this] { ShowUserSecurityReport(FLoader.AppConfig, nullptr); };
    TFormManageUsers(FLoader.SecuritySystem, FLoader.AppConfig, showReport, this).ShowModal();
    // The user may have changed or removed their own account in the dialog. The rights are loaded
    // again in either case, and if that fails the user is logged out.
    FSession.ReloadRights();
}

void TFormCheckInMain::CheckForUpdate()
{
    // The updater must be running before the session ends. If it does not start, the exception
    // skips EndApp and the program stays open.
    if (!StartUpdater())
        throw EError(tr("The updater could not be started."));
    FSession.EndApp();
}

} // namespace harbane::checkin

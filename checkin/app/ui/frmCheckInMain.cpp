/*
 * Builds the main window and keeps it in step with the session, the database connection and the
 * theme. Signals wired in the constructor drive the refreshing; a change of user, for instance,
 * reaches ShowUser, which renews the status text, the login tile and the enabled tiles together.
 * The first show asks for a login through the hub, and closing the window ends the session.
 */
#include "checkin/app/ui/frmCheckInMain.h"

#include "checkin/app/ui/ciLoader.h"
#include "checkin/app/ui/tiles/ciTile.h"
#include "checkin/app/ui/tiles/ciTileControl.h"
#include "checkin/checkin/messages/ui/frmMessageDialog.h"
#include "common/text/VXGraphics.h"
#include "common/ui/VXActions.h"
#include "common/ui/controls/VXLed.h"
#include "common/ui/forms/VXForm.h"
#include "common/ui/forms/VXFormSize.h"
#include "common/ui/forms/VXPanel.h"

#include <QPainter>
#include <QTimer>

namespace harbane::checkin {

TFormCheckInMain::TFormCheckInMain(TLoader& loader)
    : FLoader(loader),
      FTiles(new TTileControl),
      FTopBar(TopActionBar()),
      FBottomBar(BottomActionBar()),
      FStatusBar(new TVXPanel),
      FDatabaseLamp(Named<TVXLed>("ledDBStatus")),
      FDatabaseStatus(PlainLabel()),
      FUserStatus(PlainLabel(tr("User: Not Logged In")))
{
    setWindowTitle(tr("Harbane Check-In"));
    SetupMainLayout();

    // Must be filled before EnableTilesByRights runs below, which disables a tile that has no
    // action.
    FTileActions = TileActions();
    for (const auto& [id, action] : FTileActions)
        OnClick(&FTiles->Tile(id), action);

    connect(&loader.Style, &TAppStyle::ThemeChanged, this, &TFormCheckInMain::ApplyThemeColors);
    connect(&loader.Data, &TVXData::AfterConnect, this, &TFormCheckInMain::ShowDatabaseStatus);
    connect(&loader.Data, &TVXData::AfterDisconnect, this, &TFormCheckInMain::ShowDatabaseStatus);
    connect(&loader.Hub, &TMessageHub::EnableCheckIn, this, &TFormCheckInMain::EnableTilesByRights);
    OnSignal(&loader.MessageSystem, &TCheckInMessageSystem::SendFailed, this, ShowSendFailure);
    connect(&FSession, &TSession::UserChanged, this, &TFormCheckInMain::ShowUser);
    // Connected before RunApplication adds its own slot to Ended, and slots run in the order of
    // connection, so the settings are saved before the loop is told to exit.
    connect(&FSession, &TSession::Ended, this,
            [this] { TVXFormSize(*this, FLoader.AppConfig.CIFormsINI, ComponentName(*this)).SaveFormSettings(); });

    // The signals report only later changes, so the starting state is applied by hand.
    ApplyThemeColors();
    EnableTilesByRights();
    ShowDatabaseStatus();
}

void TFormCheckInMain::SetupMainLayout()
{
    FDatabaseLamp->setAccessibleName(tr("Database connection"));
    FUserStatus->setMinimumWidth(230);
    FStatusBar->setFixedHeight(24);
    SetContent(FStatusBar, Row{Align(FDatabaseLamp, Qt::AlignVCenter), FDatabaseStatus, Stretch(), FUserStatus,
                               Space(16), "v " + FLoader.AppConfig.AppVersion + "       "}
                               .Spacing(0)
                               .Margins({8, 0, 0, 0}));
    SetContent(this, Column{FTopBar, Grow(FTiles), FBottomBar, FStatusBar}.Spacing(0).Margins(0));

    setMinimumSize(640, 440);
    // Without stored settings the window starts at LargeWindowSize, fitted to the screen with its
    // frame counted in.
    if (!TVXFormSize(*this, FLoader.AppConfig.CIFormsINI, ComponentName(*this)).LoadFormSettings())
        setGeometry(FitOnScreen({QPoint(), LargeWindowSize}, FrameMargins(*this)));
}

void TFormCheckInMain::ApplyThemeColors()
{
    const TThemeColors& colors = FLoader.Style.Colors();
    for (TVXPanel* bar : {FTopBar, FBottomBar})
        bar->SetColor(DarkerColor(colors.ThemePrimaryColor, 20), colors.ThemeTextColor);
    FStatusBar->SetColor(colors.StatusBarColor, colors.ThemeTextColor);
    // The background gradient takes its colours at paint time, so a new theme shows only after a
    // repaint.
    update();
}

void TFormCheckInMain::ShowUser()
{
    FUserStatus->setText(FSession.LoggedIn() ? tr("Logged On As: %1").arg(FLoader.AppConfig.UserName)
                                             : tr("Logged Out"));
    UpdateLoginTile();
    EnableTilesByRights();
    // Leaves any detail page. This also happens when ReloadRights succeeds, since it raises the
    // same signal.
    FTiles->ShowMainPage();
}

void TFormCheckInMain::EnableTilesByRights()
{
    // A tile needs both an action and the right to it: one that the rights allow but FTileActions
    // lacks stays disabled.
    for (const TTileInfo& tile : TileTable())
        FTiles->Tile(tile.ID).setEnabled(FTileActions.contains(tile.ID) && tile.IsAllowed(FLoader.SecuritySystem));
    // Without a user both bars are hidden, and with them Exit, Options and Configure Database.
    FTopBar->setVisible(FSession.LoggedIn());
    FBottomBar->setVisible(FSession.LoggedIn());
}

void TFormCheckInMain::UpdateLoginTile()
{
    TTile& tile = FTiles->Tile(TTileID::LoginLogout);
    if (FSession.LoggedIn())
        tile.SetTexts(tr("Logout"), tr("Logout and lock Check In"), "lock");
    else
        tile.SetTexts(tr("Login"), tr("Login to Check In"), "unlock");
}

void TFormCheckInMain::ShowDatabaseStatus()
{
    const bool connected = FLoader.Data.Connected();
    // The settings are read only while connected; otherwise the tool tips are cleared.
    const QString hint = connected ? FLoader.Data.Settings().DBDatabase : QString();
    FDatabaseLamp->SetStatus(connected);
    FDatabaseLamp->setToolTip(hint);
    FDatabaseStatus->setToolTip(hint);
    FDatabaseStatus->setText(connected ? tr("  Connected") : tr("  Disconnected"));
}

void TFormCheckInMain::showEvent(QShowEvent*)
{
    // A window can be shown more than once, but only the first time starts a login. The session
    // receives the signal queued, so showing the window finishes before the login dialog opens.
    if (std::exchange(FFirstShow, false))
        emit FLoader.Hub.Login();
}

void TFormCheckInMain::closeEvent(QCloseEvent* event)
{
    // A locked kiosk is not to be ended from the window behind it either.
    if (FLoader.AppConfig.CheckScreenInTypes == TCheckScreenInTypes::CHECKINSCREEN_SELF)
        event->ignore();
    else
        RunAction(this, [this] { FSession.EndApp(); });
}

void TFormCheckInMain::paintEvent(QPaintEvent*)
{
    const QColor primary = FLoader.Style.Colors().ThemePrimaryColor;
    // Runs from top to bottom, from 10 lighter than the primary colour to 10 darker.
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, LighterColor(primary, 10));
    gradient.setColorAt(1, DarkerColor(primary, 10));
    QPainter(this).fillRect(rect(), gradient);
}

} // namespace harbane::checkin

/*
 * Takes the main window through connecting, logging in and logging out. Login and
 * ConfigureDatabase both go through LoginAfter, which runs a connect step, asks for the user and
 * finishes with UserChanged or EndApp. FStage keeps one login from starting inside another.
 * FAppClosing is tested after steps that may have run a dialog, because the program can be ended
 * while one is open.
 */
#include "checkin/app/ui/ciSession.h"

#include "checkin/app/ui/ciLoader.h"
#include "checkin/frame/ciDatabaseVersion.h"
#include "checkin/frame/security/ui/frmLogin.h"
#include "checkin/frame/ui/ciMessages.h"
#include "common/ui/database/frmDatabaseInformation.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QApplication>
#include <QScopedValueRollback>

namespace harbane::checkin {

TSession::TSession(TLoader& loader, QWidget& mainWindow) : FLoader(loader), FMainWindow(mainWindow)
{
    const auto handler = [this](const EDatabaseError& error) { HandleConnectionError(error); };
    TActionGuard::Instance().DatabaseErrorHandler = handler;
    FDialogs.ConnectErrorHandler = handler;
    FDialogs.Abandoned = [this] { return FAppClosing; };

    // Queued, so that the operation that has failed, and the windows that were closed over it, can unwind first.
    OnSignal(
        &loader.Hub, &TMessageHub::Login, this, [this] { Login(); }, Qt::QueuedConnection);
}

TSession::~TSession()
{
    // The guard is a singleton and its handler captures this session, so it must not keep the
    // handler any longer.
    TActionGuard::Instance().DatabaseErrorHandler = nullptr;
}

bool TSession::LoggedIn() const
{
    return FLoader.AppConfig.LoginState == TLoginState::lsLoggedIn;
}

void TSession::ToggleLogin()
{
    if (LoggedIn())
        Logout();
    else
        Login();
}

void TSession::Login()
{
    LoginAfter(&TSession::InitializeDB);
}

void TSession::ConfigureDatabase()
{
    // LoginAfter returns at once for a user who is still logged in, so the logout has to come
    // first.
    Logout();
    LoginAfter(&TSession::ChooseDatabase);
}

void TSession::LoginAfter(void (TSession::*connect)())
{
    if (FStage != TStage::Idle || LoggedIn() || FAppClosing)
        return;

    // Restores Idle on every way out, exceptions included, even though the stage moves on to
    // AskingForLogin below.
    const QScopedValueRollback underWay(FStage, TStage::Connecting);
    (this->*connect)();
    if (FAppClosing)
        return;

    FStage = TStage::AskingForLogin;
    switch (TFormLogin(FLoader.SecuritySystem, FLoader.AppConfig, &FMainWindow).AskForLogin()) {
    case TLoginResult::lrGood:
        FLoader.AppConfig.LoginState = TLoginState::lsLoggedIn;
        FLoader.AppConfig.CheckScreenInTypes = TCheckScreenInTypes::CHECKINSCREEN_INACTIVE;
        return emit UserChanged();
    case TLoginResult::lrSecurityFailed:
        return EndApp(TEndReason::SecurityFailed);
    case TLoginResult::lrUserInActive:
        return EndApp(TEndReason::UserInActive);
    // Any other result ends the program without a message, because the reason defaults to Silent.
    default:
        return EndApp();
    }
}

void TSession::InitializeDB()
{
    const QScopedValueRollback underWay(FStage, TStage::Connecting);
    FLoader.DBSettings.LoadDBSettings(HB8DatabaseSection);
    // The database is loaded only once the connection stands. If either step fails, the user is
    // sent to choose a database, unless the program is already closing.
    if ((FLoader.Data.StartDBConnection(FLoader.DBSettings, FDialogs) && LoadDatabase()) || FAppClosing)
        return;

    TaskMessage(tr("Database Settings"), tr("You must choose the database before you can continue."), {}, tr("OK"),
                TTaskDialogIcon::tiInformation, &FMainWindow);
    ChooseDatabase();
}

void TSession::ChooseDatabase()
{
    ShowDatabaseSettings(&FMainWindow, FLoader.Data, FLoader.DBSettings, FDialogs);
    if (FLoader.Data.Connected())
        LoadDatabase();
}

bool TSession::LoadDatabase()
{
    return RunAction(&FMainWindow, [this] {
        // Comes before the load. Its result is not used, so it can stop the load only by throwing.
        CheckDatabaseVersion(FLoader.Data);
        FLoader.InitializeAfterConnect();
    });
}

void TSession::Logout()
{
    // While a login is under way, the only windows are its own.
    if (FStage == TStage::Idle) {
        // Emitted first, while the rights and the connection are still there for whoever listens.
        emit FLoader.Hub.Logout();
        CloseOpenWindows();
    }
    FLoader.SecuritySystem.Clear();
    FLoader.AppConfig.LoginState = TLoginState::lsLoggedOut;
    FLoader.AppConfig.CheckScreenInTypes = TCheckScreenInTypes::CHECKINSCREEN_INACTIVE;
    FLoader.Data.Disconnect();
    // Emitted last, because the main window reads the login state and the rights again in
    // response.
    emit UserChanged();
}

/// Without a question: the next user must not inherit a window that the last one had the right to open.
void TSession::CloseOpenWindows()
{
    QList<QPointer<QDialog>> dialogs;
    for (QWidget* window : QApplication::topLevelWidgets())
        dialogs += qobject_cast<QDialog*>(window);
    for (const QPointer<QDialog>& dialog : dialogs) {
        // The pointer is null for a top-level widget that is no dialog, and for a dialog destroyed
        // while an earlier one was closing.
        if (dialog && dialog->isVisible())
            dialog->done(qobject_cast<TVXForm*>(dialog) ? mrCancel : QDialog::Rejected);
    }
}

void TSession::ReloadRights()
{
    if (!LoggedIn())
        return;
    if (FLoader.SecuritySystem.LoadUserSecurity(FLoader.AppConfig.UserRecordID))
        emit UserChanged();
    else
        Logout();
}

void TSession::EndApp(TEndReason reason)
{
    // Closing windows below can lead back here; only the first call goes on.
    if (std::exchange(FAppClosing, true))
        return;

    emit FLoader.Hub.Logout();
    CloseOpenWindows();
    FLoader.Data.Disconnect();
    if (reason == TEndReason::SecurityFailed) {
        ShowSecurityAccess(tr("Your current user security level does not allow login access to the Check-In System."),
                           &FMainWindow);
    } else if (reason == TEndReason::UserInActive) {
        InfoMessage(tr("User Account In-Active"),
                    tr("Your user account is currently in-active and cannot login to the Check-In System."),
                    SecurityAdvice(), {}, &FMainWindow);
    }
    FMainWindow.hide();
    // Comes after any message to the user, since this signal stops the message loop.
    emit Ended();
}

} // namespace harbane::checkin

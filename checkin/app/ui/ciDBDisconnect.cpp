#include "checkin/app/ui/ciLoader.h"
#include "checkin/app/ui/ciSession.h"
#include "common/net/VXWeb.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QApplication>
#include <QHostAddress>
#include <QScopedValueRollback>

namespace harbane::checkin {

/// The failed operation has unwound and rolled back by now. Whatever else fails while the prompt is up is only logged.
void TSession::HandleConnectionError(const EDatabaseError& error)
{
    if (FPrompting || FAppClosing)
        return;

    Logout();
    const int answer = ShowDatabaseDisconnected(error.Reason());
    if (answer == SecondButton)
        return EndApp();
    if (answer != FirstButton)
        return;

    switch (FStage) {
    case TStage::Idle:
        return emit FLoader.Hub.Login();
    case TStage::AskingForLogin:
        return InitializeDB();
    case TStage::Connecting:
        // The attempt that failed goes on by itself, to the file dialog or the settings form.
        return;
    }
}

int TSession::ShowDatabaseDisconnected(const QString& reason)
{
    const QScopedValueRollback prompting(FPrompting, true);
    if (IsCutOffFromServer()) {
        TaskMessage(tr("Internet Disconnected"), tr("Your PC is not connected to the Internet or local network."), {},
                    tr("OK"), TTaskDialogIcon::tiInformation, PromptOwner());
    }

    int answer = FirstButton;
    do {
        answer = TaskDialogTwoButtons(
            tr("Database Disconnected"),
            tr("The connection to the database was lost. Please check your network and Internet connection.\n"
               "Once you have reconnected you can try to continue to use the program or close Check-In."),
            reason, tr("Continue"), tr("Close Application"), TTaskDialogIcon::tiInformation, PromptOwner(),
            FirstButton);
    } while (answer == FirstButton && FStage != TStage::Connecting && IsCutOffFromServer());
    return answer;
}

/// A dialog that is still open, such as the database settings, or else the main window, which may not have become the
/// active one yet when the first connection fails.
QWidget* TSession::PromptOwner() const
{
    if (QWidget* dialog = QApplication::activeModalWidget())
        return dialog;
    return FMainWindow.isVisible() ? &FMainWindow : nullptr;
}

bool TSession::IsCutOffFromServer() const
{
    const TTOLMDBSettings& settings = FLoader.DBSettings;
    const bool onThisMachine = settings.DBServer == "localhost" || QHostAddress(settings.DBServer).isLoopback();
    return settings.RDBMS && !onThisMachine && !IsInternetConnected();
}

} // namespace harbane::checkin

#pragma once

#include "common/ui/database/VXConnectionDialogs.h"

#include <QWidget>

namespace harbane::checkin {

struct TLoader;

/// Why the program ends, as far as the user is to be told.
enum class TEndReason { Silent, SecurityFailed, UserInActive };

/// The cycle of the main window: connect, log in, log out; and what happens when the database goes away.
class TSession : public QObject
{
    Q_OBJECT

public:
    TSession(TLoader& loader, QWidget& mainWindow);
    ~TSession() override;

    bool LoggedIn() const;
    bool AppClosing() const { return FAppClosing; }

    /// Connects as tolmdb.ini says, or helps to choose a database, and asks for a login. A refusal ends the program.
    void Login();
    /// Closes whatever the user had open, forgets the user and the rights, and disconnects.
    void Logout();
    void ToggleLogin();
    /// Logs out, lets the user choose another database, and asks for a login to that one.
    void ConfigureDatabase();
    /// Picks up changes to the user's own account; logs out when it is gone.
    void ReloadRights();

    void EndApp(TEndReason reason = TEndReason::Silent);

signals:
    /// Somebody has logged in or out, or the rights have changed.
    void UserChanged();
    /// Every window has been closed, and the message loop is to end.
    void Ended();

private:
    enum class TStage { Idle, Connecting, AskingForLogin };

    void LoginAfter(void (TSession::*connect)());
    void InitializeDB();
    void ChooseDatabase();
    bool LoadDatabase();
    void CloseOpenWindows();

    // ciDBDisconnect.cpp
    void HandleConnectionError(const EDatabaseError& error);
    int ShowDatabaseDisconnected(const QString& reason);
    bool IsCutOffFromServer() const;
    /// The window over which the prompts are centred.
    QWidget* PromptOwner() const;

    TLoader& FLoader;
    QWidget& FMainWindow;
    TConnectionDialogs FDialogs;
    TStage FStage = TStage::Idle;
    bool FPrompting = false;
    bool FAppClosing = false;
};

} // namespace harbane::checkin

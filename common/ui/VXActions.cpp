/*
 * Turns an exception that leaves a user's action into a log entry, a restored cursor and a message
 * or a call of the database handler. RunAction catches it and ReportFailure decides who tells the
 * user. Listeners of the shared TActionGuard hear of the failure before any message opens.
 */
#include "common/ui/VXActions.h"

#include "common/system/VXErrorSystem.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QApplication>
#include <QPointer>

namespace harbane {
namespace {

void ShowFailure(QObject* owner, const QString& reason)
{
    InfoMessage(QApplication::applicationDisplayName(), TActionGuard::tr("The action could not be completed."), reason,
                {}, qobject_cast<QWidget*>(owner));
}

void ReportFailure(QObject* owner, const std::exception& error, const TFailureMessage& ownMessage)
{
    LogException(error, owner);
    // Override cursors are stacked, so one restore could leave the wait cursor of an outer block
    // standing over the message.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    TActionGuard& guard = TActionGuard::Instance();
    emit guard.ActionFailed();

    const auto* databaseError = dynamic_cast<const EDatabaseError*>(&error);
    const bool forHandler = databaseError && guard.DatabaseErrorHandler
                            && (!ownMessage || databaseError->Kind() == TDatabaseFailure::ConnectionLost);
    // An operation's own message comes first, and the handler follows it only for a lost
    // connection.
    if (ownMessage)
        ownMessage(error);
    else if (!forHandler)
        ShowFailure(owner, databaseError ? databaseError->Reason() : QString(error.what()));

    if (forHandler)
        guard.DatabaseErrorHandler(*databaseError);
}

} // namespace

bool RunAction(QObject* owner, const std::function<void()>& action, const TFailureMessage& ownMessage)
{
    // The action may delete its owner, as when it closes a window; the pointer is then null and
    // the report goes on without one.
    const QPointer<QObject> survivingOwner = owner;
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        // Reporting runs foreign code as well, and an exception from there must not leave the
        // catch block.
        try {
            ReportFailure(survivingOwner, error, ownMessage);
        } catch (const std::exception& secondError) {
            LogException(secondError);
        }
        return false;
    }
}

TActionGuard& TActionGuard::Instance()
{
    static TActionGuard instance;
    return instance;
}

void OnClick(QAction* command, std::function<void()> action)
{
    OnSignal(command, &QAction::triggered, command, std::move(action));
}

} // namespace harbane

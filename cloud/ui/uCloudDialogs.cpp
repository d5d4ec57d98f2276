/*
 * Puts the login's questions to the user in modal windows and shows its notices as error messages,
 * with the widget given at construction as their owner. The two questions pass on what their
 * window gives, which is nothing after a cancel. Each call holds a TArrowCursor until its window
 * has closed.
 */
#include "cloud/ui/uCloudDialogs.h"

#include "cloud/ui/frmCustomerLogin.h"
#include "cloud/ui/frmDatabases.h"
#include "common/ui/VXWaitCursor.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QCoreApplication>

namespace harbane::cloud {
namespace {

// The fixed context is the one under which translations of these texts are looked up.
QString tr(const char* text)
{
    return QCoreApplication::translate("TCloudDialogs", text);
}

} // namespace

std::optional<TCustomerCredentials> TCloudDialogs::AskForCredentials(const TCustomerCredentials& shown)
{
    // It needs a name, because a temporary would be gone before the window opens.
    const TArrowCursor pointer;
    return ShowCustomerLogin(shown, FOwner);
}

std::optional<int> TCloudDialogs::ChooseDatabase(const QString& title, const QList<TCloudDatabase>& rows)
{
    const TArrowCursor pointer;
    return ShowDatabases(title, rows, FOwner);
}

void TCloudDialogs::Tell(TCloudNotice notice, const QString& detail)
{
    const TArrowCursor pointer;
    const QString contact = tr("When your customer information cannot be found, please contact Harbane customer "
                               "service.");
    // There is no default, so that a compiler can warn of a notice without a case. At run time
    // such a notice would show nothing.
    switch (notice) {
    case TCloudNotice::LoginFailed:
        TaskMessage(tr("Login Failed"), tr("Please check and confirm your customer information and try again."),
                    contact, {}, TTaskDialogIcon::tiError, FOwner);
        break;
    // Nothing here counts the attempts; the 3 is part of the text and has to agree with the
    // caller.
    case TCloudNotice::LoginFailedThrice:
        TaskMessage(tr("Login Failed"),
                    tr("Login has failed 3 times. Please check and confirm your customer information and try again."),
                    contact, {}, TTaskDialogIcon::tiError, FOwner);
        break;
    case TCloudNotice::AccountSuspended:
        TaskMessage(tr("Cloud Account Suspended"),
                    tr("Your hosted cloud account has been suspended because the service was cancelled. Please "
                       "contact Harbane customer service to reinstate your hosted cloud account."),
                    {}, {}, TTaskDialogIcon::tiError, FOwner);
        break;
    case TCloudNotice::UnreadableDatabase:
        TaskMessage(tr("Cloud Databases"), tr("The settings of this database could not be read."),
                    tr("The database settings were left as they were."), {}, TTaskDialogIcon::tiError, FOwner);
        break;
    // The one notice that shows `detail`; the others ignore it.
    case TCloudNotice::NotSaved:
        TaskMessage(tr("Cloud Databases"), tr("The database settings could not be saved."), detail, {},
                    TTaskDialogIcon::tiError, FOwner);
        break;
    }
}

} // namespace harbane::cloud

/*
 * Tells the user, in one translated notice, that saving authorizations failed.
 */
#include "checkin/people/authorization/ui/ciAuthorizationMessages.h"

#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QCoreApplication>

namespace harbane::checkin {

void ShowAuthorizationFailed(QWidget* owner)
{
    // A free function has no tr() of its own, so it names the context.
    const auto tr = [](const char* text) { return QCoreApplication::translate("TAuthorization", text); };
    InfoMessage(tr("Authorization Failed"), tr("The authorization could not be saved. Nothing was changed."), {}, {},
                owner);
}

} // namespace harbane::checkin

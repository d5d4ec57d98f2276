#pragma once

#include "common/ui/VXActions.h"

class QWidget;

namespace harbane::checkin {

// Messages that many of Check-In's windows show.

/// For RunAction, where what the user has typed must survive a failed write.
TFailureMessage DataErrorMessage(QWidget* owner);

/// "Security Access", with the advice to see an administrator.
void ShowSecurityAccess(const QString& instruction, QWidget* owner);
QString SecurityAdvice();
/// The same under the title "User Security".
void ShowUserSecurity(const QString& instruction, QWidget* owner);

/// Returns `right`, after telling the user when it is missing.
[[nodiscard]] bool RequireRight(bool right, QWidget* owner);

} // namespace harbane::checkin

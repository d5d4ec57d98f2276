/*
 * Puts together the title and texts of the notices that Check-In's windows share and hands them to
 * InfoMessage. The two security notices take their advice from one function, and RequireRight
 * shows its notice only when the right is missing.
 */
#include "checkin/frame/ui/ciMessages.h"

#include "common/ui/dialogs/VXMessageDlgs.h"

namespace harbane::checkin {

TFailureMessage DataErrorMessage(QWidget* owner)
{
    // The handler may run long after this call, so it holds the owner in a QPointer. If the window
    // has been destroyed by then, InfoMessage gets null instead of a dangling pointer.
    return [owner = QPointer(owner)](const std::exception& error) {
        InfoMessage(QObject::tr("Error Processing Data"),
                    QObject::tr("An error occurred while accessing the Check-In database."), {},
                    QObject::tr("%1 error raised, with message : %2").arg(ClassNameOf(error), error.what()), owner);
    };
}

void ShowSecurityAccess(const QString& instruction, QWidget* owner)
{
    InfoMessage(QObject::tr("Security Access"), instruction, SecurityAdvice(), {}, owner);
}

QString SecurityAdvice()
{
    return QObject::tr(
        "Your user security level can be adjusted by a user with security access rights.  Please contact "
        "your system administrator for assistance.");
}

void ShowUserSecurity(const QString& instruction, QWidget* owner)
{
    InfoMessage(QObject::tr("User Security"), instruction, SecurityAdvice(), {}, owner);
}

bool RequireRight(bool right, QWidget* owner)
{
    if (!right) {
        InfoMessage(QObject::tr("User Security"),
                    QObject::tr("Your current user security level does not allow this action."), {}, {}, owner);
    }
    return right;
}

} // namespace harbane::checkin

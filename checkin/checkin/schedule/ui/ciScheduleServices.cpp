/*
 * Runs a write through RunAction and shows the user a message with the exception's text if it
 * reports a failure.
 */
#include "checkin/checkin/schedule/ui/ciScheduleServices.h"

#include "common/ui/dialogs/VXMessageDlgs.h"

namespace harbane::checkin {

bool TryChange(QWidget* owner, const std::function<void()>& change)
{
    return RunAction(owner, change, [owner](const std::exception& error) {
        InfoMessage(QObject::tr("Error Processing Data"), QObject::tr("The change could not be saved."), {},
                    error.what(), owner);
    });
}

} // namespace harbane::checkin

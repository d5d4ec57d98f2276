/*
 * Shows a save's error as a titled notice if it is an ESaveFailed with a title, and otherwise as
 * plain text.
 */
#include "checkin/people/profile/save/ui/ciSaveMessages.h"

#include "checkin/people/profile/save/ciProfileSave.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

namespace harbane::checkin {

TFailureMessage SaveFailureMessage(QWidget* owner)
{
    // The QPointer becomes null if the widget is destroyed before an error arrives.
    return [owner = QPointer(owner)](const std::exception& error) {
        const auto* failure = dynamic_cast<const ESaveFailed*>(&error);
        if (failure && !failure->Title().isEmpty())
            InfoMessage(failure->Title(), failure->Message(), {}, {}, owner);
        else
            ShowPlainMessage(QString::fromUtf8(error.what()), owner);
    };
}

} // namespace harbane::checkin

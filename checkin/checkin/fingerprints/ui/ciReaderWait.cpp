/*
 * Handles pending window events once, holding the user's input back for as long as that one call
 * runs.
 */
#include "checkin/checkin/fingerprints/ui/ciReaderWait.h"

#include "checkin/checkin/fingerprints/ciHeldInput.h"

#include <QCoreApplication>

namespace harbane::checkin {

void TReaderWait::Pump()
{
    const THeldInput held;
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers);
}

} // namespace harbane::checkin

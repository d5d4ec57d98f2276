#include "common/ui/VXApplication.h"

#include "common/system/VXErrorSystem.h"

#include <QFont>

namespace harbane {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    QFont::insertSubstitution("Segoe UI", "Open Sans");
    setStyle("Fusion");
    setFont(QFont("Open Sans", 10));
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        // Only a deferred deletion takes the receiver away while it handles the event.
        LogException(error, event->type() == QEvent::DeferredDelete ? nullptr : receiver);
        return true;
    }
}

} // namespace harbane

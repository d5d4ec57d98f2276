#include "checkin/checkin/fingerprints/ui/ciReaderWait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScopedValueRollback>

namespace harbane::checkin {

TReaderWait::TReaderWait()
{
    QCoreApplication::instance()->installEventFilter(this);
}

void TReaderWait::Pump()
{
    const QScopedValueRollback pumping(FPumping, true);
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers);
}

bool TReaderWait::eventFilter(QObject* watched, QEvent* event)
{
    if (!FPumping)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Close:
        event->ignore();
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace harbane::checkin

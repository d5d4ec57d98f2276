/*
 * Filters events application-wide from construction to destruction, swallowing user input and
 * close requests before their target sees them, while everything else passes through.
 */
#include "checkin/checkin/fingerprints/ciHeldInput.h"

#include <QCoreApplication>
#include <QEvent>

namespace harbane::checkin {

THeldInput::THeldInput()
{
    QCoreApplication::instance()->installEventFilter(this);
}

THeldInput::~THeldInput()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool THeldInput::eventFilter(QObject* watched, QEvent* event)
{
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
        // A close event starts out accepted, so returning true without ignore() would still let
        // the window close.
        event->ignore();
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace harbane::checkin

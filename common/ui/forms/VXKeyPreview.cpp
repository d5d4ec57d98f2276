#include "common/ui/forms/VXKeyPreview.h"

#include "common/ui/VXActions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace harbane {

TKeyPreview::TKeyPreview(QWidget& window, THandler handler) : FWindow(window), FHandler(std::move(handler))
{
    qApp->installEventFilter(this);
}

bool TKeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease)
        FLastPress = nullptr;
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()
        || static_cast<QWidget*>(watched)->window() != &FWindow)
        return false;

    // A key that a control ignores passes here again on its way up to each parent.
    const bool passedOn = event == FLastPress && FLastReceiver && FLastReceiver->parent() == watched;
    FLastPress = event;
    FLastReceiver = watched;
    if (passedOn)
        return false;

    // The handler may replace this preview, or delete the control that the key was meant for.
    const QPointer<QObject> receiver = watched;
    const THandler handler = FHandler;
    bool swallow = true;
    RunAction(&FWindow, [&] { swallow = handler(*static_cast<QKeyEvent*>(event)); });
    return swallow || !receiver;
}

} // namespace harbane

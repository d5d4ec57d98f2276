// The touch keyboard's way in, from mouse and fingers, and its way out as key events.

#include "common/ui/keyboard/VXTouchKeyboard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>

#include <optional>

namespace harbane {
namespace {

/// Fingers go by the numbers of their touch points, which start at 0.
constexpr int MousePointer = -1;

std::optional<int> PadNumberOf(const TVirtualKey& key)
{
    constexpr int VkOfZero = 96;
    if (key.Vk >= VkOfZero && key.Vk <= VkOfZero + 9)
        return key.Vk - VkOfZero;
    if (FixedKeyOf(key) == Qt::Key_Backspace)
        return TVXTouchKeyboard::PadBackspace;
    if (FixedKeyOf(key) == Qt::Key_Return)
        return TVXTouchKeyboard::PadEnter;
    return std::nullopt;
}

} // namespace

bool TVXTouchKeyboard::event(QEvent* event)
{
    if (event->isPointerEvent())
        setFocusProxy(nullptr);

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (isEnabled())
            HandleMouse(*static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        event->accept();
        HandleTouch(*static_cast<QTouchEvent*>(event));
        return true;
    case QEvent::TouchCancel:
    case QEvent::EnabledChange:
    case QEvent::Hide:
        ReleaseKeys();
        break;
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
        // The release of a key that is held now may never reach us.
        if (FPanel.IsHeld())
            ReleaseKeys();
        break;
    case QEvent::Show:
        if (QWindow* handle = window()->windowHandle())
            handle->installEventFilter(this);
        break;
    case QEvent::Resize:
        FPanel.Resize(size());
        Redraw();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

/// Qt gives the focus of a press to the nearest ancestor that wants it, a scroll area for one, unless the pressed
/// widget's proxy has the focus already. So the focused control is our proxy while a press is on its way to us.
bool TVXTouchKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* focused = window()->focusWidget();
    if (event->isPointerEvent() && watched == window()->windowHandle() && focused && focused != this) {
        for (const QEventPoint& point : static_cast<QPointerEvent*>(event)->points()) {
            if (point.state() == QEventPoint::Pressed && window()->childAt(point.position().toPoint()) == this)
                setFocusProxy(focused);
        }
    }
    return false;
}

void TVXTouchKeyboard::HandleMouse(const QMouseEvent& event)
{
    // The click that the system makes of a tap would type it twice.
    if (event.deviceType() == QInputDevice::DeviceType::TouchScreen)
        return;

    const QPoint position = event.position().toPoint();
    if (FPanel.IsHeldBy(MousePointer) && !rect().contains(position))
        ReleaseKeys();
    else if (event.type() == QEvent::MouseMove)
        PointerMove(MousePointer, position);
    else if (event.button() == Qt::LeftButton && event.type() == QEvent::MouseButtonRelease)
        PointerUp(MousePointer, position);
    else if (event.button() == Qt::LeftButton)
        PointerDown(MousePointer, position);
}

void TVXTouchKeyboard::HandleTouch(const QTouchEvent& event)
{
    const QPointer alive(this);
    for (const QEventPoint& point : event.points()) {
        if (!alive || !isEnabled())
            return;
        const QPoint position = point.position().toPoint();
        if (point.state() == QEventPoint::Pressed)
            PointerDown(point.id(), position);
        else if (point.state() == QEventPoint::Released)
            PointerUp(point.id(), position);
        else if (point.state() == QEventPoint::Updated)
            PointerMove(point.id(), position);
    }
}

void TVXTouchKeyboard::PointerDown(int pointer, QPoint position)
{
    if (FPanel.PointerDown(pointer, position) && FRepeatDelay > 0 && FRepeatRate > 0)
        FRepeatTimer.start(FRepeatDelay);
    Deliver(FPanel.TakeStrokes());
}

void TVXTouchKeyboard::PointerMove(int pointer, QPoint position)
{
    if (!FPanel.PointerMove(pointer, position))
        return;
    FRepeatTimer.stop();
    Deliver(FPanel.TakeStrokes());
}

void TVXTouchKeyboard::PointerUp(int pointer, QPoint position)
{
    FRepeatTimer.stop();
    FPanel.PointerMove(pointer, position);
    const TVirtualKey* typed = FPanel.PointerUp(pointer);
    if (typed) {
        FJustTyped.push_back(typed);
        FChangeTimer.start();
    }
    const std::optional<int> number = typed && FLayout == "NumPad" ? PadNumberOf(*typed) : std::nullopt;

    const QPointer alive(this);
    Deliver(FPanel.TakeStrokes());
    if (alive && number)
        emit KeyClicked(*number);
}

void TVXTouchKeyboard::RepeatKeys()
{
    FRepeatTimer.setInterval(FRepeatRate);
    FPanel.Repeat();
    Deliver(FPanel.TakeStrokes());
}

void TVXTouchKeyboard::ReleaseKeys()
{
    FRepeatTimer.stop();
    FJustTyped.clear();
    FPanel.ReleaseAll();
    Deliver(FPanel.TakeStrokes());
}

/// A key may disable, rebuild or delete the keyboard, or run a dialog. Our own state is therefore settled before
/// the first one goes out, and not touched afterwards.
void TVXTouchKeyboard::Deliver(const TKeyStrokes& strokes)
{
    Redraw();
    if (strokes.empty())
        return;
    const QPointer<QWindow> target = window()->windowHandle();
    for (const TKeyStroke& stroke : strokes) {
        QKeyEvent event(stroke.Down ? QEvent::KeyPress : QEvent::KeyRelease, stroke.Key, stroke.Modifiers, stroke.Text,
                        stroke.AutoRepeat);
        // A window that is being destroyed has no focus object, and cannot take keys.
        if (target && target->focusObject())
            QCoreApplication::sendEvent(target, &event);
    }
}

} // namespace harbane

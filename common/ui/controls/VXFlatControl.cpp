/*
 * Gives clickable controls their shared colours, pointer states, group behaviour and key handling.
 * Pointer events end in TrackPointer, which sets the state that FaceColor turns into a colour.
 * Keys take two routes: the focused control clicks itself if ClicksOn agrees, and otherwise
 * ignores the key, which can then climb to the window, where the event filter of a default or
 * cancel control picks it up. FFocusChosen links the two, since it decides whether Enter belongs
 * to the focused control.
 */
#include "common/ui/controls/VXFlatControl.h"

#include "common/text/VXContrast.h"
#include "common/ui/controls/VXPainting.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace harbane {

namespace {

bool IsPlainStroke(const QKeyEvent& key)
{
    // The keypad's own modifier is let through so that its Enter counts; Shift+Enter or a key held
    // down does not.
    return !key.isAutoRepeat() && !(key.modifiers() & ~Qt::KeypadModifier);
}

bool IsFinger(const QPointerEvent& event)
{
    return event.deviceType() == QInputDevice::DeviceType::TouchScreen;
}

} // namespace

TFlatControl::TFlatControl(QSize preferredSize, QWidget* parent)
    : QAbstractButton(parent), FPreferredSize(preferredSize)
{
    using enum TColorRole;
    // Roles left out here, such as On and Off, give an invalid QColor until SetColors supplies
    // them.
    FColors = {
        {Face, {39, 117, 236}},      {Over, {40, 79, 130}},           {Down, {49, 95, 155}},
        {Border, {49, 95, 155}},     {OverBorder, Qt::black},         {FocusBorder, {255, 128, 0}},
        {Text, Qt::black},           {TextShadow, Qt::black},         {Background, Qt::black},
        {Disabled, {110, 110, 110}}, {DisabledText, {159, 159, 159}}, {DisabledBorder, {110, 110, 110}},
    };
    // Focus by Tab only means that a click on the control leaves the focus, and with it the
    // typing, where it was.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    resize(preferredSize);
}

void TFlatControl::SetColor(TColorRole role, const QColor& color)
{
    SetColors({{role, color}});
}

void TFlatControl::SetColors(const QMap<TColorRole, QColor>& colors)
{
    // Inserting merges the maps: the roles named are replaced and the others keep their colours.
    FColors.insert(colors);
    update();
}

void TFlatControl::SetButtonState(TButtonState state)
{
    FState = state;
    update();
}

void TFlatControl::SetGroupIndex(int index)
{
    if (std::exchange(FGroupIndex, index) != index)
        ResetGroup();
}

void TFlatControl::ResetGroup()
{
    if (!parent())
        return;
    for (auto* other : parent()->findChildren<TFlatControl*>(Qt::FindDirectChildrenOnly)) {
        // A group is made of siblings with the same parent, the same class and the same index, so
        // two kinds of control may use one index without disturbing each other.
        if (other != this && other->metaObject() == metaObject() && other->FGroupIndex == FGroupIndex)
            other->YieldToGroup();
    }
}

void TFlatControl::SetFontSize(int points, bool bold)
{
    setFont(SizedFont(points, bold));
}

void TFlatControl::SetPreferredSize(QSize size)
{
    FPreferredSize = size;
    updateGeometry();
}

QSize TFlatControl::sizeHint() const
{
    return FPreferredSize.expandedTo(ContentSize());
}

QSize TFlatControl::minimumSizeHint() const
{
    // The preferred size caps the touch target. Contents of 60 by 20 with a preferred size of 120
    // by 40 give a minimum of 60 by 40, not 60 by 44.
    return ContentSize().expandedTo({TouchTarget, TouchTarget}).boundedTo(FPreferredSize);
}

QColor TFlatControl::FaceColor() const
{
    if (!isEnabled())
        return Color(TColorRole::Disabled);
    if (FState == TButtonState::Normal)
        return Color(TColorRole::Face);
    return Color(FState == TButtonState::Over ? TColorRole::Over : TColorRole::Down);
}

QColor TFlatControl::BorderColor() const
{
    return Color(isEnabled() ? TColorRole::Border : TColorRole::DisabledBorder);
}

QColor TFlatControl::TextColorOn(const QColor& face, TColorRole role) const
{
    if (!isEnabled())
        return Color(TColorRole::DisabledText);
    // Black on Cancel's red or on a switch that is off passes for 3:1, but is hard to make out from a step away.
    const QColor text = ReadableTextColor(Color(role), face);
    return text == Qt::black && ContrastRatio(text, face) < 4.5 ? Qt::white : text;
}

void TFlatControl::PaintKeyboardFocus(QPainter& painter, const QColor& color, int inset) const
{
    // Qt sets this window attribute when the focus moves by keyboard, and mousePressEvent clears
    // it, so the frame goes away once the pointer is used.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange))
        PaintFrame(painter, QRectF(rect()).adjusted(inset, inset, -inset, -inset), color, 1.5, CornerRadius - 2);
}

// Keys

bool TFlatControl::ClicksOn(int key) const
{
    return IsEnter(key) && HasChosenFocus();
}

void TFlatControl::focusInEvent(QFocusEvent* event)
{
    const bool returning = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    // Coming back from another window or a popup keeps the earlier answer. OtherFocusReason is
    // what a plain setFocus() sends, so focus set by code counts as chosen.
    if (!returning)
        FFocusChosen = event->reason() == Qt::OtherFocusReason || window()->testAttribute(Qt::WA_KeyboardFocusChange);
    QAbstractButton::focusInEvent(event);
}

void TFlatControl::keyPressEvent(QKeyEvent* event)
{
    // Only the arrow keys go on to QAbstractButton, which moves the focus with them. Space is
    // ignored like the rest, so it does not click unless ClicksOn is overridden to accept it.
    if (IsPlainStroke(*event) && ClicksOn(event->key()))
        click();
    else if (event->key() >= Qt::Key_Left && event->key() <= Qt::Key_Down)
        QAbstractButton::keyPressEvent(event);
    else
        event->ignore();
}

void TFlatControl::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
}

void TFlatControl::showEvent(QShowEvent* event)
{
    // Showing the control again does no harm, since Qt keeps a single registration of the same
    // filter on an object.
    if (FTakesDialogKeys && !isWindow())
        window()->installEventFilter(this);
    QAbstractButton::showEvent(event);
}

/// A key reaches the window only when the focused control has let it pass.
bool TFlatControl::eventFilter(QObject* watched, QEvent* event)
{
    // A control moved to another window may still be filtering the old one; comparing with
    // window() makes it ignore those keys.
    if (event->type() != QEvent::KeyPress || watched != window() || !isVisible() || !isEnabled())
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (!IsPlainStroke(key) || !((FDefault && IsEnter(key.key())) || (FCancel && key.key() == Qt::Key_Escape)))
        return false;
    event->accept();
    click();
    // Returning true keeps the window from acting on the key as well, as a dialog would by closing
    // on Escape.
    return true;
}

// Pointer

void TFlatControl::TrackPointer(bool inside)
{
    SetButtonState(inside ? TButtonState::Over : TButtonState::Normal);
}

void TFlatControl::enterEvent(QEnterEvent* event)
{
    if (isEnabled() && !IsFinger(*event))
        TrackPointer(true);
}

void TFlatControl::leaveEvent(QEvent*)
{
    // Noted for mouseReleaseEvent, which may still be waiting for a click handler to return.
    FPointerLeft = true;
    TrackPointer(false);
}

void TFlatControl::hideEvent(QHideEvent* event)
{
    FPointerLeft = true;
    if (underMouse())
        TrackPointer(false);
    QAbstractButton::hideEvent(event);
}

void TFlatControl::mousePressEvent(QMouseEvent* event)
{
    // The user has turned to the pointer, so the next Enter is no longer meant for the control that was tabbed to,
    // nor for the one that Qt hands the focus when this click hides or disables another.
    window()->setAttribute(Qt::WA_KeyboardFocusChange, false);
    // The focused control may be a different one from the control pressed. It loses its claim to
    // Enter and is repainted to remove its focus frame.
    if (auto* focused = qobject_cast<TFlatControl*>(window()->focusWidget())) {
        focused->FFocusChosen = false;
        focused->update();
    }
    if (event->button() == Qt::LeftButton)
        TrackPointer(true);
    QAbstractButton::mousePressEvent(event);
}

void TFlatControl::mouseReleaseEvent(QMouseEvent* event)
{
    // The click's handler may run a dialog, under which the pointer wanders off, or delete the control.
    const QPointer alive(this);
    // Cleared before the base class emits clicked, so that a leave or hide during the handler sets
    // it again. The position in the event is stale by then, and the flag overrules it.
    FPointerLeft = false;
    QAbstractButton::mouseReleaseEvent(event);
    // A finger leaves nothing hovering once it lifts, so a touch ends in the normal state even
    // inside the control.
    if (alive)
        TrackPointer(!FPointerLeft && !IsFinger(*event) && rect().contains(event->position().toPoint()));
}

} // namespace harbane

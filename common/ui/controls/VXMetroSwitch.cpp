/*
 * Draws a checkable button as a bar with a sliding knob. Qt's checked flag decides the caption,
 * the colours and the knob's end, and a change of it runs ShowCaption, which renews the accessible
 * description, the size hint and the picture. The knob's share of the width serves both
 * ContentSize and paintEvent, so the caption is measured for the room it is later drawn in.
 */
#include "common/ui/controls/VXMetroSwitch.h"

#include "common/ui/controls/VXPainting.h"

#include <QPainter>

namespace harbane {

TVXMetroSwitch::TVXMetroSwitch(QWidget* parent) : TFlatControl({100, 25}, parent)
{
    using enum TColorRole;
    SetColors({
        {On, Color(Face)},
        {Off, {128, 128, 128}},
        {TextChecked, Qt::white},
        {TextUnchecked, Qt::white},
        {Button, {192, 192, 192}},
        {ButtonBorder, {68, 68, 68}},
    });
    SetFontSize(10);
    SetTakesDialogKeys(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCheckable(true);
    connect(this, &QAbstractButton::toggled, this, &TVXMetroSwitch::ShowCaption);
    // Comes after the connect, so that this first toggle runs ShowCaption and sets the
    // description.
    setChecked(true);
}

void TVXMetroSwitch::SetCaptions(const QString& captionOn, const QString& captionOff)
{
    FCaptionOn = captionOn;
    FCaptionOff = captionOff;
    ShowCaption();
}

void TVXMetroSwitch::SetButtonWidthPerc(int percent)
{
    FButtonWidthPerc = std::clamp(percent, 0, 100);
    ShowCaption();
}

void TVXMetroSwitch::SetButtonRounding(int radius)
{
    FButtonRounding = radius;
    update();
}

void TVXMetroSwitch::ShowCaption()
{
    setAccessibleDescription(isChecked() ? FCaptionOn : FCaptionOff);
    updateGeometry();
    update();
}

QSize TVXMetroSwitch::ContentSize() const
{
    const QFontMetrics metrics = fontMetrics();
    const int caption = std::max(metrics.horizontalAdvance(FCaptionOn), metrics.horizontalAdvance(FCaptionOff)) + 12;
    // The caption gets what the knob leaves: at 40 percent, a caption of 60 pixels asks for 60 *
    // 100 / 60 = 100. The floor of 10 keeps the divisor above zero when the knob takes everything.
    return {caption * 100 / std::max(100 - FButtonWidthPerc, 10), metrics.height() + 6};
}

void TVXMetroSwitch::paintEvent(QPaintEvent*)
{
    using enum TColorRole;
    const bool on = isChecked();
    const QColor bar = Color(!isEnabled() ? Disabled : on ? On : Off);
    const QColor ink = TextColorOn(bar, on ? TextChecked : TextUnchecked);
    const int knobWidth = width() * FButtonWidthPerc / 100;

    QPainter painter(this);
    PaintFace(painter, rect(), bar);
    PaintFrame(painter, rect(), BorderColor());
    painter.setPen(ink);
    PaintCaption(painter, on ? rect().adjusted(4, 0, -knobWidth, 0) : rect().adjusted(knobWidth, 0, 0, 0),
                 on ? FCaptionOn : FCaptionOff, Qt::AlignHCenter);
    PaintKeyboardFocus(painter, ink, 1);

    const QRect knob = QRect(on ? width() - knobWidth : 0, 0, knobWidth, height()).adjusted(3, 3, -3, -3);
    // The 3 pixel margins turn a very narrow knob into an invalid rectangle, as at 0 percent, and
    // then none is drawn.
    if (knob.isValid()) {
        painter.setOpacity(isEnabled() ? 1 : 0.4);
        PaintFace(painter, knob, Color(Button), FButtonRounding);
        PaintFrame(painter, knob, Color(ButtonBorder), 1, FButtonRounding);
    }
}

} // namespace harbane

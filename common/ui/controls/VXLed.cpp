#include "common/ui/controls/VXLed.h"

#include <QPainter>

namespace harbane {

TVXLed::TVXLed(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(TVXLed::sizeHint());
    setAccessibleName(tr("Status"));
    SetStatus(true);
}

void TVXLed::SetStatus(bool status)
{
    FStatus = status;
    setAccessibleDescription(status ? tr("On") : tr("Off"));
    // At once: the lamp often announces work that keeps the event loop waiting.
    repaint();
}

void TVXLed::SetColorOn(const QColor& color)
{
    FColorOn = color;
    update();
}

void TVXLed::SetColorOff(const QColor& color)
{
    FColorOff = color;
    update();
}

void TVXLed::SetStyle(TLedStyle style)
{
    FStyle = style;
    update();
}

void TVXLed::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(FStatus ? FColorOn : FColorOff);
    if (FStyle == TLedStyle::Circle)
        painter.drawEllipse(QRectF(rect()));
    else
        painter.drawRoundedRect(QRectF(rect()), 2, 2);
}

} // namespace harbane

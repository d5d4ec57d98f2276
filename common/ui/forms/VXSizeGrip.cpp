#include "common/ui/forms/VXSizeGrip.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace harbane {

namespace {

constexpr int GripSize = 15;

} // namespace

TVXSizeGrip::TVXSizeGrip(QWidget* target) : QSizeGrip(target)
{
    setFixedSize(GripSize, GripSize);
    SetTargetControl(target);
}

void TVXSizeGrip::SetTargetControl(QWidget* target)
{
    setParent(target);
    target->installEventFilter(this);
    MoveToCorner();
    if (target->isVisible())
        show();
}

void TVXSizeGrip::SetGripColor(const QColor& color)
{
    FGripColor = color;
    update();
}

bool TVXSizeGrip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TargetControl() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        MoveToCorner();
    return QSizeGrip::eventFilter(watched, event);
}

void TVXSizeGrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor color = FGripColor.isValid() ? FGripColor : palette().color(QPalette::Disabled, QPalette::WindowText);
    for (const QPoint back : {QPoint(4, 12), {8, 8}, {4, 8}, {12, 4}, {8, 4}, {4, 4}}) {
        const QRect dot(QPoint(GripSize, GripSize) - back, QSize(2, 2));
        painter.fillRect(QStyle::visualRect(layoutDirection(), rect(), dot), color);
    }
}

void TVXSizeGrip::MoveToCorner()
{
    const QWidget* target = TargetControl();
    move(QStyle::alignedRect(target->layoutDirection(), Qt::AlignBottom | Qt::AlignRight, size(), target->rect())
             .topLeft());
    raise();
}

} // namespace harbane

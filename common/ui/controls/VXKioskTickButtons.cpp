#include "common/ui/controls/VXKioskTickButtons.h"

#include "common/ui/controls/VXPainting.h"
#include "common/ui/controls/VXSymbols.h"

#include <QMouseEvent>
#include <QPainter>

namespace harbane {

TKioskTickControl::TKioskTickControl(QSize preferredSize, QWidget* parent) : TFlatControl(preferredSize, parent)
{
    setCheckable(true);
    SetFontSize(13);
}

void TKioskTickControl::SetPadding(int left, int top)
{
    FPadding = {left, top};
    updateGeometry();
    update();
}

void TKioskTickControl::SetShowShadow(bool show)
{
    FShowShadow = show;
    update();
}

void TKioskTickControl::PaintTextLines(QPainter& painter, const QRect& box, const QStringList& lines) const
{
    if (FShowShadow) {
        painter.setPen(Color(TColorRole::TextShadow));
        PaintLines(painter, box.translated(1, 1), lines, Qt::AlignLeft);
    }
    painter.setPen(TextColor());
    PaintLines(painter, box, lines, Qt::AlignLeft);
}

void TKioskChoiceButton::nextCheckState()
{
    // Connected only now, the toggle runs after every handler of the click.
    if (FToggleCheckedOnClick)
        connect(this, &QAbstractButton::clicked, this, &QAbstractButton::toggle, Qt::SingleShotConnection);
}

void TKioskChoiceButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && FToggleCheckedOnClick)
        toggle();
    TKioskTickControl::mousePressEvent(event);
}

void TKioskChoiceButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintFace(painter, rect(), FaceColor());
    PaintText(painter);
    if (isChecked())
        PaintTickMark(painter, rect());
    else
        PaintFrame(painter, rect(), BorderColor());
    PaintKeyboardFocus(painter, TextColor());
}

TKioskEventButton::TKioskEventButton(QWidget* parent) : TKioskChoiceButton({280, 80}, parent) {}

void TKioskEventButton::SetTextEvent(const QStringList& lines)
{
    FTextEvent = lines;
    setAccessibleName(lines.join(", "));
    update();
}

void TKioskEventButton::PaintText(QPainter& painter) const
{
    // However small the padding, the text keeps clear of the tick and its frame.
    const QRect box =
        rect().adjusted(std::max(Padding().x(), 10), std::max(Padding().y(), 4), isChecked() ? -36 : -6, -4);
    PaintTextLines(painter, box, FitLines(SplitLines(FTextEvent.join('\n')), box.height() / fontMetrics().height()));
}

TKioskBadgeButton::TKioskBadgeButton(QWidget* parent) : TKioskChoiceButton({80, 80}, parent) {}

void TKioskBadgeButton::SetCaption(const QStringList& lines)
{
    FCaption = lines;
    setAccessibleName(lines.join(' '));
    updateGeometry();
    update();
}

QSize TKioskBadgeButton::ContentSize() const
{
    return CaptionSize(FCaption.join('\n'), font()) + QSize(12, 8);
}

void TKioskBadgeButton::PaintText(QPainter& painter) const
{
    painter.setPen(TextColor());
    PaintCaption(painter, rect().adjusted(2, 2, -2, -2), FCaption.join('\n'), Qt::AlignHCenter);
}

} // namespace harbane

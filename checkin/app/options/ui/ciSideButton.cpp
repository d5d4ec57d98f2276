/*
 * Draws one entry of the side column itself, with no native button frame. Hover, press, check and
 * focus are read from the button's own state at each repaint, so nothing about its looks is
 * stored. The constants below place icon and caption for both sizeHint and paintEvent.
 */
#include "checkin/app/options/ui/ciSideButton.h"

#include "common/ui/VXIcons.h"

#include <QPainter>

namespace harbane::checkin {
namespace {

constexpr int Padding = 14;
constexpr int IconSide = 20;
// The caption starts at 14 + 20 + 4 = 38 pixels.
constexpr int TextLeft = Padding + IconSide + 4;
constexpr qreal Radius = 4;

} // namespace

TSideButton::TSideButton(const QIcon& icon, const QString& caption)
{
    setIcon(icon);
    setText(caption);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

QSize TSideButton::sizeHint() const
{
    return {TextLeft + fontMetrics().horizontalAdvance(text()) + Padding, std::max(44, fontMetrics().height() * 2)};
}

void TSideButton::paintEvent(QPaintEvent*)
{
    QColor face = palette().color(QPalette::Active, QPalette::Highlight);
    // Checked is opaque accent; otherwise pressed is 80 of 255, hovered 40, idle 0, which is
    // invisible.
    if (!isChecked())
        face.setAlpha(isDown() ? 80 : isEnabled() && underMouse() ? 40 : 0);
    const QColor ink = palette().color(isChecked() ? QPalette::HighlightedText : QPalette::WindowText);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    painter.drawRoundedRect(rect(), Radius, Radius);

    // The stored icon only supplies the name; its picture is made anew in the ink colour.
    Icon(icon().name(), ink).paint(&painter, {Padding, (height() - IconSide) / 2, IconSide, IconSide});
    painter.setPen(ink);
    painter.drawText(rect().adjusted(TextLeft, 0, 0, 0), Qt::AlignVCenter, text());
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), Radius, Radius);
    }
}

} // namespace harbane::checkin

/*
 * Paints a tile as a button of its own style and lets the arrow keys move the focus between tiles.
 * SetTexts stores what paintEvent later draws, with the description kept as the accessible
 * description. FaceColor picks the shade from the mouse state, and keyPressEvent hands arrows to
 * FocusNeighbour.
 */
#include "checkin/app/ui/tiles/ciTile.h"

#include "checkin/app/ciTiles.h"
#include "checkin/frame/ui/ciStyle.h"
#include "common/text/VXContrast.h"
#include "common/text/VXGraphics.h"
#include "common/ui/VXIcons.h"

#include <QKeyEvent>
#include <QPainter>

namespace harbane::checkin {
namespace {

constexpr int Padding = 12;
constexpr int IconSize = 32;
constexpr int Rounding = 6;
constexpr int FocusWidth = 3;

QFont Sized(QFont font, int pixels, QFont::Weight weight)
{
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

} // namespace

TTile::TTile(const TTileInfo& info) : FColor(info.Color)
{
    // Makes Qt repaint when the mouse enters or leaves, which the hover shade in FaceColor depends
    // on.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    SetTexts(info.Caption, info.Description, info.Icon);
}

void TTile::SetTexts(const QString& caption, const QString& description, const QString& icon)
{
    FCaption = caption;
    FIcon = icon;
    // A single ampersand in a button's text marks a shortcut, so it is doubled here: "A & B"
    // becomes "A && B". FCaption keeps the plain form for drawing.
    setText(QString(caption).replace("&", "&&"));
    setAccessibleDescription(description);
    update();
}

QColor TTile::FaceColor() const
{
    // Tested before hovering, because the mouse is usually over a tile that is being pressed.
    if (isDown())
        return DarkerColor(FColor, 20);
    return underMouse() && isEnabled() ? LighterColor(FColor, 10) : FColor;
}

void TTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1 : 0.3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(FaceColor());
    painter.drawRoundedRect(rect(), Rounding, Rounding);

    // A disabled face is mostly transparent, so its text takes the theme's colour and not one
    // chosen against FColor.
    const QColor ink = isEnabled() ? ReadableTextColor(Qt::white, FColor) : AppStyle().Colors().ThemeTextColor;
    if (hasFocus()) {
        // 3 * 1.5 gives 4.5 pixels; the 2 pixel pen then covers 3.5 to 5.5 pixels from the edge,
        // clear of the contents at 12.
        const double inset = FocusWidth * 1.5;
        painter.setPen(QPen(ink, FocusWidth - 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), Rounding / 2.0, Rounding / 2.0);
    }

    painter.setOpacity(isEnabled() ? 1 : 0.5);
    painter.setPen(ink);
    const QRect inside = rect().adjusted(Padding, Padding, -Padding, -Padding);
    const QRect heading(inside.topLeft(), QSize(inside.width(), IconSize + 10));
    Icon(FIcon, ink).paint(&painter, QRect(heading.topLeft(), QSize(IconSize, heading.height())));
    painter.setFont(Sized(font(), 15, QFont::DemiBold));
    painter.drawText(heading.adjusted(IconSize + Padding, 0, 0, 0), Qt::AlignVCenter | Qt::TextWordWrap, FCaption);
    painter.setFont(Sized(font(), 12, QFont::Normal));
    painter.drawText(inside, Qt::AlignBottom | Qt::TextWordWrap, accessibleDescription());
}

void TTile::keyPressEvent(QKeyEvent* event)
{
    static const QHash<int, QPoint> directions{
        {Qt::Key_Left, {-1, 0}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Down, {0, 1}}};

    // Holding Return or Enter down clicks once, as repeats are passed to the base class.
    if (directions.contains(event->key()))
        FocusNeighbour(directions[event->key()]);
    else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat())
        click();
    else
        QAbstractButton::keyPressEvent(event);
}

/// The nearest usable tile that way; one in line with this wins over a nearer one to the side.
void TTile::FocusNeighbour(QPoint direction)
{
    TTile* nearest = nullptr;
    int least = std::numeric_limits<int>::max();
    for (TTile* tile : parentWidget()->findChildren<TTile*>()) {
        const QPoint offset = tile->pos() - pos();
        const int ahead = QPoint::dotProduct(offset, direction);
        // Going right, a tile at offset (200, 0) scores 200, while one at (100, 50) scores 100 +
        // 10 * 50 = 600 and loses. This tile itself has ahead = 0 and is left out.
        const int distance = ahead + 10 * (offset - ahead * direction).manhattanLength();
        if (ahead > 0 && distance < least && tile->isEnabled() && tile->isVisible()) {
            nearest = tile;
            least = distance;
        }
    }
    if (nearest)
        nearest->setFocus(Qt::TabFocusReason);
}

} // namespace harbane::checkin

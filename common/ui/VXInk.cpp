/*
 * Picks a readable shade for a background by comparing the contrast that white and black have on
 * it, and writes it into a control's palette. The shade is worked out once, at the call.
 */
#include "common/ui/VXInk.h"

#include "common/text/VXContrast.h"

#include <QLineEdit>

namespace harbane {

QColor InkOn(const QColor& background, TInk ink)
{
    const bool dark = ContrastRatio(Qt::white, background) > ContrastRatio(Qt::black, background);
    switch (ink) {
    case TInk::Green:
        return dark ? QColor(120, 220, 130) : QColor(0, 128, 0);
    case TInk::Red:
        return dark ? QColor(255, 150, 140) : QColor(Qt::red);
    case TInk::Blue:
        return dark ? QColor(140, 195, 255) : QColor(Qt::blue);
    }
    // A new TInk value needs its own case above, since reaching this line is undefined behaviour.
    Q_UNREACHABLE();
}

void SetInk(QWidget* control, TInk ink)
{
    const bool isField = qobject_cast<QLineEdit*>(control);
    QPalette palette = control->palette();
    const QColor color = InkOn(palette.color(QPalette::Active, isField ? QPalette::Base : QPalette::Window), ink);
    // The disabled group is left out, so a disabled control keeps its usual text colour.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, isField ? QPalette::Text : QPalette::WindowText, color);
    control->setPalette(palette);
}

} // namespace harbane

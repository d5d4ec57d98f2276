#include "common/ui/forms/VXPanel.h"

#include "common/text/VXContrast.h"
#include "common/ui/forms/VXSizeGrip.h"

#include <QPainter>

namespace harbane {

TVXPanel::TVXPanel(QWidget* parent) : QWidget(parent) {}

void TVXPanel::SetColor(const QColor& color, const QColor& text)
{
    QPalette colors;
    if (color.isValid()) {
        const QColor readable = ReadableTextColor(text.isValid() ? text : colors.color(QPalette::WindowText), color);
        colors.setColor(QPalette::Window, color);
        colors.setColor(QPalette::Active, QPalette::WindowText, readable);
        colors.setColor(QPalette::Inactive, QPalette::WindowText, readable);
    }
    setPalette(colors);
    setAutoFillBackground(color.isValid());
}

void TVXPanel::SetColorBorder(const QColor& color)
{
    FColorBorder = color;
    update();
}

void TVXPanel::SetShowBorder(bool show)
{
    FShowBorder = show;
    update();
}

void TVXPanel::SetCaption(const QString& caption)
{
    FCaption = caption;
    setAccessibleName(caption);
    update();
}

void TVXPanel::SetShowCaption(bool show)
{
    FShowCaption = show;
    update();
}

void TVXPanel::SetTextVertAlignment(TVertTextAlignment alignment)
{
    FTextVertAlignment = alignment;
    update();
}

void TVXPanel::SetTextHorzAlignment(THorzTextAlignment alignment)
{
    FTextHorzAlignment = alignment;
    update();
}

void TVXPanel::SetShowSizegrip(bool show)
{
    if (!show)
        delete FSizeGrip;
    else if (!FSizeGrip)
        FSizeGrip = new TVXSizeGrip(this);
}

void TVXPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (FShowCaption)
        PaintCaption(painter);
    if (FShowBorder) {
        painter.setPen(QPen(FColorBorder.isValid() ? FColorBorder : palette().color(QPalette::Mid), 1, Qt::SolidLine,
                            Qt::SquareCap, Qt::MiterJoin));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void TVXPanel::PaintCaption(QPainter& painter) const
{
    const QRect space = contentsRect().adjusted(1, 1, -1, -1);
    const auto fits = [&](const QString& text) {
        const QSize size = fontMetrics().boundingRect(space, Qt::TextWordWrap, text).size();
        return size.width() <= space.width() && size.height() <= std::max(space.height(), fontMetrics().lineSpacing());
    };
    QString text = FCaption;
    for (qsizetype length = FCaption.size() - 1; length > 0 && !fits(text); --length)
        text = FCaption.left(length) + u'…';

    // A caption that is asked to the bottom is centred too.
    const auto vertical = FTextVertAlignment == TVertTextAlignment::tvaTop ? Qt::AlignTop : Qt::AlignVCenter;
    const auto horizontal = FTextHorzAlignment == THorzTextAlignment::thaLeft    ? Qt::AlignLeft
                            : FTextHorzAlignment == THorzTextAlignment::thaRight ? Qt::AlignRight
                                                                                 : Qt::AlignHCenter;
    painter.drawText(space, int(vertical | horizontal) | Qt::TextWordWrap, text);
}

} // namespace harbane

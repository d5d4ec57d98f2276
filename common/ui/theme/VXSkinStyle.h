#pragma once

#include "common/ui/theme/VXSkin.h"

#include <QProxyStyle>

namespace harbane {

/// Draws Qt's standard controls flat and roomy, on top of Fusion. What a palette has a role for is taken from
/// the control's palette, so that a window can recolour a control in the usual way; the rest comes from the skin.
class TSkinStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit TSkinStyle(const TSkin& skin);

    QPalette standardPalette() const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
    using QProxyStyle::polish;
    void polish(QWidget* widget) override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;

private:
    /// Lets Fusion draw the element, with the surface's colours in place of the palette's.
    template <class TOption>
    void DrawOn(const TSkin::TSurface& surface, ControlElement element, const QStyleOption* option, QPainter* painter,
                const QWidget* widget) const;

    TSkin FSkin;
};

} // namespace harbane

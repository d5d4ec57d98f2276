#pragma once

#include "common/keyboard/format/VXKeyLayout.h"

#include <QColor>
#include <QRect>

class QPainter;

namespace harbane {

/// The colours of the keys. The digit is the key's state: 1 normal, 2 pressed, 3 disabled.
struct TKeyboardColors
{
    QColor OuterEdgeColor1 = Qt::black, OuterEdgeColor2 = Qt::black, OuterEdgeColor3 = Qt::black;
    QColor InnerEdgeColors1 = Qt::black, InnerEdgeColors2 = Qt::black, InnerEdgeColors3 = Qt::black;
    QColor BkStartColors1 = Qt::black, BkStartColors2 = Qt::black, BkStartColors3 = Qt::black;
    QColor BkEndColors1 = Qt::black, BkEndColors2 = Qt::black, BkEndColors3 = Qt::black;
    QColor TextColors1 = Qt::black, TextColors2 = Qt::black, TextColors3 = Qt::black;
};

enum class TKeyDrawState { dsNormal, dsPressed, dsDisabled };

/// How one key looks at the moment.
struct TKeyFace
{
    QRect Rect;
    QString Caption;
    TKeyImage Image = TKeyImage::None; ///< shown in place of the caption
    int FontSize = 0;
    TKeyDrawState State = TKeyDrawState::dsNormal;
    bool FormCaption = false; ///< the caption was given by the form

    bool operator==(const TKeyFace&) const = default;
};

/// The magnification, up to `scale`, at which the key's caption fits inside it.
qreal CaptionFit(const TKeyFace& face, qreal scale);

/// Draws a key. Its caption or picture is magnified by `scale`, and shrunk where it would not fit.
void PaintKey(QPainter& painter, const TKeyFace& face, const TKeyboardColors& colors, int rounding, qreal scale);

} // namespace harbane

#pragma once

#include "common/ui/theme/VXSkin.h"

#include <QStyleOption>

class QPainter;

/// The shapes that TSkinStyle puts its controls together from. Each leaves the painter as it found it.
namespace harbane::shapes {

constexpr qreal CornerRadius = 5;

/// An invalid colour leaves the fill or the one-pixel border out.
void Box(QPainter& painter, const QRectF& rect, const QColor& fill, const QColor& border, qreal radius = CornerRadius);
void Chevron(QPainter& painter, const QPointF& centre, Qt::ArrowType direction, const QColor& color);

/// The enabled default button, which is filled with the accent colour.
bool IsPrimaryButton(const QStyleOption& option);

void PushButton(QPainter& painter, const QStyleOption& option);
void ToolButton(QPainter& painter, const QStyleOption& option);
void Field(QPainter& painter, const QStyleOption& option, const QColor& fill);
void CheckBox(QPainter& painter, const QStyleOption& option);
void RadioButton(QPainter& painter, const QStyleOption& option);
void GroupBox(QPainter& painter, const QStyleOptionGroupBox& option, const QRectF& title, const QRect& checkBox);
void Tab(QPainter& painter, const QStyleOptionTab& option, const TSkin& skin);
void ProgressGroove(QPainter& painter, const QStyleOption& option);
void ProgressChunk(QPainter& painter, const QStyleOptionProgressBar& option);

} // namespace harbane::shapes

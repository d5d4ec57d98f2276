/*
 * Gives the caption white text and turns Qt's pressed and released signals into the base control's
 * Down and Normal states.
 */
#include "common/ui/controls/VXMetroButton.h"

namespace harbane {

TVXMetroButton::TVXMetroButton(const QString& caption, QWidget* parent) : TCaptionButton(caption, parent)
{
    SetColor(TColorRole::Text, Qt::white);
    connect(this, &QAbstractButton::pressed, this, [this] { SetButtonState(TButtonState::Down); });
    connect(this, &QAbstractButton::released, this, [this] { SetButtonState(TButtonState::Normal); });
}

} // namespace harbane

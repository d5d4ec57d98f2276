#pragma once

#include "common/ui/controls/VXCaptionButton.h"

namespace harbane {

/// The flat push button, 250 × 100 unless told otherwise. Enter and its caption's accelerator click it.
class TVXMetroButton : public TCaptionButton
{
    Q_OBJECT

public:
    explicit TVXMetroButton(const QString& caption = {}, QWidget* parent = nullptr);

    /// See TCaptionButton::ShowPicture.
    void SetPicture(const QIcon& picture, QSize size = {}) { ShowPicture(picture, size); }

protected:
    bool ClicksOn(int key) const override { return IsEnter(key); }
};

} // namespace harbane

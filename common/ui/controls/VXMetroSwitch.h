#pragma once

#include "common/ui/controls/VXFlatControl.h"

namespace harbane {

/// An on/off switch: a bar with a knob at one end and a caption at the other. It starts on, and `clicked` sees the
/// new value. Its captions say only "ON" and "OFF", so give it an accessible name.
///
/// Its colours are On, Off, TextChecked, TextUnchecked, Border, Button (the knob), ButtonBorder and the disabled ones.
class TVXMetroSwitch : public TFlatControl
{
    Q_OBJECT

public:
    explicit TVXMetroSwitch(QWidget* parent = nullptr);

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }

    void SetCaptions(const QString& captionOn, const QString& captionOff);
    /// The knob's share of the width.
    void SetButtonWidthPerc(int percent);
    void SetButtonRounding(int radius);

protected:
    bool ClicksOn(int key) const override { return key == Qt::Key_Space && HasChosenFocus(); }
    QSize ContentSize() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowCaption();

    QString FCaptionOn = tr("ON");
    QString FCaptionOff = tr("OFF");
    int FButtonWidthPerc = 40;
    int FButtonRounding = 4;
};

} // namespace harbane

#pragma once

#include "common/ui/forms/VXForm.h"
#include "imaging/uCaptureSettings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace harbane::imaging {

/// The camera to use and the alignment grid over its picture.
class TFormCaptureSettings : public TVXForm
{
    Q_OBJECT

public:
    TFormCaptureSettings(const QStringList& devices, const TCaptureSettings& settings, QWidget* owner);

    /// What the user has chosen; the device is -1 and its name empty when there is none.
    TCaptureSettings Settings() const;

private:
    void ShowColor(const QColor& color);
    void ChooseColor();
    void ShowGridOptions();

    QComboBox* FDevices;
    QCheckBox* FShowGrid;
    QLabel* FColorCaption;
    QPushButton* FColor;
    QColor FChosenColor;
};

} // namespace harbane::imaging
